#pragma once

#include <vector>

#include "Game/Scripts/Table/CardController/CardPool.h"
#include "Game/Scripts/Table/CardController/ShadowPool.h"

/// Where a card goes and how. The default pose is "at rest in its parent".
struct CardMove {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    Easing ease;
    float duration = 0;
    float delay = 0;
    /// Places the card at once.
    bool force = false;
    bool ignorePosition = false;
    bool ignoreRotation = false;
    bool ignoreScale = false;
    /// Also moves what is in place now: for a move that starts later, from somewhere else.
    bool ignoreConditions = false;
    bool isLocal = true;
};

/// A heap of cards, each lying in a slot of its own. Only the top card can be touched.
class CardPile : public Component {
public:
    /// The index that puts a card on top.
    static constexpr int OnTop = -1;

    /// The card at index i is drawn at this order plus i.
    int sortingOrderMultiplier = 0;
    Template<Node> slotPrefab;
    Ref<CardPool> cardPool;
    Ref<ShadowPool> shadowPool;
    /// Spare slots, which keep their last pose.
    std::vector<Ref<Node>> slotPool;
    /// Parallel lists, bottom first.
    std::vector<Ref<Node>> Slots;
    CardList Cards;

    int Count() const { return static_cast<int>(Cards.size()); }

    /// Lists the card without moving it.
    virtual void Add(Card& card, int index = OnTop);
    /// Takes the top card off, leaving it where it lies. An empty pile gives null, or a pool card at its place.
    Card* GetCard(bool getFromPool);
    /// Without `get` the card goes back to the pool.
    virtual void RemoveCard(Card& card, bool get);
    /// Without `force` the cards fade first, and stay listed meanwhile. The task does not wait for that.
    Task<> ClearCards(bool force);

    Node& GetSlot();
    void RemoveSlot(Node& slot);

    static Tween CardFade(Card& card, int fadeTarget, float duration, float delay);
    /// The pose tween behind every card move. Parts that are in place already are left alone.
    static Sequence UpdatePosition(Card& card, const CardMove& move);

protected:
    /// For a card of this pile.
    Node& SlotOf(const Card& card) const;
    int OrderOf(const Card& card) const { return IndexOf(Cards, card) + sortingOrderMultiplier; }

private:
    void RemoveAll();

    Sequence _fade;
};
