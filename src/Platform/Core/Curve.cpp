/*
 * Evaluates keyframed curves and colour gradients. Both search for the first key past the asked
 * position, hold the end values outside the keys and blend between the two neighbours inside them.
 * `Curve` also bends its blend by the slopes from `SlopeAt`. The search relies on ascending keys,
 * which nothing here sorts.
 */
#include "Platform/Core/Curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }
    const auto index = static_cast<size_t>(next - _keys.begin());
    const Key& a = _keys[index - 1];
    const Key& b = *next;
    // The search leaves `a.time` <= `time` < `b.time`, so the span is above zero even where keys
    // share a time.
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    // A cubic Hermite blend: the second term is zero at both keys and gives the curve its slopes
    // there. Keys (0, 0) and (2, 4) at time 1 give 2 + 0 = 2.
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + span * t * u * (u * SlopeAt(index - 1) - t * SlopeAt(index));
}

float Curve::Highest() const {
    const auto highest = std::ranges::max_element(_keys, {}, &Key::value);
    return highest == _keys.end() ? 0 : highest->value;
}

/// The harmonic mean of the neighbouring slopes, and flat at a peak: that is what keeps the curve within its keys.
float Curve::SlopeAt(size_t key) const {
    const auto slopeAfter = [this](size_t i) {
        const float span = _keys[i + 1].time - _keys[i].time;
        return span > 0 ? (_keys[i + 1].value - _keys[i].value) / span : 0;
    };
    if (key == 0) {
        return slopeAfter(0);
    }
    const float before = slopeAfter(key - 1);
    if (key + 1 == _keys.size()) {
        return before;
    }
    const float after = slopeAfter(key);
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a flat side give 0, which also keeps
    // the sum from being a zero divisor.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Color Gradient::Evaluate(float at) const {
    if (_stops.empty()) {
        return Color::White;
    }
    const auto next = std::ranges::upper_bound(_stops, at, {}, &Stop::at);
    if (next == _stops.begin()) {
        return next->color;
    }
    const Stop& before = *(next - 1);
    if (next == _stops.end()) {
        return before.color;
    }
    return Lerp(before.color, next->color, (at - before.at) / (next->at - before.at));
}

} // namespace engine
