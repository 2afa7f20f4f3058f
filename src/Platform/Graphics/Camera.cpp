/*
 * Converts between world and screen points through a pinhole lens, whose focal length is worked
 * out anew on each call. Cameras enter a shared list when enabled and leave it when disabled, so
 * the last entry is the main one.
 */
#include "Platform/Graphics/Camera.h"

#include <algorithm>
#include <vector>

#include "Platform/Core/Node.h"
#include "Platform/Graphics/Screen.h"

namespace engine {
namespace {

constexpr float NarrowestField = 1;
constexpr float WidestField = 179;
constexpr float NearestDepth = 0.001f;

std::vector<Ref<Camera>> running;

} // namespace

Camera* Camera::Main() {
    return running.empty() ? nullptr : running.back().Get();
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    return {GetNode().Position(), GetNode().TransformDirection(glm::normalize(Vec3(screenPoint, FocalLength())))};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const glm::vec4 projected = Projection() * glm::vec4(world, 1);
    // Clamping the depth avoids a division by zero for points level with the camera or behind it.
    return Vec2(projected) / std::max(projected.w, NearestDepth);
}

Mat4 Camera::Projection() const {
    Mat4 lens(0);
    lens[0].x = FocalLength();
    lens[1].y = FocalLength();
    lens[2].w = 1;
    // The inverse of the node's rotation and position; its scale plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
    return lens * view;
}

void Camera::OnEnable() {
    running.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(running, this);
}

float Camera::FocalLength() const {
    const float height = holdHorizontalField ? Screen::DesignSize.y : Screen::Size().y;
    // For 60 degrees and a height of 1080 this is 540 / tan(30°), about 935.
    return height / 2 / std::tan(glm::radians(std::clamp(_fieldOfView, NarrowestField, WidestField)) / 2);
}

} // namespace engine
