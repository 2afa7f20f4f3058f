/*
 * Turns a command line into ClientOptions, runs the program with them and maps what it throws to
 * an exit status. Describe binds the options to the fields of one ClientOptions, parsing fills
 * them in, and CheckTogether then tests what no single option can tell. The program runs inside
 * the same try block, so its failures are reported in the same form as a bad option.
 */
#include "App/Client/ClientOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "App/Client/GameLog.h"
#include "Corvane/GameConfiguration.h"
#include "Game/Scenes/GameScenes.h"
#include "Platform/Base/CommandLine.h"
#include "Platform/Base/Files.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Window/Window.h"

namespace {

constexpr int CannotRun = 1;
constexpr int BadUsage = 2;
constexpr int LargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    constexpr glm::ivec2 Smallest = engine::Window::SmallestSize;
    glm::ivec2 size{0};
    char extra = 0;
    // The trailing %c catches leftovers: "800x600" converts two values, while "800x600p" converts
    // three and is refused. The width of five keeps long numbers from overflowing: "100000x600"
    // stops after 10000, finds no x and fails.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!parsed || size.x < Smallest.x || size.y < Smallest.y || std::max(size.x, size.y) > LargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, from {}x{} to {}x{}", Smallest.x, Smallest.y,
                                                         LargestSide, LargestSide));
    }
    return size;
}

const CLI::Validator WebAddress(
    [](const std::string& url) {
        // CLI11 takes an empty string as a pass and any other text as the error to show.
        return engine::HttpClient::IsWebAddress(url) ? std::string()
                                                     : "the address must start with http:// or https://";
    },
    "");

void Describe(CLI::App& app, ClientOptions& options, Terminal terminal) {
    app.add_option("--data-dir", options.dataDirectory, "Where the account, settings and caches are kept")
        ->type_name("DIR");
    app.add_option("--config", options.configFile, "Settings laid over config/client.json")->type_name("FILE");
    app.add_option("--api", options.api, "Play on this server instead of the built-in one")
        ->check(WebAddress)
        ->type_name("URL");
    // ParseSize throws while the line is parsed, and its ValidationError is a ParseError, so a bad
    // size ends as bad usage.
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    app.add_option("--seed", options.seed, "Makes the deals repeatable")
        ->check(engine::CommandLine::WholeNumber)
        ->type_name("N");
    if (terminal == Terminal::Quiet) {
        app.add_flag(
            "--verbose", options.verbose,
            fmt::format("Prints every line of the log here, not only the warnings (all are in the data folder's {})",
                        GameLog::FileName));
    }
    app.add_flag("--debug", options.debug, "Adds the debug panel (F1)");
    // The choices and the need of --debug go into the description: beside the name they would push the line out of
    // its column.
    const std::vector<std::string> scenes = DeveloperSceneNames();
    app.add_option("--scene", options.scene,
                   fmt::format("With --debug, opens {} instead of the login", fmt::join(scenes, " or ")))
        ->check(CLI::IsMember(scenes).description(""))
        ->type_name("NAME");
}

// Needs the finished parse, because --scene may stand before --debug on the line.
void CheckTogether(const ClientOptions& options) {
    if (!options.scene.empty() && !options.debug) {
        throw CLI::ValidationError("--scene", "needs --debug");
    }
}

} // namespace

int RunProgram(const std::string& description, int argc, char** argv,
               const std::function<void(const ClientOptions&)>& program, Terminal terminal) {
    const std::string name = engine::CommandLine::ProgramName(argv[0]);
    const auto fail = [&](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return status;
    };
    ClientOptions options{.dataDirectory = engine::Files::DefaultDataDirectory()};
    CLI::App app(description, name);
    try {
        Describe(app, options, terminal);
        app.parse(argc, argv);
        CheckTogether(options);
        program(options);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp is itself a ParseError, so it must be caught first. CLI11 then prints the
        // help and gives status 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, BadUsage);
    } catch (const KW::ConfigurationError& error) {
        // Must stand before the std::exception handler, or a bad setting would end with CannotRun.
        return fail(error, BadUsage);
    } catch (const std::exception& error) {
        return fail(error, CannotRun);
    }
}
