#pragma once

#include <memory>

namespace engine {
class Window;
}

/// The developers' panel over the game, shown and hidden with F1: the game's options and the methods of
/// `DebugServer`, each with fields for its parameters. While it is shown, it keeps the pointer and the keys that it
/// uses.
class DebugPanel {
public:
    explicit DebugPanel(engine::Window& window);
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

private:
    struct State;
    std::unique_ptr<State> _state;
};
