#include "App/Client/Client.h"

#include <csignal>

#include <malloc.h>

#include "Corvane/GameConfiguration.h"
#include "Game/Scenes/GameScenes.h"
#include "Game/Scenes/Services/ServiceSheets.h"
#include "Game/Scenes/Theme/AvatarArt.h"
#include "Game/Scripts/Util/LocaleFormatters.h"
#include "LocalServer/TestControls.h"
#include "Platform/Base/Files.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Services/EventLog.h"
#include "debugpanel/BrinSr.h"

using namespace engine;

namespace {

/// What the debug panel may set on the game's own server.
std::optional<BrinSr::ServerLevers> LeversOf(server::LocalServer* builtIn) {
    if (!builtIn) {
        return std::nullopt;
    }
    server::TestControls& controls = builtIn->Controls();
    return BrinSr::ServerLevers{
        .banSignIns = [&controls](bool banned) { controls.SetBanned(banned); },
        .offerUpdate =
            [&controls](bool offered) { controls.SetNewestVersion(offered ? server::NewerThanAnyVersion : 0); },
    };
}

} // namespace

Client::Client(const ClientOptions& options, server::Options serverOptions) : _options(options) {
    std::signal(SIGPIPE, SIG_IGN);
    // Blocks this large (backdrops being rasterised, read or uploaded) go back to the system when they are freed. Left
    // to itself, the heap raises that bound to the largest block freed so far, and then keeps the pages of every later
    // backdrop after it is uploaded. Smaller blocks stay in the heap: a bound of 1 MiB mapped and unmapped the pages
    // of blocks that a match makes again and again, and halved how fast an undrawn match runs.
    constexpr int LargeBlockBytes = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);

    auto configuration = KW::GameConfiguration::Load(options.configFile);
    if (!options.api.empty()) {
        configuration.SetApiUrl(options.api);
    }
    if (!Files::MakePrivateDirectory(options.dataDirectory)) {
        throw KW::ConfigurationError("The data directory " + options.dataDirectory.string() + " cannot be made");
    }
    Application::SetDataDirectory(options.dataDirectory);
    EventLog::Open(options.dataDirectory);
    if (options.seed) {
        Random::Seed(*options.seed);
    }

    if (!configuration.HasApiUrl()) {
        serverOptions.dataDirectory = options.dataDirectory;
        serverOptions.sharedKey = configuration.sharedKey;
        serverOptions.payloadMarker = configuration.payloadMarker;
        serverOptions.seed = options.seed;
        _server = std::make_unique<server::LocalServer>(std::move(serverOptions));
        configuration.SetApiUrl(_server->ApiUrl());
    }
    KW::GameConfiguration::Install(std::move(configuration));
}

Client::~Client() {
    Stop();
}

void Client::Start() {
    RegisterLocaleFormatters();
    RegisterGameScenes();
    // Ready long before the lobby first shows a player's picture.
    art::PreloadAvatarAtlas();
    ServiceSheets::Install();
    if (_options.debug) {
        BrinSr::Create(LeversOf(_server.get()));
    }
    Scenes::Load(_options.scene.empty() ? "LoginScene" : _options.scene);
}

void Client::Stop() {
    MainLoop::Shutdown();
}
