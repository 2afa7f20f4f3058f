/*
 * Clips a convex polygon in place against one half-plane at a time, walking the edges in order and
 * interpolating position and texture coordinates alike where an edge crosses the line.
 */
#include "Platform/Graphics/Polygon.h"

#include <algorithm>

namespace engine::detail {

void Polygon::Cut(Vec3 line) {
    const auto side = [line](const Corner& corner) { return glm::dot(line, Vec3(corner.point, 1)); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return side(corner) >= 0; })) {
        return;
    }
    const Polygon whole = *this;
    _count = 0;
    const auto keep = [this](const Corner& corner) {
        // A cut adds at most one corner to a convex shape, so four corners and eight cuts fit in
        // twelve.
        if (_count < MostCorners) {
            _corners[_count++] = corner;
        }
    };
    for (size_t i = 0; i < whole._count; ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[(i + 1) % whole._count];
        if (side(from) >= 0) {
            keep(from);
        }
        if ((side(from) >= 0) != (side(to) >= 0)) {
            // The two sides differ in sign here, so the divisor is never zero. With 3 at `from`
            // and -1 at `to`, t is 3 / 4.
            const float t = side(from) / (side(from) - side(to));
            keep({glm::mix(from.point, to.point, t), glm::mix(from.uv, to.uv, t)});
        }
    }
}

} // namespace engine::detail
