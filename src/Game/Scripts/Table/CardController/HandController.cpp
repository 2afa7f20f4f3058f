/*
 * Keeps the hand as two parallel lists, in which slot i carries card i as its child, so that
 * moving a slot moves its card. A change of order therefore has to reach both lists; afterwards
 * UpdateSlots glides the slots to their places on the arc and SetCardSortingOrder renews the
 * drawing order. Colours, score and sorting all rest on the same split into melds. CheckHandChange
 * comes last in a change and reports only what differs from the previous report. While a hand is
 * dealt there can be more slots than cards.
 */
#include "Game/Scripts/Table/CardController/HandController.h"

#include <algorithm>

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/CardController/Rules/Sorter.h"
#include "Game/Scripts/Util/Utils.h"

using namespace Brindlewood;

namespace {

constexpr size_t UsualHandSize = 10;
constexpr float InPlaceDistance = 0.01f;
constexpr float InPlaceAngle = 0.01f;

/// A joker comes after the aces.
std::pair<int, int> RankThenSuit(const Ref<Card>& card) {
    return {RankOf(card->No()), SuitOf(card->No())};
}

/// The melds where they are, then the deadwood in rising order.
CardList WithDeadwoodLast(CardList hand) {
    CardList deadwood = HandController::SplitIntoMeldsOptimization(hand).deadWoodCards;
    std::ranges::stable_sort(deadwood, {}, RankThenSuit);
    std::erase_if(hand, [&](const Ref<Card>& card) { return IndexOf(deadwood, *card) >= 0; });
    hand.insert(hand.end(), deadwood.begin(), deadwood.end());
    return hand;
}

/// What stays of a meld when a card is lifted out of it: the sides that are still long enough.
void LiftOut(CardList& meld, const Card& card) {
    const int index = IndexOf(meld, card);
    if (index < 0) {
        return;
    }
    const auto lifted = meld.begin() + index;
    // Each side is judged by its own length. If the shortest meld is three, lifting index 3 out of
    // seven cards keeps both sides, lifting index 1 out of five keeps the last three, and lifting
    // index 1 out of three leaves the meld empty.
    const bool leftStays = index >= ShortestMeld;
    const bool rightStays = meld.end() - (lifted + 1) >= ShortestMeld;
    meld.erase(leftStays ? lifted : meld.begin(), rightStays ? lifted + 1 : meld.end());
}

} // namespace

bool HandController::IsSwap(const Card& card, int index) const {
    const int own = IndexOf(handCardList, card);
    return own >= 0 && index >= 0 && index < HandCount() && index != own;
}

int HandController::GetIndexFromWorldPosition(Vec3 mouseWorldPosition) const {
    const float x = GetNode().InverseTransformPoint(mouseWorldPosition).x;
    const auto slotX = [this](int index) { return handSlotArc->GetSlotPosition(SlotCount(), index).x; };
    // Windows of neighbouring cards can overlap, and counting down lets the right one win, which
    // is drawn on top. With slots at x = 0 and 1, a point at 0.5 lies in both windows and gives
    // index 1.
    for (int index = HandCount() - 1; index >= 0; --index) {
        if (x >= slotX(index) - CardHalfWidth && x < slotX(index) + CardHalfWidth) {
            return index;
        }
    }
    // For an empty hand this is 0 or -1, and Add appends for both.
    return x <= slotX(0) ? 0 : HandCount() - 1;
}

HandEvaluator::Result HandController::SplitIntoMeldsOptimization(const CardList& cards) {
    return HandEvaluator::SplitIntoMelds(cards);
}

HandController::DeadWoodScore HandController::GetDeadWoodScore() {
    const auto result = SplitIntoMeldsOptimization(handCardList);
    _lastDeadWoodScore = result.deadWoodScore;
    // Only a growing number of melds is announced; swapping one meld for another stays silent.
    if (result.melds.size() > _lastMeldHandsCount) {
        AudioManager::PlaySoundEffect(AudioManager::Sounds().setPer);
    }
    _lastMeldHandsCount = result.melds.size();
    if (cardLayer) {
        cardLayer->OnDeadWoodChanged(result.deadWoodScore);
    }
    return {result.deadWoodScore, result.biggestDeadWoodScore};
}

