#pragma once

#include <optional>

#include "App/Client/ClientOptions.h"
#include "Platform/Base/Files.h"

/// The game program's log while it lives: every line goes to `FileName` in the data folder, and the terminal shows the
/// warnings and errors, or with `--verbose` every line too. It holds the data folder for this one game.
class GameLog {
public:
    static constexpr const char* FileName = "gin-rummy.log";

    /// Makes the data folder when it is missing. Throws `std::runtime_error` when another game holds the folder,
    /// before its log is touched.
    explicit GameLog(const ClientOptions& options);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

private:
    /// None when the folder cannot be made; the client then says so.
    std::optional<engine::Files::Lock> _folder;
};
