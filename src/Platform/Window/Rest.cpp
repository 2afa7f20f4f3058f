/*
 * Puts the main loop to sleep until there is a reason to run. Both sleeps first ask TimeToWait,
 * which returns nothing when input is queued already and otherwise a time in milliseconds. Sleep
 * then waits on the display together with the network, SleepUntilInput on the display alone. While
 * a Rest lives, work posted to MainLoop can wake the network wait.
 */
#include "Platform/Window/Rest.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <span>
#include <string_view>
#include <thread>

#include <poll.h>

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
    // SDL fills the structure only if it finds its own version in it.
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

std::optional<int> Rest::TimeToWait(double seconds) const {
    // Input that SDL has taken off the connection already would not wake the wait.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
        return std::nullopt;
    }
    const bool watched = _display >= 0 || _offscreen;
    // Without a connection to watch, a wait of 0.5 seconds is cut to 0.01, after which the caller
    // looks for input again.
    const double limit = watched ? seconds : std::min(seconds, UnwatchedInputSlice);
    // Rounded up, so that 0.0004 seconds waits 1 millisecond instead of returning at once. A
    // negative time becomes 0.
    return static_cast<int>(std::ceil(std::max(limit, 0.0) * 1000));
}

void Rest::Sleep(double seconds) {
    const std::optional<int> milliseconds = TimeToWait(seconds);
    if (!milliseconds) {
        return;
    }
    const std::array display{NetworkWatch::Descriptor{_display}};
    // With no display the span is empty, and the wait still ends for the network, a wake-up or the
    // time.
    NetworkWatch::Wait(_display >= 0 ? std::span(display) : std::span<const NetworkWatch::Descriptor>(),
                       std::chrono::milliseconds(*milliseconds));
}

void Rest::SleepUntilInput(double seconds) {
    const std::optional<int> milliseconds = TimeToWait(seconds);
    if (!milliseconds) {
        return;
    }
    if (_display >= 0) {
        pollfd display{.fd = _display, .events = POLLIN, .revents = 0};
        // The result does not matter: input, the timeout and a signal all just end the sleep.
        poll(&display, 1, *milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(*milliseconds));
    }
}

} // namespace engine::detail
