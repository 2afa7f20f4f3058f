/*
 * Keeps the cards and their holders as parallel lists and lays them out on an arc. Changes only
 * set _updatePositions; the late frame then does a single layout for all of them. A drag leaves
 * _cards alone while it previews a new order: ShownOrder derives that order from the dragged index
 * and the shift index, and Move makes it real on release or when the card is lifted out.
 */
#include "Game/Scripts/DragTest/cp.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

/// Below this sagitta the arc is taken as flat.
constexpr float FlatHeight = 0.001f;
/// Squared distance and quaternion dot product within which a card is already in place.
constexpr float InPlaceDistance = 1e-10f;
// The dot product is the cosine of half the angle, so this allows about 0.16 degrees.
constexpr float InPlaceDot = 0.999999f;
/// At this local x a held card leans left in the label.
constexpr float LeftLean = 1;

float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}

float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

} // namespace

// The radius follows from sagitta h and chord w as h/2 + w²/(8h). With the defaults that is 0.25 +
// 0.25 = 0.5, a half circle of 180 degrees. Five cards may span only 4 * 5 = 20 degrees, so the
// step is 5. A negative height makes radius, span and step negative and bends the arc the other
// way.
cp::Arc cp::ArcFor(int count) const {
    Arc arc;
    const float h = height;
    arc.radius = std::abs(h) < FlatHeight ? width * width / FlatHeight * Sign(h) : h / 2 + width * width / (8 * h);
    // Keeps the divisions below from dividing by zero: by `count - 1` for a single card, and by
    // the radius when the width is 0.
    if (count < 2 || arc.radius == 0) {
        return arc;
    }
    // With the default arc the ratio is exactly 1, the edge of what asin accepts, so rounding must
    // not carry it over.
    const float sine = std::clamp(width / (2 * arc.radius), -1.0f, 1.0f);
    const float limit = maxCardAngle * static_cast<float>(count - 1);
    const float span = 2 * glm::degrees(std::asin(sine));
    arc.span = std::min(std::abs(span), limit) * Sign(span);
    arc.step = arc.span / static_cast<float>(count - 1);
    return arc;
}

void cp::Add(Card& card, bool moveAnimation) {
    Add(card, -1, moveAnimation);
}

void cp::Add(Card& card, int index, bool moveAnimation) {
    Node& holder = cardHolderPrefab(GetNode());
    // Both lists get their entry at the same place, because the layout pairs slots with holders by
    // index.
    if (index < 0 || index >= Count()) {
        _cards.emplace_back(card);
        _cardsHolders.emplace_back(holder);
    } else {
        _cards.insert(_cards.begin() + index, Ref<Card>(card));
        _cardsHolders.insert(_cardsHolders.begin() + index, Ref<Node>(holder));
    }
    card.GetNode().SetParent(holder);
    _updatePositions = true;
    // Remembered until the next layout, where Settle puts the card straight into its slot instead
    // of easing it there.
    if (!moveAnimation) {
        _forceSetPosition.emplace_back(card);
    }
    OnCountChanged(Count());
}

void cp::Remove(Card& card) {
    const int index = IndexOf(_cards, card);
    if (index < 0) {
        return;
    }
    if (_draggingCard) {
        EndDrag();
    }
    const auto at = static_cast<size_t>(index);
    Node& holder = *_cardsHolders[at];
    _cardsHolders.erase(_cardsHolders.begin() + index);
    _cards.erase(_cards.begin() + index);
    // A card that leaves before its first layout must not stay listed for snapping.
    std::erase_if(_forceSetPosition, [&card](const Ref<Card>& snapping) { return snapping.Get() == &card; });
    Tween::StopAll(card.GetNode());
    // Must come before the holder is destroyed, or a card still under it would go with it.
    card.GetNode().SetParent(Scenes::Root());
    holder.Destroy();
    _updatePositions = true;
    OnCountChanged(Count());
}

void cp::RemoveAt(int index) {
    if (index >= 0 && index < Count()) {
        Remove(*_cards[static_cast<size_t>(index)]);
    }
}

