#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Math.h"

struct SDL_Window;

namespace engine::detail {

/// SDL's video system for as long as this lives. Like `GlWindow`, it throws one readable line when it cannot start.
class VideoSystem {
public:
    /// `drivers` are SDL's names for them, separated by commas.
    explicit VideoSystem(const std::string& drivers);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

/// An SDL window whose OpenGL 3.3 context is the current one.
class GlWindow {
public:
    GlWindow(const std::string& title, glm::ivec2 size, uint32_t flags);

    SDL_Window* Handle() const { return _window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace engine::detail
