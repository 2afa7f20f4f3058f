#pragma once

#include "Game/Prelude.h"

/// Shows the `Label` on its node once: its letters drift apart while it moves and fades away.
class PassStartAnimation : public Component {
public:
    float spacingStart = 0;
    /// The spacing at the end, in canvas units.
    int spacingMultiplier = 1;
    float spacingDuration = 1;
    float spacingDelay = 1;
    Ease spacingEase = Ease::Default;

    /// Anchored heights.
    float moveStart = 1;
    float moveEnd = 1;
    float moveDuration = 1;
    float moveDelay = 1;
    Ease moveEase = Ease::Default;

    float alphaDuration = 1;
    float alphaDelay = 1;
    Ease alphaEase = Ease::Default;

    void Play();

private:
    void SetSpacing(double spacing);
};
