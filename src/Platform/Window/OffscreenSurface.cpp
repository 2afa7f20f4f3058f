/*
 * Draws frames into a hidden window on SDL's offscreen driver. Constructing the surface only opens
 * the Screen; the first call that needs the renderer creates the device through Started. Queries
 * made before that answer with nothing drawn instead of starting OpenGL.
 */
#include "Platform/Window/OffscreenSurface.h"

#include <SDL.h>

#include "Platform/Graphics/OpenGl.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Window/GlWindow.h"

namespace engine {

// The order of the members matters: the window needs the video system and the renderer needs the
// window's context. They are destroyed in reverse.
struct OffscreenSurface::Device {
    detail::VideoSystem video{"offscreen"};
    detail::GlWindow window{"", Screen::WindowPixels(), SDL_WINDOW_HIDDEN};
    Renderer renderer;
};

OffscreenSurface::OffscreenSurface(int width, int height) {
    Screen::Open(width, height);
}

OffscreenSurface::~OffscreenSurface() = default;

bool OffscreenSurface::Draw() {
    Renderer& renderer = Started().renderer;
    // Art started by the previous frame has to be ready before this one is drawn, so that a
    // picture does not depend on thread timing.
    renderer.AwaitArt();
    const bool drawn = renderer.Draw();
    glFinish();
    renderer.StartArt();
    return drawn;
}

void OffscreenSurface::AwaitArt() {
    if (_device) {
        _device->renderer.AwaitArt();
    }
}

std::span<const detail::Damage::Box> OffscreenSurface::Changed() const {
    return _device ? _device->renderer.Changed() : std::span<const detail::Damage::Box>();
}

void OffscreenSurface::DrawInPlace(bool inPlace) {
    Started().renderer.DrawInPlace(inPlace);
}

void OffscreenSurface::OnDrawing(std::function<void(int64_t pixels)> told) {
    Started().renderer.OnDrawing(std::move(told));
}

Renderer::Redraws OffscreenSurface::CompareWithWhole() {
    return Started().renderer.CompareWithWhole();
}

Bitmap OffscreenSurface::Capture() {
    Bitmap picture = Started().renderer.Capture();
    // What a still frame makes goes to the disk cache meanwhile.
    _device->renderer.AwaitArt();
    return picture;
}

int OffscreenSurface::DrawCalls() const {
    return _device ? _device->renderer.DrawCalls() : 0;
}

OffscreenSurface::Device& OffscreenSurface::Started() {
    if (!_device) {
        // Nothing reads SDL's events here, so a signal that became one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // If this throws, _device stays null and the next call tries again.
        _device = std::make_unique<Device>();
    }
    return *_device;
}

} // namespace engine
