#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

struct SFXClip;

/// Press feedback and the click sound for the `Button` on the same node.
class UIButton final : public Component, public PressHandler, public ClickHandler {
public:
    /// Relative to the node's scale at the start.
    float toScale = 0.9f;
    float toDuration = 0.1f;
    /// The sound table's button click when none is set.
    SFXClip* clickSoundSFX = nullptr;
    /// Optional: these two change between the colours below.
    Ref<Label> label;
    Ref<Image> icon;
    Color defaultColor = Color::Clear;
    Color pressedColor = Color::Clear;
    bool isSlient = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnDisable() override;
    bool IsInteractable() const { return _button && _button->Interactable(); }
    void Animate(float scale, Color from, Color to);

    Vec3 _originalScale{1};
    Ref<Button> _button;
    bool _pressed = false;
};
