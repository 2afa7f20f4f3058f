#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Red, green, blue and straight alpha, each 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color White;
    static const Color Black;
    static const Color Clear;
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    constexpr bool operator==(const Insets&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// Blends do not clamp `t`, so that eases can overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
/// The normalised linear blend, the short way round.
Quat Lerp(Quat from, Quat to, float t);

/// Equal to within the rounding of a few float operations.
bool Approximately(float a, float b);

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
/// The inverse of `Euler`: x within ±90, y and z within ±180.
Vec3 EulerAngles(Quat rotation);
/// The smallest turn that takes one rotation to the other.
float AngleBetween(Quat a, Quat b);
/// The rotation that turns +Z to `forward`, with +Y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

} // namespace engine
