/*
 * Stacks the stock by giving each card a slot one offset above the last, and reports the count to
 * the card layer after every add or removal. Slots get their pose in Shuffle and not in Add, so a
 * card that was only added is not in place yet. DeckJump throws the lowest cards into the fall
 * slots at a knock-out.
 */
#include "Game/Scripts/Table/CardController/DeckPile.h"

#include <algorithm>

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Platform/Core/Random.h"

namespace {

constexpr float MaxTwist = 3;
constexpr int JumpingOrder = 500;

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
    // A pile without a card layer works too, but reports nothing.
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
    // The limit of 0 keeps a negative count from reading the front of an empty list. Cards leave
    // from the bottom, which shifts every index, so all of them are laid out again below.
    while (Count() > std::max(count, 0)) {
        RemoveCard(*Cards.front(), false);
    }
    for (const Ref<Card>& card : Cards) {
        Shuffle({}, *card, 0, 0, Ease::Default, true);
    }
}

Sequence DeckPile::DeckJump() {
    const Sequence jump = Sequence::Create(this);
    const int jumping = std::min({Count(), numberOfCardsToAnimate, static_cast<int>(fallSlots.size())});
    // The surplus on top goes only when the jump plays, whereas the cards that jump are chosen and
    // given their fall slots during building.
    jump.ChainCallback([this, jumping] {
        while (Count() > jumping) {
            RemoveCard(*Cards.back(), false);
        }
    });
    std::vector<Ref<Node>> freeSlots = fallSlots;
    for (int i = 0; i < jumping; ++i) {
        Card& card = *Cards[static_cast<size_t>(i)];
        const auto slot = freeSlots.begin() + Random::Range(0, static_cast<int>(freeSlots.size()));
        card.GetNode().SetParent(**slot);
        // Each fall slot takes one card, and jumping never exceeds their number.
        freeSlots.erase(slot);
        jump.Group(Jump(card, Random::Range(jumpHeightMin, jumpHeightMax)));
    }
    return jump;
}

Sequence DeckPile::Jump(Card& card, float height) {
    Node& node = card.GetNode();
    const Vec3 from = node.LocalPosition();
    // The slot's origin is the landing place, so half of x and y is midway: from (4, 2, 0) with
    // height 3 the top is (2, 1, -3).
    const Vec3 top{from.x / 2, from.y / 2, from.z - height};
    const Quat halfTurned = Lerp(node.LocalRotation(), NoRotation, 0.5f);
    // Run as a callback, so the card keeps its order and source until the jump starts.
    const auto takeOff = [&card] {
        card.SetSortingOrder(JumpingOrder);
        card.SetSource(CardSource::KnockOutDeck);
    };
    return Sequence::Create(card)
        .ChainCallback(takeOff)
        .Group(Tween::LocalPosition(node, top, {jumpDuration, jumpPositionEase}))
        .Group(Tween::LocalRotation(node, halfTurned, {jumpDuration, jumpRotationEase}))
        .Chain(Tween::LocalPositionX(node, 0, {fallDuration}))
        .Group(Tween::LocalPositionY(node, 0, {fallDuration}))
        .Group(Tween::LocalPositionZ(node, 0, {fallDuration, fallPositionEase}))
        .Group(Tween::LocalRotation(node, NoRotation, {fallDuration, fallRotationEase}));
}
