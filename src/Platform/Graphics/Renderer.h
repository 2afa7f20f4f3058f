#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Damage.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {

/// Draws the scenes with the current OpenGL context: the main camera's world, the canvases, and then the overlay.
/// A `Window` or an `OffscreenSurface` owns the context and the one renderer.
class Renderer {
public:
    /// Throws `std::runtime_error` when the context cannot do what is needed.
    Renderer();
    ~Renderer();

    /// Draws a frame of `Screen::WindowPixels()` into the bound framebuffer. Only what changed since the last frame
    /// is drawn again, into a kept picture, which is then copied out. False when nothing changed and nothing was
    /// drawn or copied: the last frame still stands.
    bool Draw();
    /// Starts rasterising, on another thread, the art that the frames drawn so far have left for later. Called once
    /// the frame is shown, so that the work does not slow the frame's own drawing.
    void StartArt();
    /// Starts, and returns once that art is done, so that the next `Draw` shows it, and the new art is in the disk
    /// cache. A window does not wait: its frames take the art as it comes.
    void AwaitArt();
    /// The next `Draw` copies the picture out even when nothing changed, as to a window that lost its pixels.
    void ShowAgain();
    /// Draws straight into the bound framebuffer, which must keep its pixels from one frame to the next, instead of
    /// into a kept picture that is copied out.
    void DrawInPlace(bool inPlace);
    /// What the last `Draw` changed, in pixels of the window from its bottom left.
    std::span<const detail::Damage::Box> Changed() const;
    /// Told of each frame's drawing before any of it is rasterised: how many pixels of the window it draws.
    void OnDrawing(std::function<void(int64_t pixels)> told);
    /// Draws a frame and reads it back.
    Bitmap Capture();
    /// Of the last frame, without the overlay's.
    int DrawCalls() const;
    /// How often `Draw` has drawn since the start.
    static long FramesDrawn();

    /// For tests: the last frame as it was drawn, and its polygons drawn again, all of them, into a framebuffer of the
    /// same kind. Nothing in the second when the last frame had to be drawn in parts.
    struct Redraws {
        Bitmap drawn;
        std::optional<Bitmap> whole;
    };
    Redraws CompareWithWhole();

    /// Something that draws with OpenGL by itself, over everything else. Pass nothing to remove it.
    static void SetOverlay(std::function<void()> draw);

    /// A blurred picture of the screen as it would be drawn now, to be stretched over `Screen::Size()`.
    /// No sprite while nothing has been drawn yet, as in most tests.
    static Sprite BlurredSnapshot();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
