/*
 * Keeps a pile's cards and their slots as two lists in step, and builds the tweens that move
 * cards. A card gets a slot when it is added and gives it up when it is removed, after which the
 * slot waits for reuse. Taking the top card and clearing the pile both go through the virtual
 * RemoveCard, so a subclass notices each card that leaves.
 */
#include "Game/Scripts/Table/CardController/CardPile.h"

namespace {

constexpr float InPlaceDistance = 0.01f;
constexpr float InPlaceAngle = 0.1f;
constexpr float ClearFadeDuration = 0.2f;

Tween FadeTween(Card& card, double from, double to, const TweenSettings& settings) {
    return Tween::Value(card, from, to, settings, [&card](double fade) { card.SetFade(static_cast<float>(fade)); });
}

// The ignore flags do not count here: all three parts of the pose are set.
void Snap(Node& node, const CardMove& move) {
    if (move.isLocal) {
        node.SetLocalPosition(move.position).SetLocalRotation(move.rotation);
    } else {
        node.SetPosition(move.position).SetRotation(move.rotation);
    }
    node.SetLocalScale(move.scale);
}

} // namespace

void CardPile::Add(Card& card, int index) {
    // An index outside the list means the top: with 5 cards, 2 inserts at that place, while -1, 5
    // and 9 all append.
    const int place = index >= 0 && index < Count() ? index : Count();
    Slots.emplace(Slots.begin() + place, GetSlot());
    Cards.emplace(Cards.begin() + place, card);
    card.SetCanCollide(&card == Cards.back().Get());
    if (Count() > 1) {
        Cards[Cards.size() - 2]->SetCanCollide(false);
    }
}

Card* CardPile::GetCard(bool getFromPool) {
    if (Cards.empty()) {
        if (!getFromPool) {
            return nullptr;
        }
        Card& card = cardPool->GetCard();
        const Node& pile = GetNode();
        card.GetNode().SetPosition(pile.Position()).SetRotation(pile.Rotation()).SetLocalScale(pile.WorldScale());
        return &card;
    }
    Card& card = *Cards.back();
    RemoveCard(card, true);
    if (!Cards.empty()) {
        Cards.back()->SetCanCollide(true);
    }
    card.GetNode().SetActive(true);
    return &card;
}

void CardPile::RemoveCard(Card& card, bool get) {
    const int index = IndexOf(Cards, card);
    if (index < 0) {
        return;
    }
    // Comes before the erase, because the slot is found through the card's index.
    RemoveSlot(SlotOf(card));
    Cards.erase(Cards.begin() + index);
    if (!get) {
        cardPool->ReturnCard(card);
    }
}

Task<> CardPile::ClearCards(bool force) {
    // A fade that went on would take the cards of the next hand with it.
    _fade.Stop();
    if (force) {
        RemoveAll();
        return {};
    }
    // RemoveAll takes whatever is listed when the fade ends, so clear with force before adding new
    // cards.
    _fade = Sequence::Create(this).OnComplete([this] { RemoveAll(); });
    for (const Ref<Card>& card : Cards) {
        _fade.Group(FadeTween(*card, 1, 0, {ClearFadeDuration, Ease::InSine}));
    }
    return {};
}

void CardPile::RemoveAll() {
    // Returned bottom first, so the last-in, first-out pool hands out the former top card first.
    while (!Cards.empty()) {
        RemoveCard(*Cards.front(), false);
    }
}

Node& CardPile::GetSlot() {
    if (slotPool.empty()) {
        return Instantiate(slotPrefab, GetNode());
    }
    Node& slot = *slotPool.front();
    slotPool.erase(slotPool.begin());
    return slot;
}

void CardPile::RemoveSlot(Node& slot) {
    std::erase(Slots, &slot);
    slotPool.emplace_back(slot);
}

Node& CardPile::SlotOf(const Card& card) const {
    // The card must be listed: an index of -1 becomes a huge number and at throws.
    return *Slots.at(static_cast<size_t>(IndexOf(Cards, card)));
}

Tween CardPile::CardFade(Card& card, int fadeTarget, float duration, float delay) {
    // The target is 0 or 1, and the fade starts from the opposite end whatever the card shows now.
    return FadeTween(card, 1 - fadeTarget, fadeTarget, {duration, Ease::Linear, delay});
}

Sequence CardPile::UpdatePosition(Card& card, const CardMove& move) {
    const Sequence sequence = Sequence::Create(card);
    Node& node = card.GetNode();
    if (move.force) {
        Snap(node, move);
        return sequence;
    }
    const Vec3 position = move.isLocal ? node.LocalPosition() : node.Position();
    const Quat rotation = move.isLocal ? node.LocalRotation() : node.Rotation();
    // An ignore flag wins over everything else. Otherwise a part moves if it is out of place now
    // or ignoreConditions is set, so a card 0.005 away gets no position tween by default. The
    // check is made at the call, not after the delay.
    const auto needed = [&](bool ignored, bool away) { return !ignored && (away || move.ignoreConditions); };
    const TweenSettings settings{move.duration, move.ease, move.delay};

    if (needed(move.ignorePosition, glm::distance(position, move.position) > InPlaceDistance)) {
        sequence.Group((move.isLocal ? Tween::LocalPosition : Tween::Position)(node, move.position, settings));
    }
    if (needed(move.ignoreRotation, AngleBetween(rotation, move.rotation) > InPlaceAngle)) {
        sequence.Group((move.isLocal ? Tween::LocalRotation : Tween::Rotation)(node, move.rotation, settings));
    }
    if (needed(move.ignoreScale, glm::distance(node.LocalScale(), move.scale) > InPlaceDistance)) {
        sequence.Group(Tween::Scale(node, move.scale, settings));
    }
    return sequence;
}
