#pragma once

#include <algorithm>
#include <cmath>
#include <span>

/// The greatest swing of a stretch of sound.
inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// A peak below this is silence.
inline constexpr float Silence = 0.001f;
