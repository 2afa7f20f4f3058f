#include "Platform/Window/Window.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>

#include "Platform/Core/Application.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"
#include "Platform/Graphics/Picture.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Window/FramePace.h"
#include "Platform/Window/GlWindow.h"
#include "Platform/Window/InputFeed.h"
#include "Platform/Window/RasterCores.h"
#include "Platform/Window/Rest.h"
#include "Platform/Window/SubBufferCopy.h"

namespace engine {
namespace {

/// In seconds. A frame that took longer moves the game only this far.
constexpr double LongestStep = 0.25;
/// In seconds. With no frame for this long, the process was stopped or the machine slept.
constexpr double ShortestAbsence = 5;
/// Leaves room for the title bar and the desktop's panels.
constexpr float DisplayShare = 0.94f;
constexpr int IconSide = 128;

/// Unlike the steady clock, this one counts the time that the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Left to itself, SDL would fall back to a driver that shows nothing.
std::string DisplayDrivers() {
    if (std::string chosen = Environment("SDL_VIDEODRIVER"); !chosen.empty()) {
        return chosen;
    }
    const bool x11 = !Environment("DISPLAY").empty();
    const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
    if (!x11 && !wayland) {
        throw std::runtime_error("Cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland";
}

glm::ivec2 SizeThatFitsDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return Screen::DesignSize;
    }
    const Vec2 scale = Vec2(usable.w, usable.h) * DisplayShare / Screen::DesignSize;
    return glm::max(glm::ivec2(glm::round(Screen::DesignSize * std::min(scale.x, scale.y))), Window::SmallestSize);
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
    if (!icon || icon.Source()->broken) {
        return;
    }
    if (auto raster = icon.Source()->Rasterize({IconSide, IconSide})) {
        const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
            SDL_CreateRGBSurfaceWithFormatFrom(raster->pixels.data(), IconSide, IconSide, 32,
                                               IconSide * sizeof(uint32_t), SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface);
        SDL_SetWindowIcon(window, surface.get());
    }
}

} // namespace

struct Window::State {
    explicit State(const WindowOptions& options)
        : window(options.title, options.size.value_or(SizeThatFitsDisplay()),
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN) {}

