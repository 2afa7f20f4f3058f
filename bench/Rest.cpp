// What the game costs while the player only looks, on the real main loop with the real renderer in real time, at the
// size of a phone held sideways: the share of a core that the process uses in the idle lobby and on the player's own
// turn, and how many frames a second it draws in the idle lobby. Where no display is set, the window is off screen.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "App/Client/Client.h"
#include "App/Driver/Inspection.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Task.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Input/Input.h"
#include "Platform/Window/Window.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 WindowSize{1688, 780};
/// No start-up prompts and no tutorial stand between the sign-in and the lobby.
constexpr const char* Settings = R"({"remote": {"lobby_flow_order": "", "tutorial_enabled": false}})";
/// In seconds of real time.
constexpr double Patience = 60;
/// For the entry's animations to end, and the art to settle.
constexpr double SettleSeconds = 3;
constexpr double LobbyStretch = 20;
/// A turn lasts 20 s, and its last seconds are told apart on screen.
constexpr double TurnStretch = 10;

/// Of the whole process, all its threads, in seconds.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Figures {
    std::optional<double> lobbyCores;
    std::optional<double> lobbyFrames;
    std::optional<double> turnCores;
};

std::optional<Vec2> PressPoint(std::string_view name) {
    for (const Node* node : inspect::FindAll(name)) {
        if (const auto point = inspect::PressPointOf(*node)) {
            return point;
        }
    }
    return std::nullopt;
}

/// Down and up are queued together: the input shows them in two frames.
void TapAt(Vec2 point) {
    Input::FeedPointer(point, true);
    Input::FeedPointer(point, false);
}

Task<> WaitFor(std::string_view what, std::function<bool()> condition) {
    if (!co_await WaitUntil(std::move(condition), Patience)) {
        throw std::runtime_error(fmt::format("Waited {} s in vain until {}", Patience, what));
    }
}

/// Cores used and frames drawn a second over a stretch in which nothing is touched.
Task<std::pair<double, double>> Measure(double seconds) {
    const double cpu = ProcessSeconds();
    const long frames = Renderer::FramesDrawn();
    const auto start = Clock::now();
    co_await Delay(seconds);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    co_return std::pair((ProcessSeconds() - cpu) / wall, static_cast<double>(Renderer::FramesDrawn() - frames) / wall);
}

Task<> Play(Figures& figures) {
    co_await WaitFor("the login is over", [] {
        for (const char* button : {"ConsentAllowButton", "PrivacyAcceptButton", "GuestButton"}) {
            if (const auto point = PressPoint(button); point && !Input::HasQueued()) {
                TapAt(*point);
            }
        }
        return Scenes::ActiveName() == "LobbyScene";
    });
    co_await WaitFor("the lobby is idle",
                     [] { return inspect::StateName() == "IdleState" && PressPoint("PlayNowButton"); });
    co_await Delay(SettleSeconds);
    const auto [lobbyCores, lobbyFrames] = co_await Measure(LobbyStretch);
    figures.lobbyCores = lobbyCores;
    figures.lobbyFrames = lobbyFrames;

    TapAt(*PressPoint("PlayNowButton"));
    co_await WaitFor("the player's turn", [] { return inspect::StateName() == "PlayerTurnState"; });
    co_await Delay(SettleSeconds);
    figures.turnCores = (co_await Measure(TurnStretch)).first;
}

Task<> PlayThenQuit(Figures& figures) {
    try {
        co_await Play(figures);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The play stopped: {}\n", failure.what());
    }
    Application::Quit();
}

void Print(std::string_view name, const std::optional<double>& value, std::string_view unit) {
    if (value) {
        fmt::print("{} {:.3f} {}\n", name, *value, unit);
    } else {
        fmt::print(stderr, "{} is not measured\n", name);
    }
}

} // namespace

int main() {
    Log::SetThreshold(Log::Level::Warning);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    const TempDirectory folder;
    const std::filesystem::path config = folder.Path() / "settings.json";
    Files::WriteAtomically(config, Settings, Files::Durability::Relaxed);
    Figures figures;
    try {
        Client client({.dataDirectory = folder.Path() / "data", .configFile = config, .size = WindowSize, .seed = 1});
        Window window({.title = "Resting", .size = WindowSize});
        client.Start();
        PlayThenQuit(figures).Forget();
        window.Run();
        client.Stop();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The game did not run: {}\n", failure.what());
        return 1;
    }
    Print("rest.cpu_lobby", figures.lobbyCores, "cores");
    Print("rest.frames_drawn", figures.lobbyFrames, "per s");
    Print("rest.cpu_table_turn", figures.turnCores, "cores");
}
