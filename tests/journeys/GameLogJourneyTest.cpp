/*
 * Checks where log lines go: warnings reach the terminal, while the log file in the data folder
 * keeps the info lines too. One test plays a match with standard error redirected to a file and
 * then compares the two texts. The other starts the real program as a second process on a folder
 * whose log is held by this one. In both, the GameLog is destroyed before its file is read, so
 * that the text is complete.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "App/Client/GameLog.h"
#include "Platform/Base/Files.h"
#include "support/TableJourney.h"
#include "support/TempDirectory.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Sends standard error to a file while it lives.
class TerminalCapture {
public:
    // The redirection works on the descriptor and not on a C++ stream, so it also catches output
    // written past std::cerr. The duplicate keeps the old target open for the destructor to put
    // back.
    explicit TerminalCapture(const std::filesystem::path& file) : _file(file), _saved(::dup(STDERR_FILENO)) {
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        ::dup2(descriptor, STDERR_FILENO);
        ::close(descriptor);
    }
    ~TerminalCapture() {
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
    }
    std::string Text() const { return engine::Files::Read(_file).value_or(""); }

private:
    std::filesystem::path _file;
    int _saved;
};

class GameLogJourney : public TableJourney {};

TEST_F(GameLogJourney, AWholeMatchShowsTheTerminalNoInfoLineAndKeepsEveryLineInTheDataFolder) {
    // The capture opens its file inside this folder before the GameLog exists, so the folder has
    // to be there already.
    std::filesystem::create_directories(options.dataDirectory);
    const TerminalCapture terminal(options.dataDirectory / "terminal.txt");
    Log::SetThreshold(Log::Level::Info);
    std::optional<GameLog> gameLog(options);

    SitDown(8);
    PlayOutMatch();
    Log::Warning("A warning at the end of the match");
    gameLog.reset();

    const std::string shown = terminal.Text();
    EXPECT_THAT(shown, Not(HasSubstr(" info "))) << shown.substr(0, 2000);
    EXPECT_THAT(shown, HasSubstr("A warning at the end of the match"));

    const auto file = options.dataDirectory / GameLog::FileName;
    const std::string kept = engine::Files::Read(file).value_or("");
    EXPECT_THAT(kept, HasSubstr(" info    <color=#00ff00>>>>{")) << "the server's messages, as they came";
    EXPECT_THAT(kept, HasSubstr("A warning at the end of the match"));
    // Mode 0600: the log holds the server's messages, so other users of the machine may not read
    // it.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(GameLog, ASecondGameOnTheSameFolderIsRefusedAndLeavesTheRunningGamesLogInPlace) {
    const TempDirectory folder;
    ClientOptions options{.dataDirectory = folder / "data"};
    std::optional<GameLog> running(options);
    Log::Warning("A line of the running game");

    // Without a display the program could not open a window even if it got that far. popen hands
    // over standard output alone, so standard error is merged into it.
    const std::string command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY '{}/gin-rummy' --data-dir '{}' 2>&1",
                                            engine::Files::ProgramDirectory().string(), options.dataDirectory.string());
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), pipe)) {
        output += buffer;
    }
    // pclose returns a wait status, not the exit code: an exit with 1 is commonly stored as 256,
    // and the macro takes the 1 out.
    EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 1);
    EXPECT_THAT(output, HasSubstr("Another game is running on the data folder " + options.dataDirectory.string()));

    Log::Warning("A later line of the running game");
    running.reset();
    const std::string kept = engine::Files::Read(options.dataDirectory / GameLog::FileName).value_or("");
    EXPECT_THAT(kept, HasSubstr("A line of the running game"));
    EXPECT_THAT(kept, HasSubstr("A later line of the running game"));
    // A refused start must not set the running game's log aside under this name either.
    EXPECT_FALSE(std::filesystem::exists(options.dataDirectory / "gin-rummy.previous.log"));
}

} // namespace
