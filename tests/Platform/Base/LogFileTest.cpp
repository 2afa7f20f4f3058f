/*
 * Checks that a log file keeps to its size, that opening it moves the last run's file aside, and
 * that a path it cannot open is reported by name.
 */
#include "Platform/Base/LogFile.h"

#include <gmock/gmock.h>

#include "Platform/Base/Files.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(LogFile, KeepsTheLastRunBesideItAndDropsTheOlderHalfAtItsBound) {
    constexpr std::size_t Bound = 1000;
    const TempDirectory folder;
    const auto file = folder / "game.log";
    {
        // Closed at the end of this block, so that the next log finds a finished run to set aside.
        LogFile log(file, Bound);
        log.Write("the first run\n");
    }
    LogFile log(file, Bound);
    EXPECT_EQ(LogFile::PreviousOf(file).filename(), "game.previous.log");
    EXPECT_EQ(Files::Read(LogFile::PreviousOf(file)), "the first run\n");
    // The 200 lines come to 70 + 720 + 900 = 1,690 bytes, well past the bound of 1,000.
    for (int line = 0; line < 200; ++line) {
        log.Write("line " + std::to_string(line) + "\n");
    }
    const std::string kept = Files::Read(file).value_or("");
    EXPECT_LE(kept.size(), Bound);
    EXPECT_THAT(kept, StartsWith("(The older lines"));
    EXPECT_THAT(kept, HasSubstr("\nline 199\n"));
    EXPECT_THAT(kept, Not(HasSubstr("\nline 1\n")));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(LogFile, AFolderThatCannotBeWrittenIsOneClearError) {
    EXPECT_THAT([] { LogFile("/proc/no/such/game.log"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("/proc/no/such/game.log")));
}

} // namespace
} // namespace engine
