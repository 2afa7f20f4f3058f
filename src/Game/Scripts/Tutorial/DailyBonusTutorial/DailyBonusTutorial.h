#pragma once

#include "Game/Scripts/Tutorial/GuideTutorial.h"

/// The guide points a new player at the time bonus. It opens with a button that leads to the bonus, and comes back
/// with a close button once that claim has been paid.
class DailyBonusTutorial final : public GuideTutorial {
public:
    Ref<Node> handOnHip;
    Ref<Node> handOK;
    Ref<Node> speechDialog2;
    Ref<Node> dailyBonusButton;
    Ref<Node> closeButton;

    /// The closing variant, shown while the tutorial is still open from its opening one.
    void OnOpenWithDailyBonusOnClose();
    /// Hides the tutorial, which stays open while the bonus dialog is shown in its place.
    void OnClickDailyBonusButton() { container->SetActive(false); }
    void SetDailyBonusButton(bool toggle) { dailyBonusButton->SetActive(toggle); }
    /// The opening pose, or the closing one; the guide blinks in both.
    void IdleAnimations(bool toggle);

private:
    void OnOpen() override;
    void OnClose() override;
};
