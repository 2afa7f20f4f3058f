#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {
class Image;
}

/// Flies its node along a Bezier curve of any degree, optionally turning it and stepping through frames.
class BezierSpriteAnimator : public Component {
public:
    enum class RotationMode {
        None,
        /// The node's right follows the curve.
        Euler,
        /// The node's up follows the curve.
        LookAt,
        /// One of those two, drawn once.
        Random,
    };

    std::vector<Sprite> frames;
    float frameRate = 10;
    /// Shows the frames.
    Ref<Image> spriteRenderer;
    /// Read where they are at every step.
    std::vector<Ref<Node>> controlPoints;
    /// Drives the curve's parameter.
    TweenRange<float> animSettings{0, 1, {1}};
    RotationMode rotationMode = RotationMode::None;
    bool hideAfterComplete = false;
    bool updateFrame = true;

    Tween AnimateAlongRoute();
    void Interpolate(float progress);
    /// Advances by one frame at most.
    void UpdateFrame();
    /// Evenly spread points of the route, for whoever wants to look at it.
    std::vector<Vec3> PreviewPoints() const;

    static Vec3 CalculateBezierPoint(std::span<const Ref<Node>> points, float t);
    /// Of length 1, or 0 where the curve stands still.
    static Vec3 CalculateBezierTangent(std::span<const Ref<Node>> points, float t);
    static int64_t BinomialCoefficient(int n, int k);

private:
    void TurnAlong(Vec3 tangent);

    float _timer = 0;
    size_t _currentFrame = 0;
};
