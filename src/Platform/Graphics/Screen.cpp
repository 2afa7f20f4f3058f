/*
 * Maps between screen units and window pixels with one scale, the smaller of the two axes' ratios,
 * so that the whole screen fits. `Open` sets both shared variables, `Resize` only `window`.
 */
#include "Platform/Graphics/Screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

Vec2 size = DesignSize;
Vec2 window = DesignSize;

float ScaleToFit(Vec2 units) {
    return std::min(window.x / units.x, window.y / units.y);
}

} // namespace

Vec2 Size() {
    return size;
}

float PixelsPerUnit() {
    return ScaleToFit(size);
}

void Open(int pixelWidth, int pixelHeight) {
    Resize(pixelWidth, pixelHeight);
    // A window of 3376 by 780 pixels has scale 1, so the screen becomes 3376 by 780 units.
    size = window / ScaleToFit(DesignSize);
}

void Resize(int pixelWidth, int pixelHeight) {
    // At least one pixel, so that the scale stays above zero for the divisions by it.
    window = Vec2(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
}

Vec2 ToPixels(Vec2 screenPoint) {
    return window * 0.5f + Vec2(screenPoint.x, -screenPoint.y) * PixelsPerUnit();
}

Vec2 FromPixels(Vec2 pixel) {
    const Vec2 fromCentre = (pixel - window * 0.5f) / PixelsPerUnit();
    return {fromCentre.x, -fromCentre.y};
}

Vec2 WindowPixels() {
    return window;
}

} // namespace engine::Screen
