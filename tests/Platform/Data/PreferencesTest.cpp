/*
 * Checks what the preferences keep over a save and a reload, when their file is damaged and when a
 * save is cut short. Reload discards what is in memory, so the reads after it show what the file
 * holds.
 */
#include "Platform/Data/Preferences.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Base/Files.h"
#include "support/DataDirectory.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(Preferences, OnlyWhatWasSavedSurvivesARestart) {
    const DataDirectory data;
    Preferences::SetString("name", "Zoë");
    Preferences::SetInt("count", -3);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // A value of another type gives the fallback, as an absent one would.
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, ADamagedFileIsLoggedAndSetAside) {
    const DataDirectory data;
    const LogCapture log;
    // The closing brace is missing. The broken text must survive the save that follows, under
    // another name.
    Files::WriteAtomically(data / "preferences.json", R"({"count": 1)");

    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(log.Count("damaged"), 1);
    EXPECT_EQ(Files::Read(data / "preferences.json.damaged"), R"({"count": 1)");
}

TEST(Preferences, AKillDuringASaveLeavesTheOldFileWhole) {
    const DataDirectory data;
    Preferences::SetString("letter", "old");
    ASSERT_TRUE(Preferences::Save());

    // The kernel kills a process whose file grows past its limit, in the middle of writing it.
    constexpr rlim_t Limit = 64 * 1024;
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        const rlimit size{Limit, Limit};
        // The default action of SIGXFSZ dumps core, which a limit of zero prevents.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &size);
        // This is 1 MiB against a limit of 64 KiB, so the save cannot finish. The child leaves
        // through _exit, without running the test program's exit handlers; a normal exit fails the
        // parent's check of the status.
        Preferences::SetString("letter", std::string(16 * Limit, 'n'));
        ::_exit(Preferences::Save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not cut short";

    const LogCapture log;
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("letter"), "old");
    EXPECT_EQ(log.Count("damaged"), 0);
}
