#pragma once

#include <array>
#include <span>

#include "Platform/Core/Math.h"

namespace engine::detail {

/// A textured rectangle, and what is left of it after up to eight straight cuts.
class Polygon {
public:
    struct Corner {
        Vec2 point;
        Vec2 uv;
    };

    /// `uv` holds the texture coordinates at the rectangle's `min` and `max`.
    Polygon(const Rect& rect, const Rect& uv)
        : _corners{{{rect.min, uv.min},
                    {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                    {rect.max, uv.max},
                    {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}} {}

    static constexpr size_t MostCorners = 12;

    /// Keeps the points for which `dot(line, (x, y, 1))` is not negative.
    void Cut(Vec3 line);

    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }

private:
    std::array<Corner, MostCorners> _corners;
    size_t _count = 4;
};

} // namespace engine::detail
