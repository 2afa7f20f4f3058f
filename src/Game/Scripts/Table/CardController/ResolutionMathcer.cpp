#include "Game/Scripts/Table/CardController/ResolutionMathcer.h"

#include <algorithm>
#include <array>

#include "Platform/Graphics/Screen.h"

namespace {

constexpr float UsualMinScale = 0.8f;
constexpr float UsualMaxHandWidth = 13.46f;

/// Screens on which the table shrinks less.
constexpr std::array<Vec2, 3> CompactScreens{{{1920, 1080}, {1334, 750}, {1280, 720}}};
constexpr float CompactMinScale = 0.9f;

/// The screen on which the hand may spread further.
constexpr Vec2 LongScreen{1600, 720};
constexpr float LongMaxHandWidth = 16;

/// Where the bounds cross, the lower one is tested first.
float Bounded(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

} // namespace

void ResolutionMathcer::Scale() {
    const Vec2 pixels = Screen::WindowPixels();
    minGameWidth = std::ranges::count(CompactScreens, pixels) > 0 ? CompactMinScale : UsualMinScale;
    maxHandWidth = pixels == LongScreen ? LongMaxHandWidth : UsualMaxHandWidth;

    // A resized window is letterboxed, so the shape is the screen's and not the window's.
    const float fit = Screen::Size().x / Screen::Size().y / TargetRatio;
    GetNode().SetLocalScale(Bounded(fit, minGameWidth, maxGameWidth) * multiplier);
    handSettingsSo->handWidth = Bounded(fit * handWidthMultiplier, minHandWidth, maxHandWidth);
}
