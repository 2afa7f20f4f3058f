/*
 * Moves cards into their slots on the discard pile and gives them a lasting random tilt.
 * UpdatePositions lays a card in two steps, an approach that stops short and a slide to rest, and
 * records the sequence and its shadow so that KillSequence can end them. DealDiscard brings a card
 * over by way of a waypoint, or hands over to UpdatePositions when forced. Both look up the card's
 * slot and order, so the card has to be listed first.
 */
#include "Game/Scripts/Table/CardController/ThrowPile.h"

#include "Platform/Core/Random.h"

namespace {

// The approach covers this share of the way, and of the turn to the card's tilt; less the farther it comes from.
constexpr float ApproachShare = 0.9f;
constexpr float ApproachShareLostPerUnit = 0.001f;
constexpr float ApproachTurn = 0.3f;
constexpr float ApproachTurnLostPerUnit = 0.01f;

/// The up-card comes down this far along its way, and slides the rest.
constexpr float UpCardLandingShare = 0.8f;
constexpr Vec3 FaceDown{0, 180, 0};

} // namespace

void ThrowPile::Add(Card& card, int index) {
    CardPile::Add(card, index);
    card.SetSource(CardSource::Throw);
}

Sequence ThrowPile::UpdatePositions(Card& card, bool force, bool shadow) {
    Node& node = card.GetNode();
    Node& slot = SlotOf(card);
    const int order = OrderOf(card);
    if (node.Parent() != &slot) {
        // The slot is placed only when the card changes parent, so a card already in its slot does
        // not shift it. With an offset of 0.5 along x, the card at index 3 gets a slot at 1.5.
        slot.SetLocalPosition(offset * static_cast<float>(IndexOf(Cards, card)));
        node.SetParent(slot);
    }
    if (card.RandomRotationInThrow == NoRotation) {
        // NoRotation marks a card without a tilt. Once drawn, the tilt is kept, so laying the card
        // again ends at the same angle.
        card.RandomRotationInThrow = GetRandomRotationInSlot();
    }

    CardMove approach = Approach(card);
    approach.force = force;
    _updatePositionSequence = Sequence::Create(card).Group(UpdatePosition(card, approach));
    // The order changes only after the approach; until then the card is drawn with the one it had.
    _updatePositionSequence.ChainCallback([&card, order] { card.SetSortingOrder(order); });
    _updatePositionSequence.Chain(UpdatePosition(card, {.position = GetRandomPositionInSlot(),
                                                        .rotation = card.RandomRotationInThrow,
                                                        .ease = slideEase,
                                                        .duration = slideDuration,
                                                        .force = force,
                                                        .ignoreScale = true,
                                                        .ignoreConditions = true}));

    // Null when no shadow is wanted, so that KillSequence cannot return one lent for an earlier
    // card.
    _fakeShadow = shadow ? &shadowPool->GetShadow() : nullptr;
    if (_fakeShadow) {
        _fakeShadow->Follow(node, moveDuration, order, shadowPool, true);
    }
    return card.StartMove(_updatePositionSequence);
}

CardMove ThrowPile::Approach(const Card& card) const {
    const Node& node = card.GetNode();
    const float distance = glm::distance(node.Position(), SlotOf(card).Position());
    // From 10 units away, share is 0.89 and turn is 0.2: the card halts with 0.11 of its x and y
    // still to go and a fifth of its tilt. Beyond 30 units turn would be negative, so it is held
    // at 0.
    const float share = Clamp01(ApproachShare - ApproachShareLostPerUnit * distance);
    const float turn = Clamp01(ApproachTurn - ApproachTurnLostPerUnit * distance);
    return {.position = Vec3(Vec2(node.LocalPosition()) * (1 - share), 0),
            .rotation = Lerp(NoRotation, card.RandomRotationInThrow, turn),
            .ease = positionEase,
            .duration = moveDuration};
}

Sequence ThrowPile::DealDiscard(Card& card, const Node& slot, float duration, bool force) {
    if (force) {
        card.SetSortingOrder(OrderOf(card));
        return UpdatePositions(card, true, false);
    }
    Node& node = card.GetNode();
    Node& rest = SlotOf(card);
    // The card itself may still be waiting to be shuffled in; its slot in the stock is where it will start.
    const Vec3 start = rest.InverseTransformPoint(node.Parent()->Position());
    const auto leg = [&card](Vec3 position, Quat rotation, float seconds) {
        return UpdatePosition(card, {.position = position,
                                     .rotation = rotation,
                                     .ease = Ease::Linear,
                                     .duration = seconds,
                                     .ignoreConditions = true});
    };
    // With a duration of 0.4 and the default slide, this takes 0.9 seconds: 0.2 to the waypoint,
    // 0.2 to a point a fifth of the way back towards start, and 0.5 to rest.
    return Sequence::Create(this)
        .ChainCallback([&node, &rest] {
            node.SetParent(rest);
            node.SetLocalEuler(FaceDown);
        })
        .Group(leg(slot.LocalPosition(), slot.LocalRotation(), duration / 2))
        .Chain(leg(start * (1 - UpCardLandingShare), NoRotation, duration / 2))
        .Chain(leg(Vec3(0), NoRotation, slideDuration))
        .ChainCallback([&card, order = OrderOf(card)] { card.SetSortingOrder(order); });
}

void ThrowPile::LockLastCard() {
    if (!Cards.empty()) {
        Cards.back()->SetBlocked(true);
    }
}

void ThrowPile::KillSequence() {
    // Once the sequence has ended, its shadow is left alone.
    if (!_updatePositionSequence.IsAlive()) {
        return;
    }
    _updatePositionSequence.Stop();
    if (_fakeShadow) {
        shadowPool->ReturnShadow(*_fakeShadow);
    }
}

Quat ThrowPile::GetRandomRotationInSlot() {
    return Euler({0, 0, Random::Range(-RandomRotationMagnitude, RandomRotationMagnitude)});
}

Vec3 ThrowPile::GetRandomPositionInSlot() {
    return {Random::Range(-RandomPositionMagnitude, RandomPositionMagnitude), 0,
            Random::Range(-RandomPositionMagnitude, RandomPositionMagnitude)};
}
