#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/WorldGraphic.h"

/// The banners of the tally: joker finish, gin and undercut. Each hides itself at its end.
class DeadWoodAnimations : public Component {
public:
    Ref<Node> jokerParent;
    Ref<WorldGraphic> jokerHat;
    Ref<WorldGraphic> jokerText;
    float hatFallDuration = 0;
    float hatScaleDuration = 0;
    float textScaleDuration = 0;
    Curve hatFallCurve;
    /// It ends at 0, so that the hat keeps its size.
    Curve hatScaleCurve;
    Curve textScaleCurve;

    // The curves lead from one and a half times a banner's size, at 0, to nothing, at 1.
    Ref<Node> ginParent;
    Ref<Node> ginParticleParent;
    Ref<Node> ginImage;
    Curve ginImageScaleCurve;
    Curve ginBackGroundCurve;
    Ref<Node> underCutParent;
    Ref<Node> underCutParticleParent;
    Ref<Node> underCutImage;
    Curve underCutImageScaleCurve;

    /// A hat drops onto the orb, if one is given, and the text follows.
    Sequence JokerAnimation(const Node* orb);
    Sequence GinAnimation(float delay);
    Sequence UnderCutAnimation(float delay);

private:
    Sequence Banner(Ref<Node> parent, Ref<Node> image, Ref<Node> particles, const Curve& scaleCurve, float delay);
};
