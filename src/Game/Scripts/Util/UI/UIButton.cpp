/*
 * Shrinks and tints a button while it is pressed and plays a sound when it is clicked. `_pressed`
 * pairs a press with one release, whether that comes from the pointer or from `OnDisable`.
 */
#include "Game/Scripts/Util/UI/UIButton.h"

#include <stdexcept>

#include "Corvane/Managers/AudioManager.h"

void UIButton::OnStart() {
    _originalScale = GetNode().LocalScale();
    _button = GetNode().Get<Button>();
    if (!_button) {
        throw std::logic_error("Button not found!");
    }
}

void UIButton::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) {
        _pressed = true;
        Animate(toScale, defaultColor, pressedColor);
    }
}

/// A button that was locked or hidden under the finger must still come back up.
void UIButton::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_pressed, false)) {
        Animate(1, pressedColor, defaultColor);
    }
}

void UIButton::OnDisable() {
    OnPointerUp({});
}

void UIButton::OnPointerClick(const PointerEvent&) {
    // Looked up at the first click and then kept.
    if (!clickSoundSFX) {
        clickSoundSFX = &AudioManager::Sounds().buttonClick;
    }
    if (IsInteractable() && !isSlient) {
        AudioManager::PlaySoundEffect(clickSoundSFX, 0);
    }
}

void UIButton::Animate(float scale, Color from, Color to) {
    // Goes by `toScale` and not `scale`, as the release passes 1 and still has to undo the press.
    if (!Approximately(toScale, 1)) {
        Tween::Scale(GetNode(), _originalScale * scale, {toDuration});
    }
    Tween::Tint(label, to, {toDuration}).From(from);
    Tween::Tint(icon, to, {toDuration}).From(from);
}