void HandController::CheckHandChange() {
    const std::vector<int> numbers = NumbersOf(handCardList);
    // The order counts, so a mere reordering is reported too. An empty list means that nothing has
    // been reported yet, which is why Reset and Deal clear it.
    if (!HandCardNoList.empty() && HandCardNoList == numbers) {
        return;
    }
    // Stored before the events are raised, so a listener that comes back here with the same hand
    // is not reported to again.
    HandCardNoList = numbers;
    if (!cardLayer) {
        return;
    }
    const DeadWoodScore deadwood = GetDeadWoodScore();
    cardLayer->OnHandChanged(numbers);
    // The first value leaves out the costliest deadwood card: a total of 25 with a biggest card of
    // 10 reports 15 and 25.
    cardLayer->OnHandDeadWoodChanged(deadwood.total - deadwood.biggest, deadwood.total);
}

Sequence HandController::Add(Card& card, int index, bool updateStatus, bool force) {
    if (!IsCardInHandList(card)) {
        // With nine cards listed, index 7 inserts before the eighth card, while 8, anything higher
        // or a negative index appends. A card that is already listed keeps its place whatever the
        // index.
        Insert(card, index < 0 || index >= HandCount() - 1 ? HandCount() : index);
    }
    if (!updateStatus) {
        return Sequence::Create(this);
    }
    UpdateSlots(force, 0);
    SetCardSortingOrder();
    UpdateCardHighlights();
    return MoveToZero(card, 0, force);
}

void HandController::Insert(Card& card, int index) {
    handCardList.emplace(handCardList.begin() + index, card);
    card.SetCanCollide(true);
    // The slots of a hand that is being dealt stand on the arc already.
    if (SlotCount() < HandCount()) {
        slotList.emplace(slotList.begin() + index, GetSlot());
        // The new slot is put straight onto its place for the grown hand. The others move when the
        // caller updates the slots.
        PlaceSlot(index, true, 0);
    }
}

Node& HandController::GetSlot() {
    // Both tests are needed: a slot waiting for a dealt card is listed but has no child, and a
    // slot just taken off the list may still hold its card.
    const auto free = std::ranges::find_if(slotsPool, [this](const Ref<Node>& slot) {
        return slot->ChildCount() == 0 && std::ranges::count(slotList, slot) == 0;
    });
    return free != slotsPool.end() ? **free : *slotsPool.emplace_back(Instantiate(slotPrefab, GetNode()));
}

void HandController::RemoveCard(Card& card, bool returnPool) {
    const int index = IndexOf(handCardList, card);
    if (index < 0) {
        return;
    }
    // The slot stays in `slotsPool`, where GetSlot can find it again. Laying out the rest and
    // reporting the change are left to the caller.
    slotList.erase(slotList.begin() + index);
    handCardList.erase(handCardList.begin() + index);
    if (returnPool) {
        cardPool->ReturnCard(card);
    }
}

Card* HandController::GetCard(int cardNo, bool getFromPool, bool remove) {
    const auto held = std::ranges::find(handCardList, cardNo, &Card::No);
    if (held == handCardList.end() && !getFromPool) {
        return nullptr;
    }
    Card& card = held != handCardList.end() ? **held : cardPool->GetCard();
    card.SetNo(cardNo);
    card.SetHighlightNo(Card::Unmarked);
    // Has no effect on a card fresh from the pool, since RemoveCard ignores cards that are not
    // listed.
    if (remove) {
        RemoveCard(card, false);
    }
    return &card;
}

Task<> HandController::ClearCards() {
    while (!handCardList.empty()) {
        RemoveCard(*handCardList.front(), true);
    }
    // Drops slots that were still waiting for a card when the hand was cleared.
    slotList.clear();
    Reset();
    return {};
}

