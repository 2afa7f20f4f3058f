#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/Button.h"

class Locale;

/// The piggy bank's button on the table, with one face for each thing it can say.
class PiggyButton : public Component {
public:
    /// Two variables: hands played and hands needed.
    Ref<Locale> buttonProgressLabel;
    Ref<Node> buttonProgress;
    Ref<Node> buttonClaim;
    Ref<Node> buttonTitle;
    Ref<Node> buttonClaiming;
    Ref<Button> button;

    void Refresh(bool isClaimable, bool progress, bool title, int playedHand, int goalHand, bool claiming);
    void SetProgress(int playedHand, int goalHand, bool active);
    /// A claimable face draws the eye with a punch.
    void SetClaimable(bool active);
    void SetTitle(bool active) { buttonTitle->SetActive(active); }
    void SetClaiming(bool active) { buttonClaiming->SetActive(active); }
    Sequence ClaimableButtonAnimation();
    Sequence ClaimingButtonAnimation();

private:
    Sequence Punch(const ShakeSettings& settings);

    Sequence _punch;
};
