/*
 * Checks the line-by-line commands that drive a stepped server: each line gets one line back. The
 * control also holds the time, which the server reads through its clock callback.
 */
#include "LocalServer/StepControl.h"

#include <gmock/gmock.h>

#include "support/ScriptedClient.h"
#include "support/TempDirectory.h"

namespace server {
namespace {

TEST(StepControlTest, AnswersEachRequestAndRefusesWhatItCannotRead) {
    const TempDirectory directory;
    constexpr Millis Start = 20'000 * Day;
    StepControl control(Start);
    LocalServer server({
        .dataDirectory = directory.Path(),
        .sharedKey = ScriptedClient::Setting("sharedKey"),
        .payloadMarker = ScriptedClient::Setting("payloadMarker"),
        .clock = [&control] { return control.Now(); },
        .stepped = true,
    });
    EXPECT_EQ(control.Answer(server, "poll"), "ok");
    EXPECT_EQ(control.Answer(server, "requests"), "requests 0 0 0");
    EXPECT_EQ(control.Answer(server, "traffic 40000"), "traffic none");
    EXPECT_EQ(control.Answer(server, "advance 250"), "ok");
    EXPECT_EQ(control.Now(), Start + 250);

    // Among these are an empty line, absent, negative and overflowing numbers, trailing text, and
    // a step one millisecond longer than a day.
    for (const char* line : {"", "advance", "advance ", "advance -5", "advance 1x", "advance 99999999999999999999",
                             "advance 86400001", "traffic port", "poll now", "jump 5"}) {
        EXPECT_THAT(control.Answer(server, line), testing::StartsWith("error")) << '"' << line << '"';
    }
    // None of the refused steps may have moved the clock, not even the one with a readable number
    // before its stray letter.
    EXPECT_EQ(control.Now(), Start + 250);
}

} // namespace
} // namespace server
