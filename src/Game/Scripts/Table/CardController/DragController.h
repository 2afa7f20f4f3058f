#pragma once

#include <optional>

#include "Game/Scripts/Table/CardController/Card.h"
#include "Game/Scripts/Table/CardController/ShadowPool.h"
#include "Platform/Graphics/Camera.h"

class CardLayer;
class HandController;

/// Turns the pointer into card moves: drawing, reordering and discarding. It reports them through the card layer's
/// events; what they mean is for the turn states to decide.
class DragController : public Component {
public:
    static constexpr float RayDistance = 200;
    /// A stock card that is held longer than this many seconds, and let go over the table, is discarded.
    static constexpr double DeckToHandThreshold = 0.6;

    Ref<CardLayer> cardLayer;
    Ref<ShadowPool> shadowPool;
    Ref<Camera> gameCamera;
    LayerMask planeMask = 0;
    LayerMask cardMask = 0;
    /// The carrier: it follows the pointer, and the dragged card is its child.
    Ref<Node> slot;
    /// A carrier at or below this node's height is inside the hand.
    Ref<Node> handEdge;
    float draggingCardMoveLocallyZeroDuration = 0;
    float scaleUpMultiplier = 1;
    float scaleUpDuration = 0;

    Ref<Card> draggingCard;
    /// The card just taken from the discard pile, which may not go back in the same turn; -1 for none.
    int lastPickedCardFromThrowZoneNo = -1;
    bool fullDisable = true;
    /// Otherwise the carrier only slides along the edge of the hand.
    bool canFreeControl = true;
    bool canPickCardFromDeck = false;
    bool canPickCardFromThrow = false;
    bool canThrowCard = false;

    void ChangeControl(bool pickFromDeck, bool pickFromThrow, bool throwCard);
    /// Lets go of the dragged card where it is. `CardLayer::CancelDragging` also puts it back.
    void CancelDragging();
    /// The dragged card goes back to the pool.
    Task<> ClearCards();

    void OnClick();
    void OnDrag();
    void Release();

    void AddCard(Card& card) { draggingCard = card; }
    /// What a press on `card` takes: the card itself, or the top of its pile.
    Card& GetClickedCard(Card& card);
    void ThrowCardToThrowZone(Card& card, bool isSamePlace);
    void AddCardInHand(Card& card, int index);
    /// Puts the card onto the carrier. With `setHeight` it starts with a hop towards it.
    Sequence MoveToZero(Card& card, float delay, bool force, bool setHeight);
    void ScaleAnimation(bool scaleUp, bool insideHand);
    void MoveEnd() const;

    /// Where the carrier belongs for this frame's ray; nothing when that misses the drag plane.
    std::optional<Vec3> GetSlotPosition() const;
    void SlotPositionUpdate();
    void SlotRotationUpdate();

private:
    void OnFrame() override;

    HandController& Hand() const;
    bool MayTake(CardSource source) const;
    void BeginDrag(Card& card, Vec3 pressPoint);
    void DragInsideHand(Card& card);
    void DragOverTable(Card& card);
    void ReleaseInsideHand(Card& card);
    void ReleaseOverTable(Card& card);
    void ReturnShadow();

    Ray _ray;
    Vec3 _targetPosition{0};
    /// From the card's centre to the point at which it is held.
    Vec3 _offset{0};
    Ref<FakeShadow> _shadow;
    double _startPickTime = 0;
    int _targetIndex = 0;
    int _lastHandIndexOnClick = 0;
    bool _clicked = false;
    bool _draggingCardInsideHand = false;
};
