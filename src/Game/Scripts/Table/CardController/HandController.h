#pragma once

#include <limits>
#include <vector>

#include "Game/Scripts/Table/CardController/CardPool.h"
#include "Game/Scripts/Table/CardController/HandSlotArc.h"
#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"

class CardLayer;

/// The player's hand: the cards in their order, each in a slot on the arc. It keeps the melds coloured and reports
/// changes through the card layer's events.
class HandController : public Component {
public:
    /// Half the width of the window in which a point counts as over a card.
    static constexpr float CardHalfWidth = 0.8f;
    /// The index that appends a card.
    static constexpr int AtEnd = -1;

    struct DeadWoodScore {
        int total = 0;
        int biggest = 0;
    };

    Ref<HandSlotArc> handSlotArc;
    Ref<CardLayer> cardLayer;
    Ref<CardPool> cardPool;
    /// The card at index i is drawn at this order plus i.
    int sortingOrderMultiplier = 0;
    float moveDuration = 0;
    Template<Node> slotPrefab;
    /// Every slot of the hand, in use or not.
    std::vector<Ref<Node>> slotsPool;

    /// From left to right; slot i holds card i.
    CardList handCardList;
    std::vector<Ref<Node>> slotList;
    /// The numbers as they were last reported.
    std::vector<int> HandCardNoList;

    int HandCount() const { return static_cast<int>(handCardList.size()); }
    bool IsCardInHandList(const Card& card) const { return IndexOf(handCardList, card) >= 0; }
    /// The card is in the hand, and `index` is another place of it.
    bool IsSwap(const Card& card, int index) const;
    int GetIndexFromWorldPosition(Vec3 mouseWorldPosition) const;
    /// The result is the caller's own, to change as it likes.
    static Brindlewood::HandEvaluator::Result SplitIntoMeldsOptimization(const CardList& cards);
    /// Evaluates the hand, announces a new meld and raises `OnDeadWoodChanged`.
    DeadWoodScore GetDeadWoodScore();

    /// Lists a card that is not in the hand yet; the last index appends too. With `updateStatus` the hand is laid
    /// out again and the card settles into its slot.
    Sequence Add(Card& card, int index, bool updateStatus, bool force);
    void RemoveCard(Card& card, bool returnPool);
    /// The first card of that number, else null or a pool card given the number.
    Card* GetCard(int cardNo, bool getFromPool, bool remove);
    Task<> ClearCards();
    /// Forgets what was reported and stands the slots of the coming hand on the arc.
    void Reset();
    /// Flies a listed card from the stock through a waypoint into its slot.
    Sequence Deal(Card& card, Node& easeCurveTransform, float delay, float durationPart1, float durationPart2,
                  Ease ease1, Ease ease2, bool force);

    /// Moves the card one place towards the target.
    void Swap(Card& card, int targetIndex);
    /// Takes the sorter's order when that lowers the deadwood. Otherwise only the deadwood moves, to the end.
    void SortHand();
    /// Reports the hand, unless it is as it was last reported.
    void CheckHandChange();

    void UpdateSlots(bool force, float delay);
    Sequence MoveToZero(Card& card, float delay, bool force);
    void SetCardSortingOrder();
    void SetCardSortingOrder(Card& card, int index) const { card.SetSortingOrder(index + sortingOrderMultiplier); }
    /// Blocks the cards of that number and frees the others.
    void CardBlockInHand(int blockedNo);
    /// Colours the melds as if `ignoredCard` had left its own.
    void UpdateCardHighlights(const Card* ignoredCard = nullptr);
    /// Grows the card at `selectedIndex` and its neighbours, and brings the others back to size.
    void ScaleAnimation(int selectedIndex, float scaleUpMultiplier, float duration, Card* outsideHand);
    /// A slot that no card has.
    Node& GetSlot();

private:
    static constexpr int NeverEvaluated = std::numeric_limits<int>::max();

    int SlotCount() const { return static_cast<int>(slotList.size()); }
    void Insert(Card& card, int index);
    void PlaceSlot(int index, bool force, float delay);
    void TakeIntoSlot(Card& card, Node& slot, int index) const;
    void Rearrange(CardList order);

    Sequence _scaleAnimationSequence;
    int _lastDeadWoodScore = NeverEvaluated;
    size_t _lastMeldHandsCount = 0;
};
