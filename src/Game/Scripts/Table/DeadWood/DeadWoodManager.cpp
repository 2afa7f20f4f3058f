/*
 * Builds the animated tally at the end of a round, from the two deadwood values to the points that
 * reach the winner's seat. Play calls one step after another, and each step returns a sequence
 * that is grouped into the tally with a delay measured from the length built so far. The steps
 * also pass numbers on through members: the values after the joker, the merged value and the value
 * with the bonus. These are worked out while the tally is built, before anything is seen, so the
 * order of the calls matters.
 */
#include "Game/Scripts/Table/DeadWood/DeadWoodManager.h"

#include <algorithm>

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"

namespace {

constexpr float BounceScale = 1.2f;
constexpr float SwellDuration = 0.2f;
constexpr float SettleDuration = 0.4f;

constexpr float OpponentOrbDelay = 0.1f;
constexpr float JokerDelay = 0.2f;

// Leads count back from the end of what has been built so far.
constexpr float DoublingLead = 0.3f;
constexpr float BannerLead = 0.2f;
constexpr float ArrivalLead = 0.3f;
constexpr float ShrinkLead = 0.35f;
constexpr float VanishLead = 0.25f;

constexpr float ShrunkScale = 0.8f;
constexpr float ShrinkDuration = 0.1f;
/// Bends the result's route towards the player's seat.
constexpr float PlayerRouteBend = 4;

} // namespace

// The callbacks of an orb hold a pointer to it, so the orb must stay in place until its sequences
// have ended.
Sequence DeadWoodManager::Orb::Open(float delay, bool withBounceEffect) const {
    const Sequence opening = Sequence::Create(orbObject).InsertCallback(delay, [this] { PlaceAtStart(true); });
    return withBounceEffect ? opening.Chain(BounceEffect(0)) : opening;
}

Sequence DeadWoodManager::Orb::Return(float delay) const {
    return Sequence::Create(orbObject).InsertCallback(delay, [this] {
        PlaceAtStart(false);
        // Bounces and the shrinking at the winner's seat change the scale; it is put back here so
        // that the next opening starts at full size.
        orbObject->SetLocalScale(_initialScale);
        orbValueLabel->GetNode().SetLocalScale(1);
    });
}

void DeadWoodManager::Orb::PlaceAtStart(bool shown) const {
    orbObject->SetPosition(animator->controlPoints.at(0)->Position()).SetActive(shown);
}

Sequence DeadWoodManager::Orb::UpdateValue(int value, float delay) const {
    return Sequence::Create(orbObject).InsertCallback(
        delay, [this, value] { orbValueLabel->SetLiteral(std::to_string(value)); });
}

Sequence DeadWoodManager::Orb::BounceEffect(float delay) const {
    // Ends at the initial scale, 0.6 seconds after the delay: 0.2 to swell and 0.4 to settle.
    return Sequence::Create(orbObject)
        .Insert(delay, Tween::Scale(orbObject, _initialScale * BounceScale, {SwellDuration, Ease::Linear}))
        .Chain(Tween::Scale(orbObject, _initialScale, {SettleDuration, Ease::OutBounce}));
}

Tween DeadWoodManager::Orb::Move(float startDelay) const {
    // The delay is stored in the animator and stays there. A startDelay of 0 keeps the stored one,
    // so it does not mean an immediate start.
    if (startDelay > 0) {
        animator->animSettings.settings.delay = startDelay;
    }
    return animator->AnimateAlongRoute();
}

