#pragma once

#include "Game/Scripts/Table/CardController/Card.h"

/// Hands out the table's cards and takes them back, last in, first out. Free cards are its hidden children.
class CardPool : public Component {
public:
    Template<Card> cardPrefab;

    /// An active card at the pool's place, with its collider off.
    Card& GetCard();
    /// A card that is free already is ignored.
    void ReturnCard(Card& card);
    /// Destroys the free cards.
    void Clear();
    int Count() const { return static_cast<int>(_cards.size()); }

private:
    CardList _cards;
};
