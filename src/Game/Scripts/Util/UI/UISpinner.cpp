/*
 * Recomputes angle and hue from the clock every frame, so no error builds up over time.
 */
#include "Game/Scripts/Util/UI/UISpinner.h"

#include <cmath>

#include "Platform/Core/Random.h"

void UISpinner::OnStart() {
    _image = GetNode().Get<Image>();
    _period = randomPeriod ? Random::Value() : 0;
}

void UISpinner::OnFrame() {
    if (rotation) {
        GetNode().SetLocalEuler({0, 0, -360 * rotationAnimationCurve.Evaluate(Phase(rotationSpeed))});
    }
    if (rainbow) {
        _image->SetTint(Color::FromHsv(rainbowAnimationCurve.Evaluate(Phase(rainbowSpeed)), rainbowSaturation, 1));
    }
}

float UISpinner::Phase(float speed) const {
    // Both effects share the offset: speed 0.5 at time 3 with offset 0.25 gives 1.75, so phase
    // 0.75.
    return static_cast<float>(std::fmod(speed * Time::Now() + _period, 1.0));
}
