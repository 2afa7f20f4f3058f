#include <cstdio>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "Platform/Base/Files.h"
#include "support/TempDirectory.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

/// The game's own program, with no display: what it prints and how it ends.
Outcome RunGame(const std::string& arguments) {
    const TempDirectory folder;
    const std::string command =
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY '{}/gin-rummy' --data-dir '{}' {} 2>&1",
                    engine::Files::ProgramDirectory().string(), folder.Path().string(), arguments);
    std::FILE* pipe = ::popen(command.c_str(), "r");
    Outcome outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        outcome.output += buffer;
    }
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLine, ABadOptionOrSettingIsOneClearLineAndStatusTwo) {
    const TempDirectory folder;
    const auto unreadable = folder.Path() / "settings.json";
    engine::Files::WriteAtomically(unreadable, "{\"requestTimeout\": ");
    struct Case {
        std::string arguments;
        std::string says;
    };
    for (const Case& c :
         {Case{"--nonsense", "--nonsense"}, Case{"--size 10x10", "--size"}, Case{"--scene dragtest", "--debug"},
          Case{"--debug --scene lobby", "--scene"}, Case{"--config /no/such/file.json", "/no/such/file.json"},
          Case{fmt::format("--config '{}'", unreadable.string()), unreadable.filename().string()}}) {
        const Outcome outcome = RunGame(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments << ": " << outcome.output;
        EXPECT_THAT(outcome.output, testing::HasSubstr(c.says)) << c.arguments;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << c.arguments << ": " << outcome.output;
    }
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoAndStops) {
    const Outcome outcome = RunGame("--debug --scene dragtest");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr("display"));
}

} // namespace
