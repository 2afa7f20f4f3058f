/*
 * Flies the card that ends a hand up, then down to its landing place, with effects on the way. The
 * card rides at the centre of a slot: the slot takes the moves, which leaves the card's own
 * rotation free for spin and shake. `MoveUpPosition` has to come first, since it chooses the card
 * that the other steps act on until `ClearCards` lets it go.
 */
#include "Game/Scripts/Table/CardController/CardKoAnimator.h"

#include "Game/Scripts/Util/BezierSpriteAnimator.h"
#include "Game/Scripts/Vibration/BrinVibration.h"

namespace {

/// The share of its rise in which a gin card spins.
constexpr float SpinShare = 0.8f;

} // namespace

Sequence CardKoAnimator::MoveUpPosition(Card* discardedCard, int cardNo, float duration, bool withEffects) {
    // A null card means that the opponent ended the hand, and `cardNo` is used only then.
    _discardedCard = discardedCard ? *discardedCard : OpponentCard();
    SetUp();
    if (!discardedCard) {
        // Comes after `SetUp`, which activates the node and would show a card again that `SetNo`
        // had hidden for want of a face.
        _discardedCard->SetNo(cardNo);
        return RaiseOpponentCard(duration);
    }
    if (!withEffects) {
        return UpdatePosition(duration, *upPos, moveUpwardsEaseKnock);
    }
    return UpdatePosition(duration, *upPos, moveUpwardsEase).Group(GinEffects(duration));
}

Card& CardKoAnimator::OpponentCard() {
    // One card serves every hand that the opponent ends: the pool's cards have no route to fly.
    if (!_opponentCard) {
        _opponentCard = Instantiate(oppKoCard, GetNode());
        const Node& made = _opponentCard->GetNode();
        // Taken once, before the first flight, because each flight changes the card's parent and
        // pose.
        _opponentStart = {made.LocalPosition(), made.LocalRotation(), made.LocalScale()};
    }
    Node& card = _opponentCard->GetNode();
    // The parent goes first, since the stored pose is relative to it.
    card.SetParent(GetNode());
    card.SetLocalPosition(_opponentStart.position)
        .SetLocalRotation(_opponentStart.rotation)
        .SetLocalScale(_opponentStart.scale);
    return *_opponentCard;
}

Sequence CardKoAnimator::RaiseOpponentCard(float duration) {
    const Sequence rise = Sequence::Create(this);
    auto* route = _discardedCard->GetNode().Get<BezierSpriteAnimator>();
    if (!route) {
        return rise;
    }
    route->animSettings.settings.duration = duration;
    return rise.Group(Tween::LocalRotation(slot, upPos->LocalRotation(), oppCardRotationSettings))
        .Group(route->AnimateAlongRoute())
        .ChainCallback([this] { CarryAt(*upPos); });
}

void CardKoAnimator::SetUp() {
    Card& card = *_discardedCard;
    // A card that was only just drawn is still on its way into the hand.
    card.StartMove({});
    Tween::StopAll(card.GetNode());

    card.GetNode().SetActive(true);
    card.SetSource(CardSource::Throw);
    card.SetSortingOrder(sortingOrderMultiplier);
    // The slot comes to the card, not the card to the slot, so the flight starts where the card
    // lies.
    CarryAt(card.GetNode());
}

void CardKoAnimator::CarryAt(const Node& pose) const {
    // A world scale is written as a local one, which gives the same size only while the slot's
    // parents are unscaled.
    slot->SetPosition(pose.Position()).SetRotation(pose.Rotation()).SetLocalScale(pose.WorldScale());
    if (_discardedCard) {
        Node& card = _discardedCard->GetNode();
        card.SetParent(*slot);
        card.SetLocalPosition(Vec3(0)).SetLocalRotation(NoRotation).SetLocalScale(1);
    }
}

// Local values of `target` are applied to the slot, so both need the same parent space. Without a
// card the sequence stays empty.
Sequence CardKoAnimator::UpdatePosition(float duration, const Node& target, const Easing& easing) {
    const Sequence move = UpdateRotation(duration, target, easing);
    if (_discardedCard) {
        // Also when the scales agree now: the fall is built before the rise has played.
        move.Group(Tween::LocalPosition(slot, target.LocalPosition(), {duration, easing}));
        move.Group(Tween::Scale(slot, target.LocalScale(), {duration, easing}));
    }
    return move;
}

Sequence CardKoAnimator::UpdateRotation(float duration, const Node& target, const Easing& easing) {
    const Sequence turn = Sequence::Create(this);
    return _discardedCard ? turn.Group(Tween::LocalRotation(slot, target.LocalRotation(), {duration, easing})) : turn;
}

Sequence CardKoAnimator::GinEffects(float duration) {
    const Sequence effects = Sequence::Create(this);
    // A rise without duration gets neither spin nor particles.
    if (duration > 0) {
        // In a rise of 1 second the card spins for 0.8 and holds its angle for the rest.
        effects.Group(CardRiseEffect(SpinShare * duration));
        effects.Group(knockOutParticles->PlayRiseParticles(bounceSettings.duration, _discardedCard->GetNode()));
    }
    return effects;
}

Sequence CardKoAnimator::CardRiseEffect(float duration) {
    Node& card = _discardedCard->GetNode();
    // A count of 2 adds 720 degrees. The tween runs over Euler numbers because as a quaternion the
    // end would equal the start, and nothing would turn.
    const Vec3 spun = card.LocalEuler() + Vec3(0, 360 * fullRotateCount, 0);
    return Sequence::Create(this).Group(Tween::LocalEuler(card, spun, {duration, cardRotationEase}));
}

Sequence CardKoAnimator::CardShakeEffect(float delay) {
    // Written into the shared settings before the tween is built from them; each call replaces the
    // delay of the last.
    shakeSettings.delay = delay;
    return Sequence::Create(this).Group(Tween::ShakeLocalRotation(_discardedCard->GetNode(), shakeSettings));
}

Sequence CardKoAnimator::MoveDownPosition(Vec3 endPosition, Quat endRotation, float duration) {
    // `downPos` is a movable marker. Its position and rotation come from the caller, while its own
    // scale stays and sets the size at landing.
    downPos->SetLocalPosition(endPosition).SetLocalRotation(endRotation);
    return UpdatePosition(duration, *downPos, moveDownwardsEase);
}

Sequence CardKoAnimator::AfterKnockOut(float duration, bool withEffects) {
    BrinVibration::Vibrate();
    return knockOutParticles->PlayHitEffects(duration, withEffects);
}

Task<> CardKoAnimator::ClearCards(bool /*force*/) {
    // The reference is emptied first, so a second call finds no card and does nothing.
    if (Card* card = std::exchange(_discardedCard, nullptr).Get()) {
        // The opponent's card was made here and does not come from the pool, so it must not be
        // returned there.
        if (card == _opponentCard.Get()) {
            // Kept for the next hand that the opponent ends, hidden where it waits.
            card->GetNode().SetParent(GetNode());
            // Stops its tweens and deactivates it; `OpponentCard` restores its start pose before
            // the next use.
            card->ResetCard();
        } else {
            cardPool->ReturnCard(*card);
        }
        knockOutParticles->Reset();
    }
    return {};
}
