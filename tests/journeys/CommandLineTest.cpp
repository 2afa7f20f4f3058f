/*
 * Runs the built programs and the `run` script as real processes through a shell and judges them
 * by their output and exit status. `Run` does the work for all the tests, and the other helpers
 * only build its command line and the temporary folder it uses. The tests cover the driver's JSON
 * replies, the help texts and job count, refused options, and a start without a display. The
 * programs must already be built, since they are looked up in the program directory.
 */
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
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
    // A line longer than the buffer comes in several pieces, and appending them restores it whole.
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        outcome.output += buffer;
    }
    // `pclose` waits for the command and returns a wait status, not an exit code: `exit 2` becomes
    // 2 here, and a shell ended by a signal becomes -1.
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// The game's own program, with no display.
Outcome RunGame(const std::string& arguments) {
    const TempDirectory folder;
    // Both streams are merged, so a message counts wherever it is printed. The arguments stay
    // unquoted so that the shell splits them into words.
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
    // The commands go through a file, so the driver meets the end of its input after the last one
    // instead of waiting for more.
    engine::Files::WriteAtomically(input, commands);
    return Run(fmt::format("'{}/gin-rummy-driver' --data-dir '{}' < '{}' 2>/dev/null",
                           engine::Files::ProgramDirectory().string(), (folder.Path() / "data").string(),
                           input.string()));
}

// Seven lines go in and five answers are due: the empty line gets none, and neither does the
// `state` after `quit`. Bad JSON and an unknown command are answered with `ok` false and do not
// end the session.
TEST(CommandLine, TheDriverAnswersEachCommandWithOneLineOfJsonUntilItQuits) {
    const Outcome outcome = RunDriver({R"({"do": "step", "seconds": 0.5})", "not json", "", R"({"do": "state"})",
                                       R"({"do": "fly"})", R"({"do": "quit"})", R"({"do": "state"})"});
    EXPECT_EQ(outcome.status, 0);
    std::vector<nlohmann::json> answers;
    std::istringstream lines(outcome.output);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that does not parse gives a discarded value, which is no
        // object, so the next check fails and prints the line.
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

/// Where the help's descriptions begin.
constexpr size_t HelpColumn = 30;

/// `./run` with these words, and a stand-in for ninja that notes its arguments in `ninja.txt` in `folder`.
Outcome RunScript(const TempDirectory& folder, const std::string& words) {
    // The folder comes first on `PATH`, so this script is found before a real ninja. The words
    // follow the `unset`, so a `JOBS=3` at their start still takes effect.
    const auto ninja = folder.Path() / "ninja";
    engine::Files::WriteAtomically(ninja, "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/ninja.txt\"\n");
    std::filesystem::permissions(ninja, std::filesystem::perms::owner_all);
    // Without the caller's own choice of jobs.
    return Run(fmt::format("cd '{}' && unset JOBS CMAKE_BUILD_PARALLEL_LEVEL && PATH='{}':\"$PATH\" {} 2>/dev/null",
                           folder.Path().string(), folder.Path().string(), words));
}

TEST(CommandLine, TheHelpOfRunNamesRunAndFitsItsColumnsAndJobsSetsTheBuildsJobs) {
    const std::string script = (engine::Files::RootDirectory() / "run").string();
    // The `::` is needed because a test body is a member of a class derived from `testing::Test`,
    // whose own `Run` would be found first. The output ends in a newline, dropped below so that
    // "8\n" gives `-j 8`.
    std::string cores = ::Run("nproc").output;
    cores.pop_back();
    // An empty `jobs` means that no build is expected and `ninja.txt` is not looked at.
    struct Case {
        std::string words;
        std::string usage;
        std::string jobs;
        /// Only the game keeps a log file and quiets the terminal.
        bool verbose = false;
    };
    const std::string programs = engine::Files::ProgramDirectory().string();
    for (const Case& c :
         {Case{fmt::format("'{}' --help", script), "Usage: ./run [OPTIONS]", "-j " + cores, true},
          Case{fmt::format("JOBS=3 '{}' server --help", script), "Usage: ./run server [OPTIONS]", "-j 3"},
          Case{fmt::format("CMAKE_BUILD_PARALLEL_LEVEL=2 '{}' --help", script), "Usage: ./run [OPTIONS]", "-j 2", true},
          Case{fmt::format("'{}/gin-rummy' --help", programs), "Usage: gin-rummy [OPTIONS]", "", true},
          Case{fmt::format("'{}/gin-rummy-server' --help", programs), "Usage: gin-rummy-server [OPTIONS]", ""},
          Case{fmt::format("'{}/gin-rummy-driver' --help", programs), "Usage: gin-rummy-driver [OPTIONS]", ""}}) {
        SCOPED_TRACE(c.words);
        const TempDirectory folder;
        const Outcome outcome = RunScript(folder, c.words);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, testing::HasSubstr(c.usage));
        EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("build/")));
        // Compares both ways: the option must be listed where `verbose` is set and be absent
        // elsewhere.
        EXPECT_EQ(outcome.output.find("--verbose") != std::string::npos, c.verbose);
        if (!c.jobs.empty()) {
            // If ninja was not called there is no file, and the empty text then fails the match.
            EXPECT_THAT(engine::Files::Read(folder.Path() / "ninja.txt").value_or(""), testing::HasSubstr(c.jobs));
        }
        // An option too wide for the first column pushes its description onto a line of its own.
        EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("\n" + std::string(HelpColumn, ' '))));
    }
    const TempDirectory folder;
    // A job count that is no number ends the script with status 2.
    EXPECT_EQ(RunScript(folder, fmt::format("JOBS=all '{}' help", script)).status, 2);
}

TEST(CommandLine, ABadOptionOrSettingIsOneClearLineAndStatusTwo) {
    const TempDirectory folder;
    const auto unreadable = folder.Path() / "settings.json";
    // The object breaks off after the colon, so the file exists but cannot be parsed.
    engine::Files::WriteAtomically(unreadable, "{\"requestTimeout\": ");
    struct Case {
        std::string arguments;
        std::string says;
    };
    // Each case pairs arguments with a text its message must contain. 18446744073709551616 is
    // 2^64, one more than an unsigned 64-bit seed can hold, and `dragtest` without `--debug` must
    // point to the option it lacks.
    for (const Case& c :
         {Case{"--nonsense", "--nonsense"}, Case{"--size 10x10", "--size"}, Case{"--scene dragtest", "--debug"},
          Case{"--debug --scene lobby", "--scene"}, Case{"--config /no/such/file.json", "/no/such/file.json"},
          Case{"--size 320x200", "1013x468"}, Case{"--api localhost:8080", "--api: the address must start with http"},
          Case{"--seed -1", "from 0 up"}, Case{"--seed 1.5", "from 0 up"},
          Case{"--seed 18446744073709551616", "from 0 up to 18446744073709551615"},
          Case{fmt::format("--config '{}'", unreadable.string()), unreadable.filename().string()}}) {
        const Outcome outcome = RunGame(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments << ": " << outcome.output;
        EXPECT_THAT(outcome.output, testing::HasSubstr(c.says)) << c.arguments;
        // Counts the newlines of both streams, so a stray log line fails the case as well.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << c.arguments << ": " << outcome.output;
    }
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoAndStops) {
    // These options are valid together, so the run gets past their check and ends with status 1
    // rather than 2.
    const Outcome outcome = RunGame("--debug --scene dragtest");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr("display"));
}

} // namespace
