#pragma once

#include <span>
#include <vector>

#include "Platform/Core/Math.h"

namespace engine::detail {

struct Vertex {
    /// Pixels from the viewport's bottom left, times the depth in z.
    Vec3 position;
    Vec2 uv;
    /// Premultiplied. With no alpha it adds light.
    glm::u8vec4 color;
};

/// Polygons that follow each other with the same material share a draw call.
struct Material {
    /// 0 for plain colour.
    unsigned texture = 0;
    bool blended = true;
    /// Off where texels fall exactly on pixels, which spares a software rasteriser most of its work.
    bool filtered = true;

    bool operator==(const Material&) const = default;
};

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

private:
    struct Run {
        Material material;
        int vertexCount;
    };

    void Clear();
    void Use(const Material& material) const;

    unsigned _texturedProgram = 0;
    unsigned _plainProgram = 0;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    unsigned _unfilteredSampler = 0;

    glm::ivec2 _window{0};
    glm::ivec2 _viewport{0};
    Color _background;
    bool _cleared = false;
    bool _backgroundHidden = false;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    int _drawCalls = 0;
};

} // namespace engine::detail
