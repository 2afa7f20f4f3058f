/*
 * Runs one drag at a time through press, carry and release. A press casts a ray at the cards, and
 * the taken card becomes a child of the carrier node, which then follows the pointer. On each
 * frame the carrier's target height, compared with the hand's edge, decides whether the card is
 * listed in the hand or taken out of it. Release reads that same side, along with the card's
 * source, to choose between hand and discard pile. A drag is running while `_clicked` and
 * `draggingCard` are both set, so whatever ends one clears both.
 */
#include "Game/Scripts/Table/CardController/DragController.h"

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Util/Utils.h"
#include "Platform/Input/Input.h"

namespace {

/// Farther than a neighbour from every place of the hand.
constexpr int NoPlace = -5;
/// The share of its way to the carrier that a card from a pile covers at once.
constexpr float PickUpHop = 0.2f;
/// The share of its way that the carrier covers in a second: all of it, in any frame of 2 ms or more.
constexpr float FollowRate = 500;

} // namespace

void DragController::OnFrame() {
    // While this is set a running drag stands still, and letting go of the pointer is not noticed
    // either.
    if (fullDisable) {
        return;
    }
    if (Input::PointerPressed() && !_clicked && !Utils::IsOverUIElement()) {
        OnClick();
    }
    // Before the release, so that a flick counts where it ends.
    OnDrag();
    // Called on every frame with the pointer up; Release returns at once unless a drag is running.
    if (!Input::PointerDown()) {
        Release();
    }
}

void DragController::ChangeControl(bool pickFromDeck, bool pickFromThrow, bool throwCard) {
    canPickCardFromDeck = pickFromDeck;
    canPickCardFromThrow = pickFromThrow;
    canThrowCard = throwCard;
}

void DragController::CancelDragging() {
    _clicked = false;
    if (draggingCard) {
        ReturnShadow();
        // Must come before `draggingCard` is cleared, because it passes that card on to be shrunk
        // if the hand no longer lists it.
        ScaleAnimation(false, false);
        draggingCard = nullptr;
    }
}

Task<> DragController::ClearCards() {
    _clicked = false;
    ReturnShadow();
    if (draggingCard) {
        cardLayer->cardPool->ReturnCard(*draggingCard);
        draggingCard = nullptr;
    }
    return {};
}

void DragController::OnClick() {
    _ray = gameCamera->ScreenPointToRay(Input::PointerPosition());
    const auto hit = Physics::Raycast(_ray, RayDistance, cardMask);
    Card* pressed = hit ? hit->node->Get<Card>() : nullptr;
    if (!pressed) {
        return;
    }
    const CardSource source = pressed->Source();
    // Reported before the permission check, so listeners hear of refused attempts too, and a
    // permission they change here already counts for this press.
    if (source == CardSource::Deck || source == CardSource::Throw) {
        cardLayer->OnTryToPickCard(*pressed);
    }
    if (MayTake(source)) {
        BeginDrag(GetClickedCard(*pressed), hit->point);
    }
}

bool DragController::MayTake(CardSource source) const {
    return source == CardSource::Hand || (source == CardSource::Deck && canPickCardFromDeck) ||
           (source == CardSource::Throw && canPickCardFromThrow);
}

Card& DragController::GetClickedCard(Card& card) {
    switch (card.Source()) {
    case CardSource::Throw:
        return *cardLayer->throwPile->GetCard(true);
    case CardSource::Deck: {
        // ReleaseOverTable measures from here how long the card was held.
        _startPickTime = Time::Now();
        Card& drawn = *cardLayer->deckPile->GetCard(true);
        drawn.SetNo(cardLayer->lastCardInDeck);
        return drawn;
    }
    case CardSource::Hand:
        Hand().UpdateCardHighlights(&card);
        return card;
    default:
        return card;
    }
}

