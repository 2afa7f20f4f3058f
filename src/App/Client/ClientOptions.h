#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Core/Math.h"

/// What the command line of the game or the driver says.
struct ClientOptions {
    std::filesystem::path dataDirectory;
    /// Laid over config/client.json.
    std::filesystem::path configFile;
    /// Another server than the one in this process.
    std::string api;
    /// In pixels.
    std::optional<glm::ivec2> size;
    std::optional<uint64_t> seed;
    bool debug = false;
    /// The terminal shows every line of the log, not only the warnings and errors.
    bool verbose = false;
    /// One of the developers' scenes, in place of the login.
    std::string scene;
};

/// Whether the program's terminal can be quieted: the game's can, with its log kept in a file, and the driver's shows
/// every line.
enum class Terminal { Quiet, Everything };

/// The whole of a `main`: reads the options and runs `program` with them. A bad option or setting ends with one line
/// and status 2, any other failure with one line and status 1. Only a `Terminal::Quiet` program offers `--verbose`.
int RunProgram(const std::string& description, int argc, char** argv,
               const std::function<void(const ClientOptions&)>& program, Terminal terminal = Terminal::Quiet);
