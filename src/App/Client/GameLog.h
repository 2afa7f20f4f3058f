#pragma once

#include "App/Client/ClientOptions.h"

/// The game program's log while it lives: every line goes to `FileName` in the data folder, and the terminal shows the
/// warnings and errors, or with `--verbose` every line too.
class GameLog {
public:
    static constexpr const char* FileName = "gin-rummy.log";

    /// Makes the data folder when it is missing.
    explicit GameLog(const ClientOptions& options);
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;
};
