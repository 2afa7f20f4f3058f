#pragma once

#include "Platform/Core/Math.h"

/// The visible area. Screen points are canvas units from its centre, y up: the interface's world space, and what the
/// pointer and the camera speak. Only the window and the driver deal in pixels.
namespace engine::Screen {

inline constexpr Vec2 DesignSize{1688, 780};

/// The design size, grown along one axis to the shape that the window opened with.
Vec2 Size();
float PixelsPerUnit();

/// Fixes the screen's shape from the size that the window opens with.
void Open(int pixelWidth, int pixelHeight);
/// A later change of the window's size: the screen keeps its shape and is letterboxed.
void Resize(int pixelWidth, int pixelHeight);

/// Window pixels count from the top left.
Vec2 ToPixels(Vec2 screenPoint);
Vec2 FromPixels(Vec2 pixel);
Vec2 WindowPixels();

} // namespace engine::Screen
