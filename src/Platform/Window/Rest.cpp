#include "Platform/Window/Rest.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>
#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>

#include "Platform/Core/MainLoop.h"
#include "Platform/Net/Watch.h"

namespace engine::detail {
namespace {

/// In seconds. Where the display's connection cannot be watched, input is looked for this often.
constexpr double UnwatchedInputSlice = 0.01;

int DisplayConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
    return -1;
}

} // namespace

Rest::Rest(SDL_Window* window)
    : _display(DisplayConnection(window)),
      _offscreen(std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") == "offscreen") {
    MainLoop::SetWakeUp(NetworkWatch::WakeUp);
}

Rest::~Rest() {
    MainLoop::SetWakeUp(nullptr);
}

void Rest::Sleep(double seconds) {
    // Input that SDL has taken off the connection already would not wake the wait.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
        return;
    }
    const bool watched = _display >= 0 || _offscreen;
    const std::array display{NetworkWatch::Descriptor{_display}};
    const double limit = watched ? seconds : std::min(seconds, UnwatchedInputSlice);
    NetworkWatch::Wait(_display >= 0 ? std::span(display) : std::span<const NetworkWatch::Descriptor>(),
                       std::chrono::milliseconds(static_cast<long>(std::ceil(limit * 1000))));
}

} // namespace engine::detail
