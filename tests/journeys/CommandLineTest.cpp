#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "Platform/Base/Files.h"
#include "support/TempDirectory.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

/// What a shell command prints and how it ends.
Outcome Run(const std::string& command) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    Outcome outcome;
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        outcome.output += buffer;
    }
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// The game's own program, with no display.
Outcome RunGame(const std::string& arguments) {
    const TempDirectory folder;
    return Run(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY '{}/gin-rummy' --data-dir '{}' {} 2>&1",
                           engine::Files::ProgramDirectory().string(), folder.Path().string(), arguments));
}

/// The driver's program with these lines on its standard input: its standard output alone.
Outcome RunDriver(const std::vector<std::string>& lines) {
    const TempDirectory folder;
    const auto input = folder.Path() / "commands";
    std::string commands;
    for (const std::string& line : lines) {
        commands += line + "\n";
    }
    engine::Files::WriteAtomically(input, commands);
    return Run(fmt::format("'{}/gin-rummy-driver' --data-dir '{}' < '{}' 2>/dev/null",
                           engine::Files::ProgramDirectory().string(), (folder.Path() / "data").string(),
                           input.string()));
}

TEST(CommandLine, TheDriverAnswersEachCommandWithOneLineOfJsonUntilItQuits) {
    const Outcome outcome = RunDriver({R"({"do": "step", "seconds": 0.5})", "not json", "", R"({"do": "state"})",
                                       R"({"do": "fly"})", R"({"do": "quit"})", R"({"do": "state"})"});
    EXPECT_EQ(outcome.status, 0);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
        ASSERT_TRUE(answers.back().is_object()) << "not an answer: " << line;
    }
    ASSERT_EQ(answers.size(), 5u) << outcome.output;
    EXPECT_EQ(answers[0], nlohmann::json({{"ok", true}}));
    EXPECT_EQ(answers[1].at("ok"), false);
    EXPECT_EQ(answers[2].at("scene"), "LoginScene");
    EXPECT_EQ(answers[3].at("ok"), false);
    EXPECT_THAT(answers[3].at("error").get<std::string>(), testing::HasSubstr("fly"));
    EXPECT_EQ(answers[4], nlohmann::json({{"ok", true}}));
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