Sequence DeadWoodManager::Play(int myDeadWoodScore, int oppDeadWoodScore, int winnerIndex, int finisherIndex,
                               bool finishWithJoker, FinishingType finishingType) {
    const bool isGin = finishingType == FinishingType::Gin;
    const bool isUnderCut = finishingType == FinishingType::Undercut;
    const Sequence tally = _deadWoodSequence = Sequence::Create(this);
    tally.Group(OpenOrbs(myDeadWoodScore, oppDeadWoodScore));
    tally.Group(JokerCheck(myDeadWoodScore, oppDeadWoodScore, finishWithJoker, finisherIndex));
    // Needs the values that JokerCheck has just stored. If player 0 finishes with a joker at 10
    // against 25, the 25 becomes 50 and the merged value is 40.
    _mergedValue = std::abs(_afterJokerMyValue - _afterJokerOppValue);
    tally.Group(MergeMineAndOpp(_mergedValue, winnerIndex, tally.Duration()));
    // The banner overlaps the end of the merge: if the tally is 3 seconds long so far, it starts
    // at 2.8.
    tally.Group(GinCheck(_mergedValue, isGin, tally.Duration() - BannerLead));
    tally.Group(UnderCutCheck(_mergedValue, isUnderCut, tally.Duration() - BannerLead));
    tally.Group(MoveToWinnerSeat(isGin, isUnderCut, winnerIndex, tally.Duration()));
    return tally.Chain(Reset());
}

Sequence DeadWoodManager::OpenOrbs(int myValue, int oppValue) {
    return Sequence::Create(this)
        .Group(orbs[PlayerOrb].Open(0, true))
        .Group(orbs[PlayerOrb].UpdateValue(myValue, 0))
        .Group(orbs[OpponentOrb].Open(OpponentOrbDelay, true))
        .Group(orbs[OpponentOrb].UpdateValue(oppValue, 0));
}

Sequence DeadWoodManager::JokerCheck(int myValue, int oppValue, bool finishWithJoker, int finisherIndex) {
    _afterJokerMyValue = myValue;
    _afterJokerOppValue = oppValue;
    const Sequence joker = Sequence::Create(this);
    if (!finishWithJoker) {
        return joker;
    }
    // The finisher's rival has the deadwood doubled. The reference writes straight to the member
    // that Play reads next.
    int& doubled = finisherIndex == 0 ? _afterJokerOppValue : _afterJokerMyValue;
    doubled *= 2;
    const Orb& orb = OrbOf(1 - finisherIndex);
    joker.Insert(JokerDelay, deadWoodAnimations->JokerAnimation(orb.orbObject.Get()));
    // The label changes 0.3 seconds before the banner's end, but never before the banner starts.
    // The banner has to be inserted first, as its length is read here.
    return joker.Insert(0, orb.UpdateValue(doubled, std::max(JokerDelay, joker.Duration() - DoublingLead)));
}

Sequence DeadWoodManager::MergeMineAndOpp(int mergedValue, int winnerIndex, float startDelay) {
    const Sequence merge = Sequence::Create(this);
    merge.Group(orbs[PlayerOrb].Move(startDelay));
    merge.Group(orbs[OpponentOrb].Move(startDelay));
    // Taken before the effects are added, since the bounce would lengthen the sequence and shift
    // the moment of arrival. At that moment the loser's orb vanishes and the winner's shows the
    // difference.
    const float arrival = merge.Duration();
    return merge.Group(PlayMergeSoundFx(arrival))
        .Group(OrbOf(winnerIndex).BounceEffect(arrival))
        .Group(OrbOf(winnerIndex).UpdateValue(mergedValue, arrival))
        .Group(OrbOf(1 - winnerIndex).Return(arrival));
}

Sequence DeadWoodManager::GinCheck(int mergedValue, bool isGin, float delay) {
    if (!isGin) {
        return Sequence::Create(this);
    }
    return AddBonus(deadWoodAnimations->GinAnimation(delay), orbs[GinOrb], mergedValue);
}

Sequence DeadWoodManager::UnderCutCheck(int mergedValue, bool isUnderCut, float delay) {
    if (!isUnderCut) {
        return Sequence::Create(this);
    }
    Log::Info("Undercut by {}", mergedValue);
    return AddBonus(deadWoodAnimations->UnderCutAnimation(delay), orbs[UnderCutOrb], mergedValue);
}

