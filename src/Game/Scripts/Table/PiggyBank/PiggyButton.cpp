/*
 * Switches the faces of the button on or off and gives it a scale punch when there is something to
 * claim. The two animations differ just in their settings and share one sequence, so a new punch
 * replaces the one before it.
 */
#include "Game/Scripts/Table/PiggyBank/PiggyButton.h"

#include "Game/Scripts/Util/Locale.h"

namespace {

const ShakeSettings ClaimablePunch{.strength = Vec3(0.5f), .duration = 0.5f, .frequency = 1};
const ShakeSettings ClaimingPunch{
    .strength = Vec3(1.2f), .duration = 0.2f, .frequency = 1, .easeBetweenShakes = Ease::InBounce};

} // namespace

void PiggyButton::Refresh(bool isClaimable, bool progress, bool title, int playedHand, int goalHand, bool claiming) {
    SetProgress(playedHand, goalHand, progress);
    SetTitle(title);
    SetClaimable(isClaimable);
    SetClaiming(claiming);
}

void PiggyButton::SetProgress(int playedHand, int goalHand, bool active) {
    buttonProgress->SetActive(active);
    if (active) {
        buttonProgressLabel->SetValues({playedHand, goalHand});
    }
}

// Each call with `active` set punches again, also when the face was showing already, so refreshing
// often makes the button bounce often.
void PiggyButton::SetClaimable(bool active) {
    buttonClaim->SetActive(active);
    if (active) {
        ClaimableButtonAnimation();
    }
}

Sequence PiggyButton::ClaimableButtonAnimation() {
    return Punch(ClaimablePunch);
}

// Switching the claiming face on does not start this punch; the caller plays it and can wait on
// the sequence returned.
Sequence PiggyButton::ClaimingButtonAnimation() {
    return Punch(ClaimingPunch);
}

Sequence PiggyButton::Punch(const ShakeSettings& settings) {
    // A punch that is cut short would leave the button at its swollen size.
    _punch.Complete();
    Node& node = button->GetNode();
    _punch = Sequence::Create(node).Chain(Tween::PunchScale(node, settings));
    return _punch;
}
