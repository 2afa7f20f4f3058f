#include "Platform/Data/Preferences.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, ADamagedFileIsLoggedAndSetAside) {
    const DataDirectory data;
    const LogCapture log;
    Files::WriteAtomically(data / "preferences.json", R"({"count": 1)");

    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(log.Count("damaged"), 1);
    EXPECT_EQ(Files::Read(data / "preferences.json.damaged"), R"({"count": 1)");
}
