/*
 * Maps a fraction of time to progress, by the curve if there is one and otherwise by the ease. One
 * ease-in formula for each family is enough: the out form mirrors it, and the in-out form joins
 * both at half size.
 */
#include "Platform/Tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// In the order of `Ease`, where each family has its in, out and in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas of equal steepness, which meet at 1. The second leaves 1 at t = 1/2.75, dips to 1
// - 1/4 = 0.75 at 1.5/2.75 and is back at 1 at 2/2.75.
float BounceOut(float t) {
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [t](float peakTime, float depth) {
        return Gravity * (t - peakTime / Span) * (t - peakTime / Span) + 1 - depth;
    };
    if (t < 1 / Span) {
        return arc(0, 1);
    }
    if (t < 2 / Span) {
        return arc(1.5f, 1.0f / 4);
    }
    return t < 2.5f / Span ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}

float EaseIn(Family family, float t, bool inOut) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * t - 10);
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * Pi / (inOut ? 0.45f : 0.3f));
    case Family::Back: {
        const float overshoot = inOut ? 2.59491f : 1.70158f;
        return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Bounce:
        break;
    }
    return 1 - BounceOut(1 - t);
}

} // namespace

float Easing::Evaluate(float t) const {
    if (_curve) {
        return _curve->Evaluate(t);
    }
    // The formulas can miss the ends: Expo at 0 gives 2^-10, not 0. Here they are exact.
    if (_ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // Relies on the order of both enums: OutQuad is 4 places after InSine, so 4 / 3 = 1 is Quad
    // and 4 % 3 = 1 is the out form.
    const int index = static_cast<int>(_ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
    case 0:
        return EaseIn(family, t, false);
    case 1:
        return 1 - EaseIn(family, 1 - t, false);
    default:
        return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
    }
}

} // namespace engine
