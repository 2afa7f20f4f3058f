#pragma once

#include <vector>

#include "Game/Scripts/Table/CardController/CardPool.h"
#include "Platform/Graphics/WorldText.h"

class CardLayer;
class HandSlotArc;
struct SFXClip;

/// One player's cards, face up at the end of a hand: a row of melds, which grows along -x, and a row of deadwood,
/// which grows along +x. Every operation settles at once which card belongs where, and returns the animation.
class MeldingNew : public Component {
public:
    // The markers of an end-of-hand list.
    static constexpr int MeldGap = -1;
    static constexpr int DeadWoodFollows = -2;

    /// The index into the layer's `endCards`: 0 on the player's display, 1 on the opponent's.
    int isMine = 0;
    Ref<CardLayer> cardLayer;
    Ref<CardPool> cardPool;
    /// The other display, which lay-offs come from.
    Ref<MeldingNew> oppMeldingPile;
    Template<Node> slotPrefab;
    Ref<Node> meldStart;
    Ref<Node> deadWoodStart;
    /// Its children are the poses that the cards start from, from left to right.
    Ref<Node> cardStartTransformsParent;
    Ref<SpriteRenderer> deadWoodBackground;
    Ref<WorldText> deadWoodLabel;

    // Both are added to every card's sorting order.
    int sortingOrderMultiplier = 0;
    int order = 1;

    float widthPerCard = 0;
    float widthBtwMeldGroups = 0;
    /// The meld slots close up by this much for each card that is laid off.
    float layOffSlotCompressionMultiplier = 1;

    float meldCardsMoveDuration = 0;
    float deadWoodCardsMoveDuration = 0;
    float delayEachMeldCard = 0;
    float delayEachDeadWoodCard = 0;
    float delayBtwEachGroup = 0;
    Ease meldCardsEase = Ease::Default;
    Ease deadWoodCardsEase = Ease::Default;
    /// How a flight comes down to the table.
    Curve meldCardHeightCurve;
    Curve deadWoodCardHeightCurve;

    /// Parallel lists. A gap between melds has a slot and a hidden card.
    std::vector<Ref<Node>> meldSlots;
    CardList MeldCards;
    /// The list's last card first. Cards that are laid off leave `DeadWoodCards`.
    std::vector<Ref<Node>> deadWoodSlots;
    CardList DeadWoodCards;

    void GenerateSlots();
    /// Gives every slot an invisible card, which waits at its start pose.
    void GenerateCards(const HandSlotArc& arc);
    /// Shows the cards and lifts them out of the hand.
    Sequence InitialHandCardAnimation();
    Sequence Run() { return TestCardMoveZero(false, false); }
    /// The flights into the slots: of both rows, or for a lay-off of the meld row alone.
    Sequence TestCardMoveZero(bool force, bool isLayOff);
    /// Takes the other player's lay-offs into these melds. A faded copy of each stays behind.
    Sequence Layoff();
    Task<> ClearCards();

    /// Takes a card out of the deadwood. For a number that is not there it logs an error and gives a pool card.
    Card& GetCard(int cardNo);
    Sequence UpdateMeldSlot(int index, float width, float duration, float delay, bool force);
    void UpdateDeadWoodSlot(int index, bool force);
    Sequence OpenDeadWoodBackground(float delay);
    Tween OpenLeftCard(int index, float delay);
    void ReOrderMelds();

    Sequence PlayMeldCardsSound(float delay);
    Sequence PlayDeadWoodCardsSound(float delay);
    Sequence PlayLayOffCardsSound(float delay);

private:
    bool IsOpponents() const { return isMine != 0; }
    int BaseOrder() const { return sortingOrderMultiplier + order; }

    void PlaceStartPoses(const HandSlotArc& arc) const;
    Card& TakeCard(int cardNo, Node& slot) const;
    void PutAtStart(Card& card, int startIndex, int sortingOrder) const;

    void FlyMelds(const Sequence& flights);
    void FlyDeadWood(const Sequence& flights);
    void FlyLayOffs(const Sequence& flights);
    Sequence FlyToSlot(Card& card, const TweenSettings& settings, const Curve& heightCurve);
    Tween FadeIn(Card& card, float delay) const;
    Sequence PlaySound(SFXClip& clip, float delay);

    void TakeLayOffs();
    void TakeLayOff(int cardNo, size_t index);
    Sequence MakeRoomForLayOffs();
    void HandOverLayOffs();

    std::vector<int> _endCards;
    std::vector<int> _layOffs;
    /// Parallel lists: the cards that were laid off here, and their faded copies.
    CardList _layOffCards;
    CardList _layOffLeftCards;
    // The sums over the gaps passed so far, while slots are placed and flights are built.
    float _widthBtwMeldGroups = 0;
    float _delayBtwEachGroup = 0;
};
