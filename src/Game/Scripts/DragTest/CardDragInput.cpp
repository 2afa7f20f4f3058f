/*
 * Turns pointer input into the click, drag and end calls of the hand, in that order. Two raycasts
 * do the work: one finds the card, the other the point on the drag plane.
 */
#include "Game/Scripts/DragTest/CardDragInput.h"

#include "Platform/Input/Input.h"

namespace {

constexpr float RayDistance = 100;

} // namespace

void CardDragInput::OnFrame() {
    if (Input::PointerPressed() && !_holding) {
        PickUp();
    }
    if (!_holding) {
        return;
    }
    // Off the plane the card stays where it was, but the hold goes on and the release below still
    // ends it.
    if (const auto point = PlanePoint()) {
        hand->OnCardDragging(*point + _grip);
    }
    if (!Input::PointerDown()) {
        _holding = false;
        hand->OnCardDragEnd();
    }
}

void CardDragInput::PickUp() {
    const auto hit = Physics::Raycast(gameCamera->ScreenPointToRay(Input::PointerPosition()), RayDistance, cardMask);
    const Card* card = hit ? hit->node->GetInParents<Card>() : nullptr;
    const int index = card ? IndexOf(hand->Cards(), *card) : -1;
    const auto point = PlanePoint();
    if (index < 0 || !point) {
        return;
    }
    _holding = true;
    // In the frame of the press, point plus grip gives the card's own position, so it does not
    // move yet.
    _grip = card->GetNode().Position() - *point;
    hand->OnCardClicked(index);
}

std::optional<Vec3> CardDragInput::PlanePoint() const {
    const auto hit = Physics::Raycast(gameCamera->ScreenPointToRay(Input::PointerPosition()), RayDistance, planeMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}
