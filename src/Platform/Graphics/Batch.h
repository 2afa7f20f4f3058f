#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Platform/Graphics/Damage.h"
#include "Platform/Graphics/PictureBuffer.h"
#include "Platform/Graphics/RetainedStart.h"
#include "Platform/Graphics/Vertex.h"

namespace engine::detail {

/// Collects a frame's polygons and hands them to OpenGL in as few calls as their order allows. Frames are drawn into
/// a kept picture, where only what differs from the last frame is drawn again.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// The window outside the viewport is black. The framebuffer bound now is the one that `Present` copies to.
    void Begin(glm::ivec2 window, glm::ivec2 viewport, Color background);
    void Add(std::span<const Vertex> convexPolygon, const Material& material);
    /// Triangles as `Add` would have made them.
    void Add(RetainedStart::Polygons triangles);
    /// Drops what has been collected: the next polygon hides it all.
    void DiscardHidden();
    /// Draws what has been collected so far, before texels that it uses are replaced. The frame is then drawn whole.
    void Flush();
    /// Ends the frame: draws into the kept picture what differs from the last frame. False when nothing does.
    bool End();
    /// Copies the kept picture to the framebuffer that was bound at `Begin`.
    void Present();
    /// The next frame is drawn whole.
    void Invalidate() { _damage.Forget(); }
    /// Draws straight into the framebuffer bound at `Begin`, which must keep its pixels from one frame to the next,
    /// instead of into a kept picture.
    void DrawInPlace(bool inPlace);
    /// Told of each frame's drawing before any of it is rasterised: how many pixels of the window it draws.
    void OnDrawing(std::function<void(int64_t pixels)> told) { _onDrawing = std::move(told); }
    /// What the last `End` drew, in pixels of the window from its bottom left.
    std::span<const Damage::Box> Drawn() const { return _drawn; }
    /// For tests: draws the last frame's polygons again as a whole frame, and binds that for reading. Drawing in place,
    /// it replaces the frame; otherwise it goes to a picture of its own like the kept one. False when that frame was
    /// drawn in parts, so that its polygons are gone.
    bool RedrawWhole();

    /// Of the last frame's busiest pass: a frame drawn in part takes one pass for each damaged box.
    int DrawCalls() const { return _drawCalls; }

    /// Texels of the texture within `uv`, which earlier polygons may have drawn from, are being replaced. Filling
    /// texels that nothing has drawn from yet needs no word.
    void Replacing(unsigned texture, const Rect& uv = {{0, 0}, {1, 1}}) {
        _retained.Forget(texture, uv);
        _damage.Replacing(texture);
    }
    /// As `Replacing`, for texels that neither this frame's polygons so far nor the last frame's drew from: only the
    /// kept start of an earlier frame can show them.
    void ReplacingUnseen(unsigned texture, const Rect& uv) { _retained.Forget(texture, uv); }

private:
    void TellDrawing(int64_t pixels) const;
    void Upload() { Upload(_vertices); }
    void Upload(std::span<const Vertex> vertices);
    void UseCanvas();
    /// `remember`: for comparing with the next frame, and keeping its start.
    void DrawWhole(bool remember);
    void DrawDamage();
    void SelectDamaged(size_t restored);
    void Prepare();
    void ScissorViewport() const;
    void ClearLetterbox();
    /// Within the scissor's rectangle, if any.
    void ClearBackground();
    /// Fills the viewport with the kept pixels, and scissors it.
    void DrawKept();
    /// Fills the boxes, which must not overlap, with the kept pixels, whatever the scissor. It is left off.
    void DrawKept(std::span<const Damage::Box> boxes);
    void Use(const Material& material) const;
    RetainedStart::Setting Setting() const;
    /// Draws the vertices from `start` to `end`.
    void Draw(size_t start, size_t end) { DrawRuns(_runs, start, end); }
    void DrawRuns(std::span<const Run> runs, size_t start, size_t end);

    unsigned _texturedProgram = 0;
    unsigned _plainProgram = 0;
    unsigned _copyProgram = 0;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    /// For the kept pixels.
    unsigned _keptArray = 0;
    unsigned _keptBuffer = 0;
    unsigned _unfilteredSampler = 0;
    /// The kept picture, as large as the window.
    PictureBuffer _canvas;
    /// For tests: the last frame drawn whole.
    PictureBuffer _reference;
    int _target = 0;
    bool _inPlace = false;
    std::vector<Damage::Box> _drawn;

    glm::ivec2 _window{0};
    glm::ivec2 _viewport{0};
    Color _background;
    /// When part of the frame has been drawn already.
    bool _flushed = false;
    std::function<void(int64_t)> _onDrawing;
    bool _backgroundHidden = false;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    /// Of a frame drawn in part: for each damaged box in turn, the triangles that reach into it.
    std::vector<Vertex> _selected;
    std::vector<Run> _selectedRuns;
    /// Where each box's triangles end among the selected.
    std::vector<size_t> _selectedEnds;
    /// The quads that fill the boxes with the kept pixels.
    std::vector<Vertex> _kept;
    int _drawCalls = 0;
    RetainedStart _retained;
    Damage _damage;
};

} // namespace engine::detail
