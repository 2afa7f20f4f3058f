#pragma once

#include "Game/Scripts/Table/CardController/CardPile.h"

/// The discard pile: face-up cards, each a little askew.
class ThrowPile : public CardPile {
public:
    static constexpr float RandomPositionMagnitude = 0.1f;
    static constexpr float RandomRotationMagnitude = 20;

    /// A discard first approaches the pile, then slides to rest.
    float moveDuration = 0.2f;
    float slideDuration = 0.5f;
    Curve positionEase;
    Ease slideEase = Ease::Default;
    /// From one slot to the next.
    Vec3 offset{0};

    void Add(Card& card, int index = OnTop) override;

    /// Lays a listed card into its slot.
    Sequence UpdatePositions(Card& card, bool force, bool shadow);
    /// Turns a listed card over from the stock. `slot` is the waypoint: its local pose counts from the card's slot.
    Sequence DealDiscard(Card& card, const Node& slot, float duration, bool force);

    /// The pile must not be empty.
    Node& GetTopCard() const { return Cards.at(Cards.size() - 1)->GetNode(); }
    /// Blocks the top card, if there is one.
    void LockLastCard();
    /// Stops the card that is being laid, and takes its shadow away.
    void KillSequence();

    static Quat GetRandomRotationInSlot();
    static Vec3 GetRandomPositionInSlot();

private:
    CardMove Approach(const Card& card) const;

    Sequence _updatePositionSequence;
    Ref<FakeShadow> _fakeShadow;
};
