#pragma once

#include "Platform/Core/Math.h"

namespace engine::detail {

struct Vertex {
    /// Pixels from the viewport's bottom left, times the depth in z.
    Vec3 position;
    Vec2 uv;
    /// Premultiplied. With no alpha it adds light.
    glm::u8vec4 color;

    bool operator==(const Vertex&) const = default;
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

/// Triangles that follow each other with one material.
struct Run {
    Material material;
    int vertexCount;

    bool operator==(const Run&) const = default;
};

} // namespace engine::detail
