#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Graphics/Bitmap.h"

using cairo_t = struct _cairo;

namespace engine::detail {

using PixelSize = glm::ivec2;

/// Pixels as cairo writes them and textures take them: premultiplied 0xAARRGGBB, the top row first.
struct Raster {
    explicit Raster(PixelSize rasterSize = {0, 0})
        : size(rasterSize), pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {}

    static Raster Paint(PixelSize size, const std::function<void(cairo_t*)>& paint);
    /// Paints anew into this raster's memory, which then holds `size` transparent pixels first.
    void Repaint(PixelSize rasterSize, const std::function<void(cairo_t*)>& paint);
    static Raster FromBitmap(const Bitmap& bitmap);
    Bitmap ToBitmap() const;

    bool IsOpaque() const;
    /// Has a colour other than white at some opacity.
    bool IsColoured() const;

    PixelSize size;
    std::vector<uint32_t> pixels;
};

} // namespace engine::detail