void HandController::Reset() {
    handSlotArc->CacheSlots();
    // Any real score is lower than this, so the next SortHand takes the sorter's order unless a
    // report has set a score by then.
    _lastDeadWoodScore = NeverEvaluated;
    HandCardNoList.clear();
    const size_t coming = cardLayer ? cardLayer->playerHandCards.size() : UsualHandSize;
    while (slotList.size() < coming) {
        slotList.emplace_back(GetSlot());
    }
    UpdateSlots(true, 0);
}

Sequence HandController::Deal(Card& card, Node& easeCurveTransform, float delay, float durationPart1,
                              float durationPart2, Ease ease1, Ease ease2, bool force) {
    HandCardNoList.clear();
    const int index = IndexOf(handCardList, card);
    // The card must be listed and have its slot by now; an index of -1 makes `at` throw.
    Node& slot = *slotList.at(static_cast<size_t>(index));
    if (force) {
        TakeIntoSlot(card, slot, index);
        return CardPile::UpdatePosition(card, {.force = true});
    }
    // Each flight lasts half of the duration given for its part, so 0.4 s becomes 0.2 s.
    const CardMove rise{.ease = ease1, .duration = durationPart1 / 2, .delay = delay, .ignoreConditions = true};
    const CardMove settle{.ease = ease2, .duration = durationPart2 / 2, .ignoreConditions = true};
    // The callbacks hang the card on the waypoint before the first flight and on its slot before
    // the second. They hold references, so card, waypoint and slot must outlive the sequence.
    return Sequence::Create(this)
        .ChainCallback([&card, &easeCurveTransform] { card.GetNode().SetParent(easeCurveTransform); })
        .Chain(CardPile::UpdatePosition(card, rise))
        .InsertCallback(delay, [] { AudioManager::PlaySoundEffect(AudioManager::Sounds().dealCard); })
        .ChainCallback([this, &card, &slot, index] { TakeIntoSlot(card, slot, index); })
        .Chain(CardPile::UpdatePosition(card, settle));
}

void HandController::TakeIntoSlot(Card& card, Node& slot, int index) const {
    card.GetNode().SetParent(slot);
    card.SetSource(CardSource::Hand);
    SetCardSortingOrder(card, index);
}

void HandController::Swap(Card& card, int targetIndex) {
    // During a deal the lists differ in length, and swapping waits until every slot has its card.
    if (SlotCount() != HandCount() || !IsSwap(card, targetIndex)) {
        return;
    }
    const int own = IndexOf(handCardList, card);
    // A card at 2 with target 5 trades places with the card at 3; further calls take it the rest
    // of the way.
    const int next = own < targetIndex ? own + 1 : own - 1;
    Utils::Swap(handCardList, own, next);
    // The slots trade places along with their cards, so no card changes its parent and the slots
    // glide across.
    Utils::Swap(slotList, own, next);
    UpdateSlots(false, 0);
    SetCardSortingOrder();
}

void HandController::SortHand() {
    CardList order = Sorted(handCardList);
    // Compared with the score of the last evaluation. A tie is not enough: at 20 against 20 the
    // player's own order of melds is kept.
    if (SplitIntoMeldsOptimization(order).deadWoodScore >= _lastDeadWoodScore) {
        order = WithDeadwoodLast(handCardList);
        if (NumbersOf(order) != NumbersOf(handCardList)) {
            AudioManager::PlaySoundEffect(AudioManager::Sounds().setHandWithoutSetPer);
        }
    }
    Rearrange(std::move(order));
    UpdateSlots(false, 0);
    UpdateCardHighlights();
    SetCardSortingOrder();
    CheckHandChange();
}

/// Each card keeps its slot, so the slots carry the cards to their new places.
void HandController::Rearrange(CardList order) {
    std::vector<Ref<Node>> slots;
    for (const Ref<Card>& card : order) {
        slots.push_back(slotList.at(static_cast<size_t>(IndexOf(handCardList, *card))));
    }
    // Replaced only after the loop, which looks up each card's slot by its old place. `order` must
    // hold exactly the cards of the hand.
    slotList = std::move(slots);
    handCardList = std::move(order);
}