void cp::RemoveAll() {
    // Each pass removes the front card and raises OnCountChanged: three cards report 2, 1 and 0.
    while (!_cards.empty()) {
        Remove(*_cards.front());
    }
}

void cp::OnCardClicked(int index) {
    _draggingCardIndex = index;
    if (index >= 0 && index < Count()) {
        _draggingCard = _cards[static_cast<size_t>(index)];
    }
}

void cp::OnCardDragging(Vec3 position) {
    if (!_draggingCard) {
        return;
    }
    Node& held = _draggingCard->GetNode();
    // Read before the card is moved, so this is the height that the previous call left, measured
    // from its holder.
    const float lift = held.LocalPosition().y;
    held.SetPosition(position);
    if (lift >= liftHeight) {
        if (_cardOutOfBounds) {
            return;
        }
        _cardOutOfBounds = true;
        // Makes the previewed order real when the card leaves the hand. ShownOrder then drops the
        // card at _draggingCardIndex, so that index must follow the move.
        if (_shiftIndex >= 0 && _shiftIndex != _draggingCardIndex) {
            Move(_draggingCardIndex, _shiftIndex);
            _draggingCardIndex = _shiftIndex;
            _shiftIndex = -1;
        }
    } else {
        if (std::exchange(_cardOutOfBounds, false)) {
            return;
        }
        const int nearest = NearestCard();
        if (nearest < 0 || nearest == _shiftIndex) {
            return;
        }
        _shiftIndex = nearest;
    }
    _updatePositions = true;
}

void cp::OnCardDragEnd() {
    if (_shiftIndex >= 0 && _shiftIndex != _draggingCardIndex) {
        Move(_draggingCardIndex, _shiftIndex);
    }
    EndDrag();
}

void cp::EndDrag() {
    _draggingCard = nullptr;
    _draggingCardIndex = -1;
    _shiftIndex = -1;
    _cardOutOfBounds = false;
    _updatePositions = true;
}

void cp::Move(int from, int to) {
    if (from < 0 || from >= Count() || to < 0 || to >= Count()) {
        return;
    }
    const Ref<Card> card = _cards[static_cast<size_t>(from)];
    // The card ends up at index `to` in the finished list, in both directions: in A B C D, moving
    // 1 to 3 gives A C D B, and moving 3 to 1 gives A D B C.
    _cards.erase(_cards.begin() + from);
    _cards.insert(_cards.begin() + to, card);
}

