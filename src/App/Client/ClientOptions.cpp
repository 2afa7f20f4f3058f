#include "App/Client/ClientOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Corvane/GameConfiguration.h"
#include "Game/Scenes/GameScenes.h"
#include "Platform/Base/Files.h"

namespace {

constexpr int CannotRun = 1;
constexpr int BadUsage = 2;
constexpr int SmallestSide = 200;
constexpr int LargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{0};
    char extra = 0;
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    if (!parsed || std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
    }
    return size;
}

void Describe(CLI::App& app, ClientOptions& options) {
    app.add_option("--data-dir", options.dataDirectory, "Where the account, settings and caches are kept")
        ->type_name("DIR");
    app.add_option("--config", options.configFile, "Settings laid over config/client.json")->type_name("FILE");
    app.add_option("--api", options.api, "Play on this server instead of the built-in one")->type_name("URL");
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    app.add_option("--seed", options.seed, "Makes the deals repeatable")->type_name("N");
    CLI::Option* debug = app.add_flag("--debug", options.debug, "Adds the debug panel (F1)");
    app.add_option("--scene", options.scene, "Opens a developer's scene instead of the login")
        ->check(CLI::IsMember(DeveloperSceneNames()))
        ->needs(debug);
}

} // namespace

int RunProgram(const std::string& description, int argc, char** argv,
               const std::function<void(const ClientOptions&)>& program) {
    const auto fail = [&](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return status;
    };
    ClientOptions options{.dataDirectory = engine::Files::DefaultDataDirectory()};
    CLI::App app(description);
    try {
        Describe(app, options);
        app.parse(argc, argv);
        program(options);
        return 0;
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, BadUsage);
    } catch (const KW::ConfigurationError& error) {
        return fail(error, BadUsage);
    } catch (const std::exception& error) {
        return fail(error, CannotRun);
    }
}
