/*
 * Blurs a picture by shrinking it to a fixed width and running repeated box blurs over the copy,
 * each split into a horizontal and a vertical pass. The result stays small.
 */
#include "Platform/Graphics/Blur.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int BlurredWidth = 280;
constexpr int Radius = 2;
/// Three box blurs are close to a Gaussian one.
constexpr int Passes = 3;
constexpr int Channels = 4;

// Coordinates outside the picture are clamped, so its edge pixels repeat.
size_t IndexOf(const Bitmap& bitmap, int x, int y) {
    return static_cast<size_t>(std::clamp(y, 0, bitmap.height - 1) * bitmap.width +
                               std::clamp(x, 0, bitmap.width - 1)) *
           Channels;
}

/// Averages each pixel with its neighbours along one direction.
Bitmap BoxBlurred(const Bitmap& source, int stepX, int stepY) {
    constexpr int Taps = 2 * Radius + 1;
    Bitmap blurred = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            // Alpha is left as copied from the source.
            for (size_t channel = 0; channel < Channels - 1; ++channel) {
                // Starting at half the divisor rounds to nearest: a sum of 13 becomes 15 / 5 = 3.
                int sum = Taps / 2;
                for (int tap = -Radius; tap <= Radius; ++tap) {
                    sum += source.pixels[IndexOf(source, x + tap * stepX, y + tap * stepY) + channel];
                }
                blurred.pixels[IndexOf(source, x, y) + channel] = static_cast<uint8_t>(sum / Taps);
            }
        }
    }
    return blurred;
}

} // namespace

Bitmap Blurred(const Bitmap& picture) {
    if (picture.IsEmpty()) {
        return {};
    }
    // Keeps the proportions, 1920 x 1080 giving 280 x 157, and at least one row for very wide
    // pictures.
    Bitmap small = picture.Resized(BlurredWidth, std::max(picture.height * BlurredWidth / picture.width, 1));
    for (int pass = 0; pass < Passes; ++pass) {
        small = BoxBlurred(BoxBlurred(small, 1, 0), 0, 1);
    }
    return small;
}

} // namespace engine