Sequence DeadWoodManager::AddBonus(const Sequence& banner, const Orb& orb, int mergedValue) {
    // MoveToWinnerSeat reads this later. At most one of the two bonus steps gets here in a tally,
    // because the finishing type has a single value.
    _ginOrUnderCutAfterValue = mergedValue + Bonus;
    const Sequence bonus = Sequence::Create(this).Group(banner);
    const float opening = bonus.Duration();
    // The label is set to the bonus at 0, while the orb is still hidden; the orb appears when the
    // banner is over and sets off at the same time.
    bonus.Group(orb.Open(opening, true)).Group(orb.UpdateValue(Bonus, 0)).Group(orb.Move(opening));
    const float arrival = bonus.Duration() - ArrivalLead;
    return bonus.Group(PlayMergeSoundFx(arrival))
        .Group(orb.UpdateValue(_ginOrUnderCutAfterValue, arrival))
        .Group(orbs[PlayerOrb].Return(arrival))
        .Group(orbs[OpponentOrb].Return(arrival))
        .Group(orb.BounceEffect(arrival));
}

Sequence DeadWoodManager::MoveToWinnerSeat(bool isGin, bool isUnderCut, int winnerIndex, float delay) {
    const ResultStyle plainStyle = winnerIndex == 0 ? PlayerWins : OpponentWins;
    // Runs while the tally is being built, ahead of Move, so that the result orb has its target
    // before its animation is made.
    AimResultOrb(winnerIndex, isGin ? GinStyle : isUnderCut ? UnderCutStyle : plainStyle);
    ScoreOf(1 - winnerIndex).UpdateScore(true, 0);

    const Sequence award = Sequence::Create(this);
    for (const OrbIndex spent : {GinOrb, UnderCutOrb, PlayerOrb, OpponentOrb}) {
        // Orbs that were not used in this tally are returned too, which merely resets them, so no
        // case needs telling apart.
        award.Group(orbs[spent].Return(delay));
    }
    const Orb& result = orbs[ResultOrb];
    // The bonus total may date from an earlier tally, so it counts only when this one had a gin or
    // an undercut.
    const int points = isGin || isUnderCut ? _ginOrUnderCutAfterValue : _mergedValue;
    award.Group(result.Open(delay, true)).Group(result.UpdateValue(points, 0)).Group(result.Move(delay));

    // If end is 3, the orb shrinks from 2.65 to 2.75, sound and score follow at 2.7, and the orb
    // vanishes at 2.75, just as it has finished shrinking.
    const float end = award.Duration();
    const Vec3 shrunk = result.orbObject->LocalScale() * ShrunkScale;
    return award.Group(Tween::Scale(result.orbObject, shrunk, {ShrinkDuration, Ease::Linear, end - ShrinkLead}))
        .Group(PlayMergeSoundFx(end - ArrivalLead))
        .Group(ScoreOf(winnerIndex).UpdateScore(false, end - ArrivalLead))
        .Group(result.Return(end - VanishLead));
}

void DeadWoodManager::AimResultOrb(int winnerIndex, size_t style) const {
    const Orb& result = orbs[ResultOrb];
    auto& route = result.animator->controlPoints;
    // The checked access also covers route[1] below: a route with fewer than three points throws
    // here.
    route.at(2) = ScoreOf(winnerIndex).deadWoodMergeTargetTransform;
    // The control point keeps its z between tallies, so it is set for the opponent as well, to
    // undo the bend of an earlier player win.
    route[1]->SetLocalPosition({Vec2(route[1]->LocalPosition()), winnerIndex == 0 ? PlayerRouteBend : 0});
    for (size_t i = 0; i < result.orbTypes.size(); ++i) {
        result.orbTypes[i]->SetActive(i == style);
    }
}

Sequence DeadWoodManager::Reset() {
    const Sequence reset = Sequence::Create(this);
    for (const Orb& orb : orbs) {
        reset.Group(orb.Return(0));
    }
    return reset;
}

Sequence DeadWoodManager::PlayMergeSoundFx(float delay) {
    // The callback fires at the start and leaves the waiting to the audio call, so the sound does
    // not lengthen the sequence it joins.
    return Sequence::Create(this).ChainCallback(
        [delay] { AudioManager::PlaySoundEffect(AudioManager::Sounds().deadWoodMerge, delay); });
}

SeatScore& DeadWoodManager::ScoreOf(int seat) const {
    // A negative seat turns into a huge index, which at() rejects by throwing.
    return *seatScores.at(static_cast<size_t>(seat));
}