int cp::NearestCard() const {
    const Vec3 held = _draggingCard->GetNode().Position();
    int nearest = -1;
    // Starting at the limit means that a card farther away is not considered, and -1 remains when
    // none is near. On a tie the later card wins.
    float best = nearDistance;
    for (int i = 0; i < Count(); ++i) {
        const Card& card = *_cards[static_cast<size_t>(i)];
        if (&card == _draggingCard.Get()) {
            continue;
        }
        const Vec3 offset = card.GetNode().Position() - held;
        const float distance = glm::length(Vec2(offset.x, offset.z));
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void cp::OnLateFrame() {
    if (debugText) {
        RefreshDebugText();
    }
    // The flag is cleared before the layout runs, so a request made during it is kept for the next
    // frame.
    if (std::exchange(_updatePositions, false)) {
        UpdatePositions();
    }
}

CardList cp::ShownOrder() const {
    CardList shown = _cards;
    if (!_draggingCard || _draggingCardIndex < 0 || _draggingCardIndex >= Count()) {
        return shown;
    }
    const auto held = shown.begin() + _draggingCardIndex;
    if (_cardOutOfBounds) {
        shown.erase(held);
    } else if (_shiftIndex >= 0 && _shiftIndex < Count()) {
        const auto to = shown.begin() + _shiftIndex;
        // Gives the same order that Move would, without touching _cards: the cards between the two
        // places shift by one towards the gap.
        if (to > held) {
            std::rotate(held, held + 1, to + 1);
        } else {
            std::rotate(to, held, held + 1);
        }
    }
    return shown;
}

void cp::UpdatePositions() {
    const CardList shown = ShownOrder();
    const int count = static_cast<int>(shown.size());
    const Arc arc = ArcFor(count);
    for (int i = 0; i < count; ++i) {
        Node& holder = *_cardsHolders[static_cast<size_t>(i)];
        // Five cards with a span of 20 and a step of 5 get -10, -5, 0, 5 and 10 degrees. A
        // positive angle turns towards negative x, so slot 0 lies at the positive end.
        const float angle = arc.span / 2 - arc.step * static_cast<float>(count - 1 - i);
        const Quat turn = glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1));
        const auto slot = static_cast<float>(i);
        holder.SetName(fmt::format("CardHolder_{}", i));
        // Moves the circle's centre to `height - radius`, so that its top is at `height` before
        // the offsets per card are added.
        holder.SetLocalPosition(turn * Vec3(0, arc.radius, 0) +
                                Vec3(0, height - arc.radius + yPerCard * slot, zDistance * slot));
        holder.SetLocalRotation(turn);

        Card& card = *shown[static_cast<size_t>(i)];
        // Named by the place in _cards and not by the slot, so the two numbers differ during a
        // preview.
        card.GetNode().SetName(fmt::format("Card_{}", IndexOf(_cards, card)));
        card.GetNode().SetParent(holder);
        Settle(card, i);
    }
    // With the lifted card left out, one holder has no card. It is the last one, and it takes the
    // held card.
    if (_cardOutOfBounds && count < Count()) {
        _draggingCard->GetNode().SetParent(*_cardsHolders.back());
    }
}

void cp::Settle(Card& card, int slot) {
    card.SetSortingOrder(slot);
    // The held card gets its sorting order too, but the pointer alone decides its position.
    if (&card == _draggingCard.Get()) {
        return;
    }
    Node& node = card.GetNode();
    const auto snapping =
        std::ranges::find_if(_forceSetPosition, [&card](const Ref<Card>& c) { return c.Get() == &card; });
    if (snapping != _forceSetPosition.end()) {
        _forceSetPosition.erase(snapping);
        Tween::StopAll(node);
        node.SetLocalPosition(Vec3(0)).SetLocalRotation(NoRotation).SetLocalScale(1);
        return;
    }
    // Tweens of an earlier layout would pull against the new ones. Those below start only for what
    // is out of place.
    Tween::StopAll(node);
    const TweenSettings ease{.duration = moveDuration};
    if (SquaredLength(node.LocalPosition()) > InPlaceDistance) {
        Tween::LocalPosition(node, Vec3(0), ease);
    }
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (std::abs(glm::dot(node.LocalRotation(), NoRotation)) < InPlaceDot) {
        Tween::LocalRotation(node, NoRotation, ease);
    }
    if (SquaredLength(node.LocalScale() - Vec3(1)) > InPlaceDistance) {
        Tween::Scale(node, Vec3(1), ease);
    }
}

void cp::RefreshDebugText() const {
    const bool holding = static_cast<bool>(_draggingCard);
    const Vec3 local = holding ? _draggingCard->GetNode().LocalPosition() : Vec3(0);
    // For index 2 and a local x of 0.6 this is 1.4, and the label shows 1 as `nif`.
    const float ni = holding ? static_cast<float>(_draggingCardIndex) - local.x : 0;
    const char* direction = !holding ? "None" : local.x >= LeftLean ? "Left" : "Right";
    const int near = holding ? NearestCard() : -1;
    debugText->SetString(fmt::format("_draggingCardIndex: {} \n updatePositions: {}\n _cardOutOfBounds: {} "
                                     "\n draggingX:{:.2f}\n draggingY:{:.2f}\n direction:{}\n ni:{:.2f}"
                                     "\n nif:{}\n shiftindex:{}\n near:{}",
                                     _draggingCardIndex, _updatePositions, _cardOutOfBounds, local.x, local.y,
                                     direction, ni, std::nearbyint(ni), _shiftIndex, near));
}
