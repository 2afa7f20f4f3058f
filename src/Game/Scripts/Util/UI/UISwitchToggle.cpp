/*
 * Paints a toggle's parts in their on or off look, at once or through a short tween. OnCreate
 * records the look the parts were built with, so it has to run before anything is painted. After
 * that, OnEnable snaps to the current state and OnSwitch animates each change, both through
 * ForEachPart. All tweens live in one sequence, which is stopped before a new look is applied.
 */
#include "Game/Scripts/Util/UI/UISwitchToggle.h"

namespace {

constexpr float SwitchDuration = 0.2f;

Color TintOf(const Ref<Graphic>& part) {
    return part ? part->Tint() : Color::Clear;
}

/// Colours that a tween has left a rounding error away from their target count as the same.
bool Differ(Color a, Color b) {
    // Compared with a squared distance, so this means 0.00001 in colour space.
    constexpr float SameColour = 1e-10f;
    const glm::vec4 difference(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a);
    return glm::dot(difference, difference) >= SameColour;
}

} // namespace

void UISwitchToggle::OnCreate() {
    _toggle = GetNode().Get<Toggle>();
    if (handleImage) {
        // HandlePosition negates both coordinates: a handle built at (-20, 0) goes to (20, 0) when
        // on.
        _handlePosition = handleRectTransform->AnchoredPosition();
    }
    _backgroundDefaultColor = backgroundImage->Tint();
    _handleDefaultColor = TintOf(handleImage);
    _labelDefaultColor = TintOf(label);
    _iconDefaultColor = TintOf(iconImage);
    ShowAtEndOfFrame().Forget();
}

Task<> UISwitchToggle::ShowAtEndOfFrame() {
    co_await EndOfFrame();
    // Places the handle even when animateHandle is off, which OnEnable and OnSwitch do not.
    ShowAtOnce(true);
}

void UISwitchToggle::OnEnable() {
    // The toggle may have been set while it was out of sight.
    ShowAtOnce(animateHandle);
    _toggle->onShownChanged.Add(this, &UISwitchToggle::OnSwitch);
}

void UISwitchToggle::OnDisable() {
    _toggle->onShownChanged.Remove(this);
}

void UISwitchToggle::ShowAtOnce(bool placeHandle) {
    _change.Stop();
    if (handleImage && placeHandle) {
        handleRectTransform->SetAnchoredPosition(HandlePosition(_toggle->IsOn()));
    }
    ForEachPart(_toggle->IsOn(), [](Graphic& part, Color color) { part.SetTint(color); });
}

void UISwitchToggle::OnSwitch(bool on) {
    // Otherwise the earlier tweens would go on pulling the same parts towards the old state.
    _change.Stop();
    _change = Sequence::Create(this);
    if (animateHandle && handleImage) {
        _change.Group(
            Tween::AnchoredPosition(handleRectTransform, HandlePosition(on), {SwitchDuration, Ease::InOutBack}));
    }
    ForEachPart(on, [this](Graphic& part, Color color) {
        // Compares with the present tint, so a switch reversed halfway fades back from where it
        // stands.
        if (Differ(part.Tint(), color)) {
            _change.Group(Tween::Tint(part, color, {SwitchDuration}));
        }
    });
}

void UISwitchToggle::ForEachPart(bool on, const std::function<void(Graphic&, Color)>& paint) const {
    if (Differ(backgroundActiveColor, _backgroundDefaultColor)) {
        paint(*backgroundImage, on ? backgroundActiveColor : _backgroundDefaultColor);
    }
    if (handleImage) {
        paint(*handleImage, on ? handleActiveColor : _handleDefaultColor);
    }
    if (label) {
        paint(*label, on ? labelActiveColor : _labelDefaultColor);
    }
    if (iconImage) {
        paint(*iconImage, on ? iconActiveColor : _iconDefaultColor);
    }
}
