/*
 * Free cards wait in a stack, and GetCard instantiates a new one only when it is empty.
 */
#include "Game/Scripts/Table/CardController/CardPool.h"

Card& CardPool::GetCard() {
    if (_cards.empty()) {
        _cards.emplace_back(Instantiate(cardPrefab, GetNode()));
    }
    Card& card = *_cards.back();
    _cards.pop_back();
    card.GetNode().SetActive(true);
    card.SetCanCollide(false);
    return card;
}

void CardPool::ReturnCard(Card& card) {
    // Listed twice, a card could be handed out to two owners.
    if (IndexOf(_cards, card) >= 0) {
        return;
    }
    card.GetNode().SetParent(GetNode());
    _cards.emplace_back(card);
    card.ResetCard();
}

void CardPool::Clear() {
    for (const Ref<Card>& card : _cards) {
        card->GetNode().Destroy();
    }
    _cards.clear();
}
