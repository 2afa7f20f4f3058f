/*
 * Colour, blending and rotation helpers on top of GLM. Angles go in and out in degrees, while the
 * work between is in radians. `Euler` and `EulerAngles` share one turning order and must change
 * together. The quaternion functions allow for `q` and `-q` being the same rotation.
 */
#include "Platform/Core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Hue counts in whole turns and wraps, so 1.25 equals 0.25. For hue 0 at full saturation
        // and value, the sectors 5, 3 and 1 give the channels 1, 0 and 0: red.
        const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    // A negative dot product means that the two lie on opposite halves of the sphere; flipping one
    // blends along the shorter way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand: about 0.001 at 1000, and never below 1e-12 near
    // zero.
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Applied to a vector, this turns about Z first, then X, then Y.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // Rounding may push the sine just past 1, where `asin` would give NaN.
    const float sinX = std::clamp(-axes[2].y, -1.0f, 1.0f);
    if (std::abs(sinX) > 0.999999f) {
        // Facing straight up or down, Y and Z turn about the same axis: Y takes the whole turn.
        return {std::copysign(90.0f, sinX), glm::degrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return glm::degrees(Vec3(std::asin(sinX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

float AngleBetween(Quat a, Quat b) {
    // The cosine of half the angle: 0.7071 gives 2 * 45 = 90 degrees. Without the sign the result
    // stays within 0 to 180.
    const float alignment = std::abs(glm::dot(a, b));
    return alignment > 0.999999f ? 0 : glm::degrees(2 * std::acos(alignment));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) {
        return NoRotation;
    }
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // With `up` along `forward` the cross product vanishes and cannot be normalised, so a fixed
    // side axis stands in.
    const Vec3 x = glm::dot(side, side) < 1e-12f ? Vec3(1, 0, 0) : glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

} // namespace engine
