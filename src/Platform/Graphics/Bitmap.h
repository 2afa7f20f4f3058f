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
    /// The pixels of a rectangle that lies inside this bitmap.
    Bitmap Cropped(int left, int top, int newWidth, int newHeight) const;
    /// Writes a picture over the pixels from (left, top) on; what falls outside this bitmap is left out.
    void Paste(const Bitmap& picture, int left, int top);
    /// It has no area, or fewer pixels than its size needs.
    bool IsEmpty() const;
};

} // namespace engine
