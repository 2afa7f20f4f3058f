#include "Platform/Graphics/WorldGraphic.h"

#include "Platform/Core/Node.h"
#include "Platform/Graphics/Painter.h"

namespace engine {

bool WorldGraphic::BeginFlat(Painter& painter, const Node& viewer) const {
    const Node& node = GetNode();
    const Mat4& toWorld = node.LocalToWorld();
    // The plane's own normal is exact under uneven scales; the Z axis only tells which side is which.
    Vec3 normal = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
    if (glm::dot(normal, Vec3(toWorld[2])) < 0) {
        normal = -normal;
    }
    if (Alpha() <= 0 || (!twoSided && glm::dot(normal, node.Position() - viewer.Position()) <= 0)) {
        return false;
    }
    painter.SetTransform(glm::scale(toWorld, Vec3(1 / CanvasUnitsPerWorldUnit)));
    return true;
}

} // namespace engine
