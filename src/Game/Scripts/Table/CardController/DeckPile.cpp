#include "Game/Scripts/Table/CardController/DeckPile.h"

#include <algorithm>

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Platform/Core/Random.h"

namespace {

constexpr float MaxTwist = 3;

} // namespace

void DeckPile::Add(Card& card, int index) {
    CardPile::Add(card, index);
    card.SetSource(CardSource::Deck);
    ReportCount();
}

void DeckPile::RemoveCard(Card& card, bool get) {
    CardPile::RemoveCard(card, get);
    ReportCount();
}

void DeckPile::ReportCount() const {
    if (cardLayer) {
        cardLayer->OnDeckCountChanged(Count(), offset * static_cast<float>(Count()));
    }
}

Sequence DeckPile::Shuffle(const Sequence& sequence, Card& card, float delay, float duration, Ease ease, bool force) {
    Node& slot = SlotOf(card);
    // The card steps out while its slot moves.
    card.GetNode().SetParent(GetNode());
    slot.SetLocalPosition(offset * static_cast<float>(IndexOf(Cards, card)));
    slot.SetLocalEuler({0, 0, Random::Range(-MaxTwist, MaxTwist)});
    card.GetNode().SetParent(slot);
    card.SetSortingOrder(OrderOf(card));
    return sequence.Group(UpdatePosition(card, {.ease = ease, .duration = duration, .delay = delay, .force = force}));
}

void DeckPile::SyncDeckCountToServer(int count) {
    if (count == Count()) {
        return;
    }
    while (Count() < count) {
        Add(cardPool->GetCard());
    }
    while (Count() > std::max(count, 0)) {
        RemoveCard(*Cards.front(), false);
    }
    for (const Ref<Card>& card : Cards) {
        Shuffle({}, *card, 0, 0, Ease::Default, true);
    }
}
