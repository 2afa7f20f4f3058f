#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Graphics/Sprite.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title;
    Sprite icon;
    /// In pixels. None: the design's shape, as large as fits the display.
    std::optional<glm::ivec2> size;
};

/// The desktop window: it shows the frames, feeds `Input`, and runs the main loop in real time.
class Window {
public:
    /// In pixels: three fifths of the design, at which its smallest text is still 11 pixels high. The window does
    /// not shrink below it.
    static constexpr glm::ivec2 SmallestSize{1013, 468};

    /// Opens the window and the `Screen`. Throws `std::runtime_error` with one line for the player when it cannot.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Steps and draws until the window is closed, the process is told to end or the game quits, and then runs the
    /// quit hooks.
    void Run();

    /// Sees each event first, and returns true to keep it from the game.
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter);
    /// For an overlay's back end. The window's OpenGL context is always the current one.
    SDL_Window* Handle() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
