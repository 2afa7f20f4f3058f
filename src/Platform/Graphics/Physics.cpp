/*
 * Finds which box colliders a ray hits. Colliders enter a shared list when enabled and leave it
 * when disabled; both queries walk that whole list through ForEachHit, which filters by layer and
 * range and asks Intersect for the distance.
 */
#include "Platform/Graphics/Physics.h"

#include <algorithm>

#include "Platform/Core/Node.h"

namespace engine {
namespace {

std::vector<Ref<BoxCollider>> running;

// The direction must not be zero. At length 1, the result of Intersect is a distance in world
// units, comparable with `range`.
template <class Visit>
void ForEachHit(const Ray& ray, float range, LayerMask mask, const Visit& visit) {
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    for (const Ref<BoxCollider>& collider : running) {
        if (!collider || (mask & MaskOf(collider->layer)) == 0) {
            continue;
        }
        if (const auto distance = collider->Intersect(unit); distance && *distance <= range) {
            visit(RaycastHit{collider, collider->GetNode(), unit.origin + unit.direction * *distance, *distance});
        }
    }
}

} // namespace

// Narrows the stretch of the ray that lies between each pair of opposite sides. For a unit box at
// the origin and a ray from z = -5 along +Z, it enters at 4.5 and leaves at 5.5.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4& toWorld = GetNode().LocalToWorld();
    if (glm::determinant(toWorld) == 0) {
        return std::nullopt;
    }
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * glm::vec4(ray.origin, 1)) - center;
    // Not normalised, so that distances along the local ray equal those along the given one.
    const Vec3 direction(toLocal * glm::vec4(ray.direction, 0));
    const Vec3 half = glm::abs(size) / 2.f;

    float enter = -Physics::Unlimited;
    float leave = Physics::Unlimited;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the sides would divide by zero; it misses unless it starts between
        // them.
        if (direction[axis] != 0) {
            const float toLowSide = (-half[axis] - origin[axis]) / direction[axis];
            const float toHighSide = (half[axis] - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(toLowSide, toHighSide));
            leave = std::min(leave, std::max(toLowSide, toHighSide));
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    // A flat box has equal ends, so equality has to count.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::OnEnable() {
    running.emplace_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(running, this);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float range, LayerMask mask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, range, mask, [&](RaycastHit hit) {
        // At equal distances, the collider enabled first wins.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = std::move(hit);
        }
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float range, LayerMask mask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, range, mask, [&](RaycastHit hit) { hits.push_back(std::move(hit)); });
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    return hits;
}

} // namespace engine
