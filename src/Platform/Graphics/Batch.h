#pragma once

#include <span>
#include <vector>

#include "Platform/Graphics/RetainedStart.h"
#include "Platform/Graphics/Vertex.h"

namespace engine::detail {

/// Collects a frame's polygons and hands them to OpenGL in as few calls as their order allows.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// The window outside the viewport is black.
    void Begin(glm::ivec2 window, glm::ivec2 viewport, Color background);
    void Add(std::span<const Vertex> convexPolygon, const Material& material);
    /// Drops what has been collected: the next polygon hides it all.
    void DiscardHidden();
    /// Draws what has been collected.
    void Flush();

    int DrawCalls() const { return _drawCalls; }

    /// Texels of the texture within `uv`, which earlier polygons may have drawn from, are being replaced. Filling
    /// texels that nothing has drawn from yet needs no word.
    void Replacing(unsigned texture, const Rect& uv = {{0, 0}, {1, 1}}) { _retained.Forget(texture, uv); }

private:
    void Prepare();
    void ClearLetterbox();
    void ClearBackground();
    /// Fills the viewport with the kept pixels.
    void DrawKept();
    void Use(const Material& material) const;
    RetainedStart::Setting Setting() const;
    /// Draws the vertices from `start` to `end`.
    void Draw(size_t start, size_t end);

    unsigned _texturedProgram = 0;
    unsigned _plainProgram = 0;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    /// For the kept pixels.
    unsigned _keptArray = 0;
    unsigned _keptBuffer = 0;
    unsigned _unfilteredSampler = 0;

    glm::ivec2 _window{0};
    glm::ivec2 _viewport{0};
    Color _background;
    bool _cleared = false;
    bool _backgroundHidden = false;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    int _drawCalls = 0;
    RetainedStart _retained;
};

} // namespace engine::detail
