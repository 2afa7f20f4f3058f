/*
 * Records events into a temporary folder and checks both the file there and the entries kept in
 * memory. EventLog is used through static calls, so a test first points it at its own folder with
 * Open.
 */
#include "Platform/Services/EventLog.h"

#include <gmock/gmock.h>

#include "Platform/Base/Files.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using namespace engine;

TEST(EventLog, WritesOneLineAnEventWhateverItHolds) {
    const TempDirectory folder;
    EventLog::Open(folder.Path());
    // The line break and the byte that is not valid UTF-8 must not reach the file as they are, or
    // one event would no longer be one line.
    EventLog::Record("analytics", "buy", {{"chips", 5}, {"note", "two\nlines \xff"}});
    EventLog::Record("push", "subscribe");

    const std::string file = Files::Read(folder / EventLog::FileName).value();
    EXPECT_EQ(std::ranges::count(file, '\n'), 2);
    EXPECT_THAT(file, testing::HasSubstr(R"("service":"analytics","name":"buy","fields":{"chips":5,)"));
    EXPECT_THAT(EventLog::Recent("push"), testing::ElementsAre(EventLog::Entry{"push", "subscribe"}));
}

TEST(EventLog, KeepsTwoFilesOfBoundedSize) {
    const TempDirectory folder;
    EventLog::Open(folder.Path());
    for (int index = 0; index < 10; ++index) {
        // With a trace of a quarter of the limit plus its other fields, at most three events fit
        // into a file. Ten events would need four files, so the oldest have to go.
        EventLog::Record("crash", std::to_string(index), {{"trace", std::string(EventLog::MaxFileBytes / 4, 'x')}});
    }

    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_LE(file.file_size(), EventLog::MaxFileBytes);
        ++files;
    }
    EXPECT_EQ(files, 2);
    EXPECT_TRUE(Files::Read(folder / EventLog::FileName).value().find(R"("name":"9")") != std::string::npos);
}

TEST(EventLog, ReportsAFileThatCannotBeWrittenOnce) {
    const TempDirectory folder;
    // A directory in the file's place makes each write fail.
    std::filesystem::create_directory(folder / EventLog::FileName);
    const LogCapture log;
    EventLog::Open(folder.Path());
    EventLog::Record("push", "first");
    EventLog::Record("push", "second");

    // Two failed writes give one message, and both events still stay in memory.
    EXPECT_EQ(log.Count("Cannot write the event log"), 1);
    EXPECT_EQ(EventLog::Recent().size(), 2);
}
