/*
 * Plays the game without a real-time loop: input is fed in, then frames of a fixed length are run.
 * Frame updates the main loop, lets the server catch up and waits for art, so a caller finds the
 * effects of a tap or key in place when the call returns. Once _quit is set, frames do nothing.
 * The wall clock is saved when the driver goes and read back when the next one starts, so a data
 * folder's time carries on from run to run.
 */
#include "App/Driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "App/Driver/Inspection.h"
#include "Platform/Base/Files.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"

using namespace engine;

namespace {

constexpr const char* ClockFile = "driver-clock";
constexpr glm::ivec2 DefaultSize(Screen::DesignSize);
/// How often the server gets to act while the application is away.
constexpr double AwayStep = 0.1;

/// Why a tap cannot reach any of these nodes of one name. A node can stand on the screen unseen: a prompt that fades
/// out keeps its buttons where they were until it closes.
const char* WhyOutOfReach(const std::vector<Node*>& nodes) {
    const auto any = [&nodes](bool (*test)(const Node&)) {
        return std::ranges::any_of(nodes, [test](const Node* node) { return test(*node); });
    };
    if (nodes.empty()) {
        return "absent";
    }
    // Tested from the nearest miss to the farthest: one visible node is enough for "covered", even
    // when others of that name are off the screen.
    if (any(inspect::IsVisible)) {
        return "covered";
    }
    return any(inspect::IsOnScreen) ? "hidden" : "off screen";
}

int64_t WallMilliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(Time::Wall().time_since_epoch()).count();
}

/// Sets the wall clock, which the server reads as soon as it is made.
server::Options OwnServerOptions(const ClientOptions& options, const DriverSetup& setup) {
    // A missing file reads as "", which strtoul turns into 0, the epoch, so the setup's start time
    // wins. Otherwise the later of the two moments is used.
    const std::string saved = Files::Read(options.dataDirectory / ClockFile).value_or("");
    const std::chrono::duration<uint32_t> lastMoment(std::strtoul(saved.c_str(), nullptr, 10));
    Time::SetWall(std::max(setup.startTime, Time::WallTime(lastMoment)));
    return {.clock = WallMilliseconds, .stepped = true, .sociableHouse = setup.sociableHouse};
}

} // namespace

Driver::Driver(const ClientOptions& options, const DriverSetup& setup)
    : _surface(options.size.value_or(DefaultSize).x, options.size.value_or(DefaultSize).y),
      _client(options, OwnServerOptions(options, setup)),
      _stepped(_client.Server() ? std::make_shared<OwnServer>(*_client.Server()) : setup.remote) {
    _client.Start();
    // Start only asks for the first scene, which loads with the next frame. This step runs that
    // frame with no time passing.
    MainLoop::Step(0);
}

Driver::~Driver() {
    // Rounds up past the current second: 12345 ms is saved as 13, so the next run cannot begin
    // before this moment.
    Files::WriteAtomically(Application::DataDirectory() / ClockFile, std::to_string(WallMilliseconds() / 1000 + 1),
                           Files::Durability::Relaxed);
}

void Driver::Frame() {
    if (!_quit) {
        Update();
        FinishFrame();
    }
}

void Driver::Update() {
    if (!_quit) {
        MainLoop::Step(FrameSeconds);
    }
}

void Driver::FinishFrame() {
    Settle(FrameSeconds);
    // The stepped clock would otherwise run ahead of art that a real frame rate gives a frame or so.
    _surface.AwaitArt();
    if (Application::QuitRequested()) {
        Quit();
    }
}

void Driver::Settle(double seconds) {
    if (_stepped) {
        // Outstanding work is settled before the server is told that time has moved. Without a
        // stepped server there is nothing to wait on, so the driver just lingers.
        _lockstep.Settle(*_stepped);
        _stepped->Moved(seconds);
    } else {
        Lockstep::Linger();
    }
}

void Driver::Step(double seconds) {
    // Rounded to the nearest whole frame, so less than half a frame runs none. A quit during the
    // loop ends it early.
    for (auto frames = std::llround(seconds / FrameSeconds); frames > 0 && !_quit; --frames) {
        Frame();
    }
}

void Driver::Pause(double seconds) {
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    // Splits the time evenly into steps of at most AwayStep: 0.25 s gives three of about 0.083 s.
    // Zero seconds gives no steps, so the division is never reached.
    for (auto steps = static_cast<int64_t>(std::ceil(seconds / AwayStep)), left = steps; left > 0; --left) {
        Time::Skip(seconds / static_cast<double>(steps));
        if (_stepped) {
            Settle(seconds / static_cast<double>(steps));
        }
    }
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    Frame();
}

void Driver::Pointer(Vec2 point, bool down) {
    Input::FeedPointer(point, down);
    Frame();
}

void Driver::TapAt(Vec2 point) {
    Pointer(point, true);
    // Press and release each run a frame, so the game sees the pointer down before it goes up.
    Pointer(point, false);
}

void Driver::Tap(std::string_view name) {
    const auto nodes = inspect::FindAll(name);
    for (const Node* node : nodes) {
        // Several nodes may share the name, and the first that can be pressed takes the tap.
        if (const auto point = inspect::PressPointOf(*node)) {
            TapAt(*point);
            return;
        }
    }
    throw std::runtime_error(fmt::format("{} is {}", name, WhyOutOfReach(nodes)));
}

void Driver::Type(std::string text) {
    Input::FeedText(std::move(text));
    Frame();
}

void Driver::Key(std::string_view name, bool repeat) {
    auto stroke = KeyStroke::Parse(name);
    if (!stroke) {
        throw std::runtime_error(fmt::format("There is no key named {}", name));
    }
    stroke->repeat = repeat;
    Input::FeedKey(*stroke);
    Frame();
}

void Driver::Screenshot(const std::filesystem::path& file) {
    if (!Files::WriteAtomically(file, _surface.Capture().EncodePng(), Files::Durability::Relaxed)) {
        throw std::runtime_error(file.string() + " cannot be written");
    }
}

void Driver::Quit() {
    // The flag is set before the notice goes out, so a second call, even one made during the
    // notice, does not repeat it.
    if (!std::exchange(_quit, true)) {
        Application::NotifyQuit();
    }
}
