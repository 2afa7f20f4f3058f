/*
 * Brings up SDL's video system and, on top of it, a window with an OpenGL 3.3 core context. A
 * VideoSystem has to exist before a GlWindow and outlive it, since its end shuts down SDL. Either
 * constructor throws when SDL refuses, with SDL's reason in the message.
 */
#include "Platform/Window/GlWindow.h"

#include <stdexcept>

#include <SDL.h>

#if __has_feature(address_sanitizer)
/// The graphics driver stays loaded, or the leak checker would take all that its globals hold for leaks.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace engine::detail {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

VideoSystem::VideoSystem(const std::string& drivers) {
    // Override priority makes this list win over SDL_VIDEODRIVER in the environment. SDL_Init
    // picks the driver, so the hint has to come first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot open the display");
    }
}

VideoSystem::~VideoSystem() {
    SDL_Quit();
}

GlWindow::GlWindow(const std::string& title, glm::ivec2 size, uint32_t flags)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // Attributes count only for what is created after them, so they precede the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (!_window) {
        Fail("Cannot open a window");
    }
    // Declared after the window, the context is deleted before it.
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        Fail("Cannot start OpenGL 3.3");
    }
}

} // namespace engine::detail
