#pragma once

#include <memory>

#include "Platform/Core/Curve.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Default = OutQuad,
};
// clang-format on

/// A standard ease or a curve over 0 to 1. A tween along a curve ends at the curve's last value, not at its target.
class Easing {
public:
    Easing(Ease ease = Ease::Default) : _ease(ease) {}
    Easing(const Curve& curve) : _curve(std::make_shared<Curve>(curve)) {}

    float Evaluate(float t) const;

private:
    Ease _ease = Ease::Linear;
    std::shared_ptr<const Curve> _curve;
};

} // namespace engine
