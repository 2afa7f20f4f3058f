#pragma once

#include "Game/Scripts/Table/CardController/CardPile.h"

class CardLayer;

/// The stock: face-down cards, each a step above the last and slightly twisted. It reports its size to the layer.
class DeckPile : public CardPile {
public:
    Ref<CardLayer> cardLayer;
    /// From one slot to the next.
    Vec3 offset{0};

    // How the stock jumps at a knock-out.
    float jumpDuration = 0;
    float fallDuration = 0;
    float jumpHeightMin = 0;
    float jumpHeightMax = 0;
    Ease jumpPositionEase = Ease::Default;
    Ease fallPositionEase = Ease::Default;
    Ease jumpRotationEase = Ease::Default;
    Ease fallRotationEase = Ease::Default;
    int numberOfCardsToAnimate = 0;
    std::vector<Ref<Node>> fallSlots;

    void Add(Card& card, int index = OnTop) override;
    void RemoveCard(Card& card, bool get) override;

    /// Groups into `sequence` the flight of a listed card into its slot.
    Sequence Shuffle(const Sequence& sequence, Card& card, float delay, float duration, Ease ease, bool force);
    /// Adds cards on top or takes them from the bottom until the stock holds `count`, all lying in place.
    void SyncDeckCountToServer(int count);
    /// Throws a few cards up and scatters them over the fall slots, where they stay listed. The others vanish.
    Sequence DeckJump();

private:
    Sequence Jump(Card& card, float height);
    void ReportCount() const;
};
