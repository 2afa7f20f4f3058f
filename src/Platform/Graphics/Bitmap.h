#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA bytes with straight alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// Reads PNG or JPEG bytes. A broken or oversized picture is logged and gives nothing.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    Bitmap Resized(int newWidth, int newHeight) const;
    /// It has no area, or fewer pixels than its size needs.
    bool IsEmpty() const;
};

} // namespace engine
