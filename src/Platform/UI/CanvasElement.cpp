/*
 * Tests a screen point against a node's rectangle by undoing the node's 2D offset and axes.
 */
#include "Platform/UI/CanvasElement.h"

namespace engine {

bool CanvasElement::Covers(Vec2 point, float reach) const {
    const Node& node = GetNode();
    const Mat4& toWorld = node.LocalToWorld();
    const glm::mat2 axes(toWorld);
    // Flattened axes, such as a zero scale, have no inverse.
    if (glm::determinant(axes) == 0) {
        return false;
    }
    const Vec2 local = glm::inverse(axes) * (point - Vec2(toWorld[3]));
    const Rect rect = node.LocalRect();
    return Rect{rect.min - reach, rect.max + reach}.Contains(local);
}

} // namespace engine
