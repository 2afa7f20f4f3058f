/*
 * Holds the pixel work on RGBA pictures: decoding, PNG encoding, resampling and copying
 * rectangles. Rows are packed without padding, so one byte count serves as buffer size, row offset
 * and column offset alike. Decoding turns every accepted picture into four channels, which the
 * other methods count on. Cropping is a paste into a blank bitmap at negated offsets, so the
 * clipping lives in one place.
 */
#include "Platform/Graphics/Bitmap.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "Platform/Base/Log.h"

namespace engine {
namespace {

constexpr int Channels = 4;
constexpr int AlphaChannel = 3;
constexpr int LongestSide = 4096;

// Tests the leading signature bytes, which keeps the other formats that stb_image reads from being
// accepted.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8\xff");
}

size_t ByteCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * Channels;
}

} // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // stb_image takes its length as an int.
    const int length = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
    Bitmap bitmap;
    // Only the header is read here, so the size limit below is applied before memory is taken for
    // the pixels.
    if (!IsPngOrJpeg(bytes) || !stbi_info_from_memory(data, length, &bitmap.width, &bitmap.height, nullptr)) {
        Log::Warning("A picture of {} bytes is broken: it is neither PNG nor JPEG", bytes.size());
        return std::nullopt;
    }
    if (bitmap.width > LongestSide || bitmap.height > LongestSide) {
        Log::Warning("A picture of {} x {} pixels is too large", bitmap.width, bitmap.height);
        return std::nullopt;
    }
    // Asking for four channels makes stb_image fill in an opaque alpha where the file has none, as
    // in a JPEG.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &bitmap.width, &bitmap.height, nullptr, Channels), stbi_image_free);
    if (!decoded) {
        Log::Warning("A picture of {} bytes is broken", bytes.size());
        return std::nullopt;
    }
    bitmap.pixels.assign(decoded.get(), decoded.get() + ByteCount(bitmap.width, bitmap.height));
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!IsEmpty()) {
        stbi_write_png_to_func(append, &png, width, height, Channels, pixels.data(), width * Channels);
    }
    return png;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    if (IsEmpty() || newWidth <= 0 || newHeight <= 0) {
        return {};
    }
    if (newWidth == width && newHeight == height) {
        return *this;
    }
    Bitmap resized{newWidth, newHeight, std::vector<uint8_t>(ByteCount(newWidth, newHeight))};
    // Naming the alpha channel, without the premultiplied flag, weights colours by their alpha, so
    // that transparent pixels do not bleed into the edges.
    stbir_resize_uint8_generic(pixels.data(), width, height, 0, resized.pixels.data(), newWidth, newHeight, 0, Channels,
                               AlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return resized;
}

Bitmap Bitmap::Cropped(int left, int top, int newWidth, int newHeight) const {
    Bitmap cropped{std::max(newWidth, 0), std::max(newHeight, 0), {}};
    // The new pixels are zero, and stay transparent black wherever the rectangle leaves this
    // bitmap.
    cropped.pixels.resize(ByteCount(cropped.width, cropped.height));
    cropped.Paste(*this, -left, -top);
    return cropped;
}

// Clips columns once and rows in the loop bounds. A picture 100 wide pasted at left -30 into a
// width of 50 starts at its column 30 and copies min(100, 80) - 30 = 50 columns.
void Bitmap::Paste(const Bitmap& picture, int left, int top) {
    const int firstColumn = std::max(0, -left);
    const int columns = std::min(picture.width, width - left) - firstColumn;
    if (IsEmpty() || picture.IsEmpty() || columns <= 0) {
        return;
    }
    for (int row = std::max(0, -top); row < std::min(picture.height, height - top); ++row) {
        const auto from = picture.pixels.begin() +
                          static_cast<std::ptrdiff_t>(ByteCount(picture.width, row) + ByteCount(firstColumn, 1));
        const auto to = pixels.begin() +
                        static_cast<std::ptrdiff_t>(ByteCount(width, top + row) + ByteCount(left + firstColumn, 1));
        std::copy_n(from, ByteCount(columns, 1), to);
    }
}

bool Bitmap::IsEmpty() const {
    return width <= 0 || height <= 0 || pixels.size() < ByteCount(width, height);
}

} // namespace engine
