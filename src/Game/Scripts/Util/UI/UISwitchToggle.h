#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Toggle.h"

/// The sliding-switch look of the `Toggle` on the same node. The parts are built in their off look; the handle's on
/// position is the mirror image of that.
class UISwitchToggle final : public Component {
public:
    Ref<Node> handleRectTransform;
    /// Without it the handle neither moves nor changes colour.
    Ref<Image> handleImage;
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Label> label;
    Color backgroundActiveColor = Color::Clear;
    Color handleActiveColor = Color::Clear;
    Color labelActiveColor = Color::Clear;
    Color iconActiveColor = Color::Clear;
    bool animateHandle = true;

    void OnSwitch(bool on);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> ShowAtEndOfFrame();
    void ShowAtOnce(bool placeHandle);
    void ForEachPart(bool on, const std::function<void(Graphic& part, Color color)>& paint) const;
    Vec2 HandlePosition(bool on) const { return on ? -_handlePosition : _handlePosition; }

    Ref<Toggle> _toggle;
    Color _backgroundDefaultColor;
    Color _handleDefaultColor;
    Color _labelDefaultColor;
    Color _iconDefaultColor;
    Vec2 _handlePosition{0};
    Sequence _change;
};
