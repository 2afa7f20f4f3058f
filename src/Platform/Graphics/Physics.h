#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace engine {

/// A set of the layers 0 to 31.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A box in its node's space that rays can hit while it runs. It may be flat.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), int boxLayer = 0) : size(boxSize), layer(boxLayer) {}

    Vec3 size;
    Vec3 center{0};
    int layer;

    /// How far along the ray it enters the box, in lengths of its direction. A ray from inside hits nothing.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    /// The collider's node.
    Ref<Node> node;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit within `range` on the mask's layers.
std::optional<RaycastHit> Raycast(const Ray& ray, float range = Unlimited, LayerMask mask = AllLayers);
/// Every such hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float range = Unlimited, LayerMask mask = AllLayers);

} // namespace Physics
} // namespace engine
