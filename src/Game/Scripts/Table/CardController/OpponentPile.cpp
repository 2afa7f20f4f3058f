/*
 * Puts cards into the opponent's hand and flies them to their slots; on arrival a card gets its
 * sorting order and its number gives way to Hidden. A card must be in the pile before
 * UpdatePositions or Deal, as both look up its slot and order at the call.
 */
#include "Game/Scripts/Table/CardController/OpponentPile.h"

namespace {

void Arrive(Card& card, int order) {
    card.SetSortingOrder(order);
    card.SetNo(Card::Hidden);
}

} // namespace

void OpponentPile::Add(Card& card, int index) {
    CardPile::Add(card, index);
    card.SetSource(CardSource::Opponent);
}

Sequence OpponentPile::UpdatePositions(Card& card, float delay, bool force, bool shadow) {
    const int order = OrderOf(card);
    card.GetNode().SetParent(SlotOf(card));
    const Sequence flight =
        UpdatePosition(card, {.ease = ease, .duration = moveDuration, .delay = delay, .force = force});
    if (shadow) {
        card.SetSortingOrder(order);
        shadowPool->GetShadow().Follow(card.GetNode(), moveDuration, order, shadowPool, false);
    }
    return card.StartMove(flight.ChainCallback([&card, order] { Arrive(card, order); }));
}

Sequence OpponentPile::Deal(Card& card, float delay, float duration, Ease dealEase, bool force) {
    Node& slot = SlotOf(card);
    const int order = OrderOf(card);
    if (force) {
        card.GetNode().SetParent(slot);
        Arrive(card, order);
        return UpdatePosition(card, {.force = true});
    }
    // The slot and the order are fixed by now, so cards added while the deal waits do not change
    // them.
    return Sequence::Create(this)
        .ChainCallback([&card, &slot] { card.GetNode().SetParent(slot); })
        .Group(UpdatePosition(card, {.ease = dealEase, .duration = duration, .delay = delay, .ignoreConditions = true}))
        .ChainCallback([&card, order] { Arrive(card, order); });
}