    glm::ivec2 MeasurePixels() {
        glm::ivec2 pixels{};
        glm::ivec2 points{};
        SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
        input.pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1));
        return pixels;
    }

    bool IsHidden() const {
        return (SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    }

    void HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            const bool taken = filter && filter(event);
            if (event.type == SDL_QUIT) {
                Application::Quit();
            } else if (event.type == SDL_WINDOWEVENT) {
                HandleWindowEvent(event.window.event);
            } else if (!taken) {
                input.Handle(event);
                rasterCores.Touched();
            }
        }
    }

    void HandleWindowEvent(int kind) {
        // Showing again, a new size or an uncovered window may ask for a whole frame.
        rasterCores.Touched();
        if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
            KeepSmallestSize();
            TakeNewSize();
            const glm::ivec2 pixels = MeasurePixels();
            Screen::Resize(pixels.x, pixels.y);
        } else if (kind == SDL_WINDOWEVENT_EXPOSED) {
            renderer.ShowAgain();
        } else if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
            Application::NotifyFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
    }

    /// The driver finds out that the window's size changed only when it swaps the buffers, so a back buffer that is
    /// shown in parts would keep its old size and lie off the window. It is swapped once here, with the picture that
    /// the window shows already, and the next frame is drawn and shown whole.
    void TakeNewSize() {
        if (subBufferCopy.IsAvailable()) {
            SDL_GL_SwapWindow(window.Handle());
            renderer.ShowAgain();
        }
    }

    /// The minimum is only a hint to the window manager, and without one nothing keeps to it.
    void KeepSmallestSize() {
        glm::ivec2 points{};
        SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
        if (points.x < SmallestSize.x || points.y < SmallestSize.y) {
            const glm::ivec2 allowed = glm::max(points, SmallestSize);
            SDL_SetWindowSize(window.Handle(), allowed.x, allowed.y);
        }
    }

    void ApplySettings() {
        const Application::Settings& settings = Application::CurrentSettings();
        if (std::exchange(verticalSync, settings.verticalSync) != settings.verticalSync) {
            SDL_GL_SetSwapInterval(settings.verticalSync ? 1 : 0);
        }
        (settings.screenMaySleep ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
    }

    void SetPaused(bool pause) {
        if (std::exchange(paused, pause) != pause) {
            Application::NotifyPause(pause);
        }
    }

    detail::Showing CurrentShowing() const {
        if (!IsHidden()) {
            return detail::Showing::Shown;
        }
        return Application::CurrentSettings().runInBackground ? detail::Showing::Hidden : detail::Showing::Stopped;
    }

    /// Runs the frame that comes `elapsed` seconds after the last, unless the game stands still while hidden.
    void Advance(double elapsed) {
        const bool resting = CurrentShowing() == detail::Showing::Stopped;
        if (resting || elapsed >= ShortestAbsence) {
            SetPaused(true);
        }
        const double step = paused ? 0 : std::min(elapsed, LongestStep);
        Time::Skip(elapsed - step);
        if (!resting) {
            SetPaused(false);
            MainLoop::Step(step);
        }
    }

    /// A back buffer that is never swapped keeps its pixels, so frames are drawn where they are and shown in part.
    void Show() {
        if (subBufferCopy.IsAvailable()) {
            subBufferCopy.Show(renderer.Changed());
        } else {
            SDL_GL_SwapWindow(window.Handle());
        }
    }

    /// Until the frame rate allows the next frame, if one is wanted; otherwise until something happens.
    void WaitForNextFrame() {
        // Vertical sync is a wish that some drivers ignore, so even "as fast as the display" is paced here.
        const int target = Application::CurrentSettings().targetFrameRate;
        const detail::FrameWait wait =
            pace.Next(SecondsSinceBoot(), target > 0 ? target : DisplayRate(), CurrentShowing());
        if (wait.windowOnly) {
            rest.SleepUntilInput(wait.seconds);
        } else if (wait.rest) {
            rest.Sleep(wait.seconds);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait.seconds));
        }
    }

    int DisplayRate() const {
        constexpr int UsualRate = 60;
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.Handle()), &mode);
        return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRate;
    }

    detail::VideoSystem video{DisplayDrivers()};
    detail::GlWindow window;
    Renderer renderer;
    detail::InputFeed input;
    detail::Rest rest{window.Handle()};
    detail::SubBufferCopy subBufferCopy;
    detail::RasterCores rasterCores;
    detail::FramePace pace;
    std::function<bool(const SDL_Event&)> filter;
    std::optional<bool> verticalSync;
    bool paused = false;
};

Window::Window(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _state = std::make_unique<State>(options);
    _state->renderer.DrawInPlace(_state->subBufferCopy.IsAvailable());
    _state->renderer.OnDrawing([&cores = _state->rasterCores](int64_t pixels) { cores.Drawn(pixels); });
    const glm::ivec2 pixels = _state->MeasurePixels();
    Screen::Open(pixels.x, pixels.y);
    // Shown only now: setting the minimum size puts the window back to the size that SDL last knew, which would undo
    // a resize by the window manager or the player that came since it was shown.
    SDL_SetWindowMinimumSize(Handle(), SmallestSize.x, SmallestSize.y);
    SetIcon(Handle(), options.icon);
    SDL_ShowWindow(Handle());
}

Window::~Window() = default;

void Window::Run() {
    double lastFrame = SecondsSinceBoot();
    while (!Application::QuitRequested()) {
        _state->ApplySettings();
        _state->HandleEvents();
        const double now = SecondsSinceBoot();
        _state->Advance(now - std::exchange(lastFrame, now));
        if (!_state->IsHidden() && _state->renderer.Draw()) {
            _state->Show();
        }
        _state->renderer.StartArt();
        _state->WaitForNextFrame();
    }
    Application::NotifyQuit();
}

void Window::SetEventFilter(std::function<bool(const SDL_Event&)> filter) {
    _state->filter = std::move(filter);
}

SDL_Window* Window::Handle() const {
    return _state->window.Handle();
}

} // namespace engine
