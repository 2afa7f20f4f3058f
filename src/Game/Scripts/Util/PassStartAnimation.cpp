/*
 * Plays three tweens side by side on a label: letter spacing, height and opacity. `Play` first
 * undoes what an earlier run left behind, the hidden node and the faded tint. The node must have a
 * `Label`.
 */
#include "Game/Scripts/Util/PassStartAnimation.h"

#include "Platform/UI/Label.h"

void PassStartAnimation::Play() {
    Node& node = GetNode();
    const Ref<Label> label = node.Get<Label>();
    node.SetActive(true);
    SetSpacing(spacingStart);
    label->SetTint(Color::White);

    Tween::Value(this, 0, spacingMultiplier, {spacingDuration, spacingEase, spacingDelay},
                 [this](double spacing) { SetSpacing(spacing); });
    Tween::AnchoredPositionY(node, moveEnd, {moveDuration, moveEase, moveDelay}).From(moveStart);
    // The fade alone decides when the node is hidden, so a longer move or spacing tween ends
    // unseen.
    Tween::Alpha(label, 0, {alphaDuration, alphaEase, alphaDelay}).From(1).OnComplete([&node] {
        node.SetActive(false);
    });
}

void PassStartAnimation::SetSpacing(double spacing) {
    Label& label = *GetNode().Get<Label>();
    TextStyle style = label.Style();
    style.characterSpacing = static_cast<float>(spacing);
    label.SetStyle(style);
}