void DragController::BeginDrag(Card& card, Vec3 pressPoint) {
    const CardSource source = card.Source();
    if (source == CardSource::Throw) {
        cardLayer->throwPile->KillSequence();
    }
    const Vec3 position = card.GetNode().Position();
    _clicked = true;
    draggingCard = card;
    // Keeps the card from jumping to centre itself on the pointer. Pressed at x = 3 with its
    // centre at 2.5, it gets an offset of 0.5, and a later hit at 4 puts the carrier at 3.5.
    _offset = pressPoint - position;
    _targetIndex = _lastHandIndexOnClick = Hand().GetIndexFromWorldPosition(position);
    _draggingCardInsideHand = source == CardSource::Hand;
    // Uses the ray that OnClick has just cast. When it misses the drag plane, the carrier starts
    // at the card itself.
    _targetPosition = GetSlotPosition().value_or(position);
    slot->SetPosition(_targetPosition);
    SlotRotationUpdate();
    _shadow = shadowPool->GetShadow();
    MoveToZero(card, 0, false, source != CardSource::Hand);

    if (source == CardSource::Hand) {
        ScaleAnimation(true, true);
    } else if (source == CardSource::Deck) {
        // A stock card is reported as soon as it is lifted, without its number. A discard is
        // reported only when it is let go inside the hand.
        cardLayer->OnPickCard(Card::Hidden, true);
    }
}

void DragController::OnDrag() {
    if (!_clicked || !draggingCard) {
        return;
    }
    _ray = gameCamera->ScreenPointToRay(Input::PointerPosition());
    const auto target = GetSlotPosition();
    if (!target) {
        return;
    }
    _targetPosition = *target;
    // Without free control the target has exactly the edge's height, so the card always counts as
    // inside.
    _draggingCardInsideHand = _targetPosition.y <= handEdge->Position().y;
    // Moved first, since DragInsideHand finds the target place from the card, which rides on the
    // carrier. The tilt comes last because it depends on that place.
    SlotPositionUpdate();
    if (_draggingCardInsideHand) {
        DragInsideHand(*draggingCard);
    } else {
        DragOverTable(*draggingCard);
    }
    SlotRotationUpdate();
}

void DragController::DragInsideHand(Card& card) {
    HandController& hand = Hand();
    _targetIndex = hand.GetIndexFromWorldPosition(card.GetNode().Position());
    if (hand.IsSwap(card, _targetIndex)) {
        // Goes one place per frame: a card at place 1 held over place 4 arrives after three
        // frames.
        hand.Swap(card, _targetIndex);
        ScaleAnimation(true, true);
    } else if (!hand.IsCardInHandList(card)) {
        // Only lists the card and gives it a slot. A status update would send it flying into that
        // slot while it is still being carried.
        hand.Add(card, _targetIndex, false, false);
        hand.UpdateSlots(false, 0);
        hand.SetCardSortingOrder();
        ScaleAnimation(true, true);
    }
    // Carried above its neighbours, which a reorder has just renumbered; letting go puts it back in the fan's order.
    card.SetSortingOrder(CardLayer::MovingCardSortingOrderMultiplier);
}

void DragController::DragOverTable(Card& card) {
    HandController& hand = Hand();
    // True only on the frame in which the card leaves the hand; after that just the sorting order
    // is renewed.
    if (hand.IsCardInHandList(card)) {
        hand.RemoveCard(card, false);
        hand.UpdateSlots(false, 0);
        ScaleAnimation(false, false);
    }
    card.SetSortingOrder(CardLayer::MovingCardSortingOrderMultiplier);
}

void DragController::Release() {
    if (!std::exchange(_clicked, false) || !draggingCard) {
        return;
    }
    ReturnShadow();
    ScaleAnimation(false, true);
    // Let go first: a listener that cancels the drag must not find the card still held.
    Card& card = *std::exchange(draggingCard, nullptr);
    if (_draggingCardInsideHand) {
        ReleaseInsideHand(card);
    } else {
        ReleaseOverTable(card);
    }
}

void DragController::ReleaseInsideHand(Card& card) {
    if (card.Source() == CardSource::Throw) {
        cardLayer->OnPickCard(card.No(), false);
    }
    // Reordering the hand is not a move. The source has to be read before AddCardInHand, which
    // sets it to Hand.
    if (card.Source() != CardSource::Hand) {
        MoveEnd();
    }
    AddCardInHand(card, HandController::AtEnd);
}

