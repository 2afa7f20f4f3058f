/*
 * Lets cairo draw straight into a vector of pixels, and converts between that premultiplied form
 * and the straight RGBA bytes of a `Bitmap`. `Paint` is `Repaint` on a new raster, so both begin
 * from cleared pixels. The two tests at the end read the pixels as they are, without converting
 * them.
 */
#include "Platform/Graphics/Raster.h"

#include <algorithm>
#include <memory>

#include <cairo.h>

namespace engine::detail {

Raster Raster::Paint(PixelSize size, const std::function<void(cairo_t*)>& paint) {
    Raster raster;
    raster.Repaint(size, paint);
    return raster;
}

void Raster::Repaint(PixelSize rasterSize, const std::function<void(cairo_t*)>& paint) {
    size = rasterSize;
    pixels.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0);
    // The surface borrows the vector's memory, so `pixels` must not be resized until the surface
    // is finished.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            size.x, size.y, size.x * static_cast<int>(sizeof(uint32_t))),
        cairo_surface_destroy);
    // Declared after the surface, so that it is destroyed before it.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    paint(context.get());
    // Completes any pending drawing into `pixels` before the caller reads them.
    cairo_surface_finish(surface.get());
}

Raster Raster::FromBitmap(const Bitmap& bitmap) {
    Raster raster({bitmap.width, bitmap.height});
    const uint8_t* rgba = bitmap.pixels.data();
    for (uint32_t& pixel : raster.pixels) {
        const uint32_t alpha = rgba[3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        const auto scaled = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
        pixel = alpha << 24 | scaled(rgba[0]) << 16 | scaled(rgba[1]) << 8 | scaled(rgba[2]);
        rgba += 4;
    }
    return raster;
}

Bitmap Raster::ToBitmap() const {
    Bitmap bitmap{size.x, size.y, std::vector<uint8_t>(pixels.size() * 4)};
    uint8_t* rgba = bitmap.pixels.data();
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        const auto straight = [&](int shift) {
            // The way back is not exact: 100 at alpha 128 gives 25564 / 128, which is 199 and not
            // 200. A transparent pixel has no colour to recover and becomes 0.
            return alpha == 0 ? 0 : static_cast<uint8_t>(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
        };
        rgba[0] = straight(16);
        rgba[1] = straight(8);
        rgba[2] = straight(0);
        rgba[3] = static_cast<uint8_t>(alpha);
        rgba += 4;
    }
    return bitmap;
}

bool Raster::IsOpaque() const {
    return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
}

bool Raster::IsColoured() const {
    // Premultiplied white has four equal bytes, such as 0x80808080 at alpha 0x80. A fully
    // transparent pixel passes as white too.
    return std::ranges::any_of(pixels, [](uint32_t pixel) { return pixel != (pixel >> 24) * 0x01010101u; });
}

} // namespace engine::detail
