#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Graphics/Raster.h"
#include "Platform/Graphics/TextureRegion.h"

namespace engine::detail {

/// What a sprite points to: something that can be turned into pixels at any size.
struct Picture : std::enable_shared_from_this<Picture> {
    Picture(std::string pictureName, Vec2 naturalSize) : name(std::move(pictureName)), size(naturalSize) {}
    virtual ~Picture() = default;

    /// Nothing, after a log line, when the picture turns out to be broken.
    virtual std::optional<Raster> Rasterize(PixelSize pixels) const = 0;
    /// Names the content at a size in the disk cache. What is quick to make has none.
    virtual std::optional<uint64_t> CacheKey(PixelSize /*pixels*/) const { return std::nullopt; }
    /// More pixels than this add no detail.
    virtual std::optional<PixelSize> FullDetail() const { return std::nullopt; }

    std::string name;
    Vec2 size;
    /// Atomic, as rasterising on another thread reads it of the art that a bitmap was painted from.
    std::atomic<bool> broken = false;
    /// The sizes at which the renderer has it.
    std::vector<TextureRegion> uploads;
};

/// Without text, the picture is missing.
std::shared_ptr<Picture> MakeSvgPicture(std::string name, std::optional<std::string> svg);
/// `larger`, when given, is the art that the bitmap was painted from: it is rasterised in place of the bitmap at sizes
/// that would enlarge it, and names the bitmap's rasters in the disk cache.
std::shared_ptr<Picture> MakeBitmapPicture(std::string name, Bitmap bitmap, std::shared_ptr<Picture> larger = nullptr);
/// One symbol of a font, white unless it has colours of its own, centred in a square.
std::shared_ptr<Picture> MakeSymbolPicture(std::string symbol, const char* font, float side);

} // namespace engine::detail