void DragController::ReleaseOverTable(Card& card) {
    if (card.Source() == CardSource::Throw) {
        ThrowCardToThrowZone(card, true);
        return;
    }
    if (card.Source() == CardSource::Deck) {
        // A card held for 0.4 s goes to the hand as if tapped, one held for 0.9 s is discarded.
        // Both end the move.
        if (Time::Now() - _startPickTime > DeckToHandThreshold) {
            ThrowCardToThrowZone(card, false);
        } else {
            AddCardInHand(card, HandController::AtEnd);
        }
        MoveEnd();
        return;
    }
    // Decided before the event, so a listener that changes the permissions does not affect this
    // drop.
    const bool allowed = canThrowCard && card.No() != lastPickedCardFromThrowZoneNo;
    cardLayer->OnTryToThrowCard(card);
    if (allowed) {
        ThrowCardToThrowZone(card, false);
        MoveEnd();
    } else {
        AddCardInHand(card, _lastHandIndexOnClick);
    }
}

void DragController::ThrowCardToThrowZone(Card& card, bool isSamePlace) {
    if (!isSamePlace) {
        cardLayer->OnThrowCard(card.No());
    }
    card.SetHighlightNo(Card::Unmarked);
    if (card.Source() == CardSource::Hand) {
        Hand().UpdateCardHighlights();
        Hand().CheckHandChange();
    }
    cardLayer->throwPile->Add(card);
    cardLayer->throwPile->UpdatePositions(card, false, true);
    AudioManager::PlaySoundEffect(AudioManager::Sounds().ThrowCards());
}

void DragController::AddCardInHand(Card& card, int index) {
    Hand().Add(card, index, true, false);
    Hand().CheckHandChange();
}

Sequence DragController::MoveToZero(Card& card, float delay, bool force, bool setHeight) {
    Node& node = card.GetNode();
    node.SetParent(*slot);
    if (setHeight) {
        // A card 5 units from the carrier starts its glide 4 units away.
        node.SetPosition(Lerp(node.Position(), slot->Position(), PickUpHop));
    }
    node.SetLocalRotation(NoRotation);
    const CardMove move{
        .duration = draggingCardMoveLocallyZeroDuration, .delay = delay, .force = force, .ignoreRotation = true};
    return card.StartMove(CardPile::UpdatePosition(card, move));
}

void DragController::ScaleAnimation(bool scaleUp, bool insideHand) {
    Card* outsideHand = insideHand ? nullptr : draggingCard.Get();
    // `NoPlace` must be below -1, which would still count as a neighbour of place 0.
    Hand().ScaleAnimation(scaleUp ? _targetIndex : NoPlace, scaleUpMultiplier, scaleUpDuration, outsideHand);
}

void DragController::MoveEnd() const {
    cardLayer->OnMoved();
}

std::optional<Vec3> DragController::GetSlotPosition() const {
    const auto hit = Physics::Raycast(_ray, RayDistance, planeMask);
    if (!hit) {
        return std::nullopt;
    }
    const Vec3 held = hit->point - _offset;
    const Vec3 edge = handEdge->Position();
    return canFreeControl ? held : Vec3(held.x, edge.y, edge.z);
}

void DragController::SlotPositionUpdate() {
    // The clamp keeps long frames from overshooting: 1 ms covers half the way, while 16 ms would
    // give 8 and is cut to 1.
    slot->SetPosition(Lerp(slot->Position(), _targetPosition, Clamp01(Time::UnscaledDelta() * FollowRate)));
    if (_shadow && draggingCard) {
        _shadow->Follow(draggingCard->GetNode(), Hand().sortingOrderMultiplier - 1, _draggingCardInsideHand);
    }
}

void DragController::SlotRotationUpdate() {
    const HandController& hand = Hand();
    const auto slotCount = static_cast<int>(hand.slotList.size());
    const float tilt = _draggingCardInsideHand ? -hand.handSlotArc->GetSlotRotationZ(slotCount, _targetIndex) : 0;
    slot->SetLocalEuler({Vec2(slot->LocalEuler()), tilt});
}

HandController& DragController::Hand() const {
    return *cardLayer->handController;
}

void DragController::ReturnShadow() {
    if (_shadow) {
        // The member is emptied before the shadow goes back, so calling this again does not return
        // it twice.
        shadowPool->ReturnShadow(*std::exchange(_shadow, nullptr));
    }
}
