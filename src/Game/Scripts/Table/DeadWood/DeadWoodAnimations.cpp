/*
 * Builds the sequences that show the joker, gin and undercut banners. Each call puts its nodes
 * into their starting pose at once, while the sequence is still being built, and the sequence
 * later brings them back to the pose found at the call. A banner must therefore play to its end
 * before the same one is built again, or the shifted pose is taken for the resting one. Gin and
 * undercut share one routine and differ only in nodes and curve.
 */
#include "Game/Scripts/Table/DeadWood/DeadWoodAnimations.h"

namespace {

constexpr Vec3 HatDrop{0, 2, 0};
constexpr Vec3 HatSwell{0.2f, 0.1f, 0};
constexpr Vec3 TextSwell{0.2f};
/// After its fall the hat rests for as long again, less this.
constexpr float HatRestCut = 0.25f;
constexpr float TextFadeDuration = 0.15f;
constexpr float JokerHold = 0.7f;

constexpr float BannerStartScale = 1.5f;
constexpr float BannerDuration = 1;

} // namespace

Sequence DeadWoodAnimations::JokerAnimation(const Node* orb) {
    Node& hat = jokerHat->GetNode();
    Node& text = jokerText->GetNode();
    const Vec3 hatPlace = hat.LocalPosition();
    const Vec3 textScale = text.LocalScale();
    if (orb) {
        jokerParent->SetPosition(orb->Position());
    }
    jokerParent->SetActive(false);
    // HatDrop has only a y part, so the tween of y alone brings the hat back to hatPlace.
    hat.SetLocalPosition(hatPlace + HatDrop);
    text.SetLocalScale(textScale + TextSwell).SetActive(false);
    jokerHat->SetAlpha(0);
    jokerText->SetAlpha(0);

    // If the fall takes 0.6 seconds, rest is 0.35, and the swell and the text begin at 0.95.
    const float rest = hatFallDuration - HatRestCut;
    return Sequence::Create(this)
        .ChainCallback([this] { jokerParent->SetActive(true); })
        .Group(Tween::Alpha(jokerHat, 1, {hatFallDuration}))
        .Group(Tween::LocalPositionY(hat, hatPlace.y, {hatFallDuration, hatFallCurve}))
        .ChainCallback([&text] { text.SetActive(true); })
        .Group(Tween::Scale(hat, hat.LocalScale() + HatSwell, {hatScaleDuration, hatScaleCurve, rest}))
        .Group(Tween::Scale(text, textScale, {textScaleDuration, textScaleCurve, rest}))
        .Group(Tween::Alpha(jokerText, 1, {.duration = TextFadeDuration, .delay = rest}))
        .Chain(Tween::Delay(this, JokerHold, [this] { jokerParent->SetActive(false); }));
}

Sequence DeadWoodAnimations::GinAnimation(float delay) {
    return Banner(ginParent, ginImage, ginParticleParent, ginImageScaleCurve, delay);
}

Sequence DeadWoodAnimations::UnderCutAnimation(float delay) {
    return Banner(underCutParent, underCutImage, underCutParticleParent, underCutImageScaleCurve, delay);
}

Sequence DeadWoodAnimations::Banner(Ref<Node> parent, Ref<Node> image, Ref<Node> particles, const Curve& scaleCurve,
                                    float delay) {
    const auto show = [=](bool shown) {
        parent->SetActive(shown);
        image->SetActive(shown);
        particles->SetActive(shown);
    };
    const Vec3 scale = image->LocalScale();
    image->SetLocalScale(scale * BannerStartScale);
    return Sequence::Create(this)
        .InsertCallback(delay, [=] { show(true); })
        .Group(Tween::Scale(image, 0, {BannerDuration, scaleCurve}))
        .ChainCallback([=] {
            show(false);
            // The tween leaves the image at scale 0. Without this the next call would read 0 as
            // the resting size, and the banner would stay invisible.
            image->SetLocalScale(scale);
        });
}
