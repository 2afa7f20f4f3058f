#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "App/Client/Client.h"
#include "App/Driver/Lockstep.h"
#include "Platform/Core/Time.h"
#include "Platform/Window/OffscreenSurface.h"

struct DriverSetup {
    /// The wall clock at the start. A data directory that was driven before goes on from its own last moment, if that
    /// is later, so that its server never sees time run backwards.
    engine::Time::WallTime startTime = std::chrono::system_clock::now();
    /// See `server::Options`.
    bool sociableHouse = true;
    /// With `--api`: a server program that the caller steps along with these frames, which then wait for its traffic
    /// as they do for the client's own server's. Without it, a server elsewhere keeps its own pace.
    std::shared_ptr<SteppedServer> remote;
};

/// The whole client, off screen and on a stepped clock that its own server shares. Time moves only in these calls.
/// What cannot be done throws `std::runtime_error`.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Returns with the first scene built.
    explicit Driver(const ClientOptions& options, const DriverSetup& setup = {});
    ~Driver();

    void Frame();
    /// The two halves of a frame, for measuring them apart: the client's own update, and then the wait for its server
    /// to answer what the update sent.
    void Update();
    void FinishFrame();
    void Step(double seconds);
    /// The application is away that long, while the server goes on.
    void Pause(double seconds);

    /// Sets the pointer, in screen units, and runs one frame.
    void Pointer(engine::Vec2 point, bool down);
    void TapAt(engine::Vec2 point);
    /// Presses and releases on the active node with that name or end of a path.
    void Tap(std::string_view name);
    void Type(std::string text);
    /// "Enter", "Escape", "Ctrl+A"; with `repeat`, as the system repeats a key that is held down.
    void Key(std::string_view name, bool repeat = false);

    void Screenshot(const std::filesystem::path& file);

    /// Runs the quit hooks, once. No frame runs afterwards.
    void Quit();
    bool HasQuit() const { return _quit; }

    engine::OffscreenSurface& Surface() { return _surface; }
    /// Null with a server elsewhere.
    server::LocalServer* Server() const { return _client.Server(); }

private:
    /// After the client's clock has moved that far.
    void Settle(double seconds);

    engine::OffscreenSurface _surface;
    Client _client;
    /// The server that the frames keep in step with, if any.
    std::shared_ptr<SteppedServer> _stepped;
    Lockstep _lockstep;
    bool _quit = false;
};
