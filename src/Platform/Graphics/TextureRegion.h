#pragma once

#include <cstdint>

#include "Platform/Graphics/Raster.h"

namespace engine::detail {

/// Where a raster was put in a texture. It has a transparent margin, and is good until its sheet is reused.
struct TextureRegion {
    size_t sheet = 0;
    uint64_t stamp = 0;
    unsigned texture = 0;
    PixelSize size{0};
    bool opaque = false;
    Vec2 topLeft{0};
    Vec2 texelSize{0};

    /// The texture coordinates of a point that is given in texels from the bottom left.
    Vec2 Uv(Vec2 texels) const { return topLeft + Vec2(texels.x, static_cast<float>(size.y) - texels.y) * texelSize; }
};

} // namespace engine::detail
