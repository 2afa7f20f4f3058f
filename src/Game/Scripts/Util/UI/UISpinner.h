#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/Image.h"

/// Turns the image on the same node, and cycles its hue.
class UISpinner final : public Component {
public:
    bool rotation = true;
    /// Turns a second.
    float rotationSpeed = 1;
    Curve rotationAnimationCurve;
    bool rainbow = true;
    /// Cycles a second.
    float rainbowSpeed = 0.5f;
    float rainbowSaturation = 1;
    Curve rainbowAnimationCurve;
    /// Starts at a random phase.
    bool randomPeriod = true;

private:
    void OnStart() override;
    void OnFrame() override;
    float Phase(float speed) const;

    Ref<Image> _image;
    float _period = 0;
};
