#pragma once

#include <initializer_list>
#include <vector>

#include "Platform/Core/Math.h"

namespace engine {

/// A smooth function through keyframes that never overshoots them. Outside its keys it holds the nearest value.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve({{0, 0}, {1, 1}}) {}
    /// Keys in ascending time. Two keys make a straight line.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    float Evaluate(float time) const;
    /// The largest value that it takes, which is that of a key.
    float Highest() const;

private:
    float SlopeAt(size_t key) const;

    std::vector<Key> _keys;
};

/// Colours blended linearly between stops.
class Gradient {
public:
    struct Stop {
        float at;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops) : _stops(stops) {}

    /// White when there are no stops.
    Color Evaluate(float at) const;

private:
    std::vector<Stop> _stops;
};

} // namespace engine
