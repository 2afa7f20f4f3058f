#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Renderer.h"

namespace engine {

/// Stands in for the window where there is no display. It costs nothing until the first frame is drawn; drawing
/// throws `std::runtime_error` when the machine has no OpenGL.
class OffscreenSurface {
public:
    /// Opens the `Screen` at this size in pixels.
    OffscreenSurface(int width, int height);
    ~OffscreenSurface();

    /// Draws a frame and waits until it is finished. False when nothing changed, so that nothing was drawn. The art
    /// that earlier frames left to rasterise on another thread is shown, waited for if need be (see `AwaitArt`).
    bool Draw();
    /// Waits for the art that the frames drawn so far left to rasterise on another thread, as frames in real time
    /// would meet it about a frame later, and for the new art to be written to the disk cache.
    void AwaitArt();
    /// Draws a frame and reads it back, once its new art is in the disk cache.
    Bitmap Capture();
    /// Of the last frame.
    int DrawCalls() const;
    /// What the last `Draw` changed; see `Renderer::Changed`.
    std::span<const detail::Damage::Box> Changed() const;
    /// For tests: see `Renderer::DrawInPlace`. Nothing swaps this surface's buffers, so it keeps its pixels.
    void DrawInPlace(bool inPlace);
    /// For tests: see `Renderer::OnDrawing`.
    void OnDrawing(std::function<void(int64_t pixels)> told);
    /// For tests: see `Renderer::CompareWithWhole`.
    Renderer::Redraws CompareWithWhole();

private:
    struct Device;
    Device& Started();

    std::unique_ptr<Device> _device;
};

} // namespace engine
