#pragma once

#include "Game/Scripts/Table/CardController/CardPile.h"

/// The opponent's hand. A card that arrives here is hidden; `OpponentFan` shows a back in its place.
class OpponentPile : public CardPile {
public:
    float moveDuration = 0.3f;
    Ease ease = Ease::Default;

    void Add(Card& card, int index = OnTop) override;

    /// Flies a listed card into its slot.
    Sequence UpdatePositions(Card& card, float delay, bool force, bool shadow);
    /// The same for a card of the deal, which stays on the stock until the sequence plays.
    Sequence Deal(Card& card, float delay, float duration, Ease dealEase, bool force);
};