void HandController::UpdateSlots(bool force, float delay) {
    for (int index = 0; index < SlotCount(); ++index) {
        PlaceSlot(index, force, delay);
    }
}

void HandController::PlaceSlot(int index, bool force, float delay) {
    Node& slot = *slotList[static_cast<size_t>(index)];
    // A glide still running from an earlier layout would otherwise pull the slot towards its old
    // place.
    Tween::StopAll(slot);
    const Vec3 position = handSlotArc->GetSlotPosition(SlotCount(), index);
    // The slot is turned over, which mirrors its tilt.
    const Vec3 angles{Vec2(slot.LocalEuler()), handSlotArc->GetSlotRotationZ(SlotCount(), SlotCount() - 1 - index)};
    if (force) {
        slot.SetLocalPosition(position).SetLocalEuler(angles);
        return;
    }
    const TweenSettings glide{.duration = moveDuration, .delay = delay};
    // A slot that is as good as in place gets no tween, so repeated updates of a resting hand
    // start nothing.
    if (glm::distance(slot.LocalPosition(), position) > InPlaceDistance) {
        Tween::LocalPosition(slot, position, glide);
    }
    if (std::abs(slot.LocalEuler().z - angles.z) > InPlaceAngle) {
        Tween::LocalEuler(slot, angles, glide);
    }
}

Sequence HandController::MoveToZero(Card& card, float delay, bool force) {
    card.SetSource(CardSource::Hand);
    const int index = IndexOf(handCardList, card);
    if (index < 0) {
        return Sequence::Create(this);
    }
    card.GetNode().SetParent(*slotList.at(static_cast<size_t>(index)));
    // Undoes any growth the card had while it was dragged.
    card.GetNode().SetLocalScale(1);
    return card.StartMove(CardPile::UpdatePosition(card, {.duration = moveDuration, .delay = delay, .force = force}));
}

void HandController::SetCardSortingOrder() {
    int index = 0;
    for (const Ref<Card>& card : handCardList) {
        SetCardSortingOrder(*card, index++);
    }
}

void HandController::CardBlockInHand(int blockedNo) {
    for (const Ref<Card>& card : handCardList) {
        card->SetBlocked(card->No() == blockedNo);
    }
}

void HandController::UpdateCardHighlights(const Card* ignoredCard) {
    std::vector<CardList> melds = SplitIntoMeldsOptimization(handCardList).melds;
    if (ignoredCard) {
        for (CardList& meld : melds) {
            LiftOut(meld, *ignoredCard);
        }
        // Dropping emptied melds closes the gap in the colours: when meld 0 dissolves, the former
        // meld 1 is marked 0.
        std::erase(melds, CardList{});
    }
    for (const Ref<Card>& card : handCardList) {
        const auto meld =
            std::ranges::find_if(melds, [&](const CardList& cards) { return IndexOf(cards, *card) >= 0; });
        card->SetHighlightNo(meld == melds.end() ? Card::Unmarked : static_cast<int>(meld - melds.begin()));
    }
}

void HandController::ScaleAnimation(int selectedIndex, float scaleUpMultiplier, float duration, Card* outsideHand) {
    // The earlier animation may still be scaling the same cards towards other sizes.
    _scaleAnimationSequence.Stop();
    _scaleAnimationSequence = Sequence::Create(this);
    CardList cards = handCardList;
    if (outsideHand && !IsCardInHandList(*outsideHand)) {
        // Stands after the last card of the hand, so the indices of the listed cards stay as they
        // are.
        cards.emplace_back(outsideHand);
    }
    int index = 0;
    for (const Ref<Card>& card : cards) {
        // Selecting 4 grows the cards at 3, 4 and 5; an index below -1 grows none and brings all
        // back to 1.
        const float scale = std::abs(selectedIndex - index++) <= 1 ? scaleUpMultiplier : 1;
        if (!Approximately(card->GetNode().LocalScale().x, scale)) {
            _scaleAnimationSequence.Group(Tween::Scale(card->GetNode(), scale, {duration}));
        }
    }
}
