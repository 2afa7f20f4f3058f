#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace engine {

/// The perspective view of the world. It looks along its node's +Z, with the node's +Y up.
class Camera final : public Component {
public:
    /// The running camera that was enabled last, or null.
    static Camera* Main();

    Color background = Color::Black;
    /// On a screen taller than the design's, keep the design's width in view and gain height.
    bool holdHorizontalField = true;

    /// The vertical angle in degrees, on a screen of the design's shape.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// From the camera through a `Screen` point. The direction has length 1.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// The `Screen` point at which a point in front of the camera appears.
    Vec2 WorldToScreen(Vec3 world) const;
    /// Takes world points to (x, y, 0, w): w is the depth, and x and y over w are the `Screen` point.
    Mat4 Projection() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The distance at which a world unit covers one canvas unit.
    float FocalLength() const;

    float _fieldOfView = 60;
};

} // namespace engine
