#pragma once

#include <memory>

#include "App/Client/ClientOptions.h"
#include "LocalServer/LocalServer.h"

/// The game without its window: settings, the data directory, the scenes and, unless another is named, the server.
/// One for a process. Whoever holds it opens the screen, calls `Start` and runs the frames.
class Client {
public:
    /// `serverOptions` says how the built-in server runs; its folder, keys and seed are filled in here.
    /// Throws `KW::ConfigurationError` for a bad setting, and `std::runtime_error` when the server cannot start.
    explicit Client(const ClientOptions& options, server::Options serverOptions = {});
    ~Client();

    /// Loads the first scene with the next frame.
    void Start();
    /// Takes the scenes down. Call it while the window and the sound device still stand.
    void Stop();

    /// Null when the game plays on another server.
    server::LocalServer* Server() const { return _server.get(); }

private:
    ClientOptions _options;
    std::unique_ptr<server::LocalServer> _server;
};
