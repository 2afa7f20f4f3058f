#include "Game/Scripts/Table/CardController/CardLayer.h"

#include <algorithm>

#include "Corvane/Managers/AudioManager.h"

namespace {

/// Between turns. The player on turn holds one more.
constexpr size_t HandSize = 10;
constexpr int NoCard = -1;
/// From the start of a discard that the server made to its sound.
constexpr float ThrowSoundDelay = 0.3f;

void StopEach(std::vector<Sequence>& sequences) {
    for (const Sequence& sequence : std::exchange(sequences, {})) {
        sequence.Stop();
    }
}

} // namespace

Sequence CardLayer::BeginDealStep(float timeScale) {
    std::erase_if(_dealSteps, std::not_fn(&Sequence::IsAlive));
    return _dealSteps.emplace_back(Sequence::Create(this).SetTimeScale(timeScale));
}

Sequence CardLayer::Shuffle(bool force) {
    const Sequence shuffle = BeginDealStep(shuffleTimeScale);
    deckPile->ClearCards(true).Forget();
    for (int i = 1; i <= totalCardsInDeck; ++i) {
        Card& card = cardPool->GetCard();
        deckPile->Add(card);
        const float delay = static_cast<float>(i) * shuffleDelayBetweenEachCard;
        deckPile->Shuffle(shuffle, card, delay, shuffleMoveDuration, shuffleEasing, force);
    }
    if (!force) {
        AudioManager::PlaySoundEffect(AudioManager::Sounds().shuffleCards);
    }
    return shuffle;
}

Sequence CardLayer::Deal(bool force) {
    const Sequence deal = BeginDealStep(dealTimeScale);
    opponentPile->GetNode().SetLocalEuler(opponentRotations.deal);
    opponentPile->ClearCards(true).Forget();
    handController->ClearCards().Forget();
    dragController->fullDisable = true;

    for (size_t i = 0; i < playerHandCards.size(); ++i) {
        const float delay = static_cast<float>(2 * i) * dealDelayBetweenEachCard;
        Node& waypoint = *dealHandCurveTransforms.at(std::min(i, dealHandCurveTransforms.size() - 1));
        Card& card = *deckPile->GetCard(true);
        card.SetNo(playerHandCards[i]);
        deal.Group(handController->Add(card, HandController::AtEnd, false, false));
        deal.Group(handController->Deal(card, waypoint, delay, dealMoveDurationMePart1, dealMoveDurationMePart2,
                                        dealMeEasePart1, dealMeEasePart2, force));
        if (i < HandSize) {
            DealToOpponent(deal, delay + dealDelayBetweenEachCard, force);
        }
    }
    return deal;
}

void CardLayer::DealToOpponent(const Sequence& deal, float delay, bool force) {
    Card& card = *deckPile->GetCard(true);
    opponentPile->Add(card);
    deal.Group(opponentPile->Deal(card, delay, dealMoveDurationOpponent, dealOppEase, force));
}

Sequence CardLayer::DealDiscard(bool force) {
    const Sequence deal = BeginDealStep(dealDiscardTimeScale);
    throwPile->ClearCards(true).Forget();
    for (const int number : discardedCards) {
        Card& card = *deckPile->GetCard(true);
        card.SetNo(number);
        throwPile->Add(card);
        deal.Group(throwPile->DealDiscard(card, *discardCurveSlot, discardDuration, force));
    }
    if (force) {
        MatchStockToServer();
    }
    return deal;
}

void CardLayer::MatchStockToServer() {
    const int remaining = std::max(0, std::min(remainingCardsInDeck, totalCardsInDeck));
    // A card that is neither seen nor in the stock is the one that the opponent has drawn.
    if (deckPile->Count() > remaining && playerHandCards.size() == HandSize) {
        DealToOpponent({}, 0, true);
    }
    deckPile->SyncDeckCountToServer(remaining);
}

Sequence CardLayer::OpponentPickCardFromThrowZone() {
    return OpponentPickCard(*throwPile, opponentRotations.pickCardFromThrow);
}

Sequence CardLayer::OpponentPickCardFromDeck() {
    return OpponentPickCard(*deckPile, opponentRotations.pickCardFromDeck);
}

Sequence CardLayer::OpponentPickCard(CardPile& from, Vec3 rotation) {
    opponentPile->GetNode().SetLocalEuler(rotation);
    Card& card = *from.GetCard(true);
    card.SetSortingOrder(MovingCardSortingOrderMultiplier);
    card.SetBlocked(false);
    opponentPile->Add(card);
    return opponentPile->UpdatePositions(card, 0, false, true);
}

Sequence CardLayer::OpponentThrowCard(int cardNo) {
    opponentPile->GetNode().SetLocalEuler(opponentRotations.throwCard);
    OpponentThrowCardSequence = Sequence::Create(this).ChainCallback([this, cardNo] {
        Card& card = *opponentPile->GetCard(true);
        AudioManager::PlaySoundEffect(AudioManager::Sounds().ThrowCards(), opponentPile->moveDuration);
        card.SetNo(cardNo);
        card.GetNode().SetActive(true);
        Discard(card);
    });
    return OpponentThrowCardSequence;
}

Sequence CardLayer::PickCardFromDeck() {
    CancelDragging(NoCard, false);
    Card& card = *deckPile->GetCard(true);
    card.SetNo(lastCardInDeck);
    return handController->Add(card, HandController::AtEnd, true, false);
}

Sequence CardLayer::ThrowCard(int cardNo) {
    return Sequence::Create(this).ChainCallback([this, cardNo] {
        // Nothing is reported before the card has left: the server's hand no longer holds it.
        PutDraggedCardBack(NoCard, false);
        Card& card = *handController->GetCard(cardNo, true, true);
        AudioManager::PlaySoundEffect(AudioManager::Sounds().ThrowCards(), ThrowSoundDelay);
        OnMoved();
        handController->UpdateSlots(false, 0);
        handController->UpdateCardHighlights();
        card.SetBlocked(false);
        Discard(card);
        handController->CheckHandChange();
    });
}

void CardLayer::Discard(Card& card) {
    throwPile->Add(card);
    throwPile->UpdatePositions(card, false, true);
}

void CardLayer::Pass() {
    CancelDragging(NoCard, false);
}

Sequence CardLayer::CancelDragging(int throwCardNo, bool force) {
    const Card* card = dragController->draggingCard.Get();
    const CardSource source = card ? card->Source() : CardSource::None;
    const Sequence move = PutDraggedCardBack(throwCardNo, force);
    if (source == CardSource::Deck) {
        OnMoved();
    }
    if (source == CardSource::Deck || source == CardSource::Hand) {
        handController->CheckHandChange();
    }
    return move;
}

Sequence CardLayer::PutDraggedCardBack(int throwCardNo, bool force) {
    Card* card = dragController->draggingCard.Get();
    if (!card) {
        return Sequence::Create(this);
    }
    dragController->CancelDragging();
    if (card->Source() == CardSource::Deck) {
        // It was drawn at the press, so it settles as if it had been let go.
        return handController->Add(*card, HandController::AtEnd, true, force);
    }
    handController->RemoveCard(*card, false);
    handController->UpdateSlots(force, 0);
    if (card->Source() == CardSource::Throw) {
        throwPile->Add(*card);
        return throwPile->UpdatePositions(*card, force, false);
    }
    return handController->Add(*card, HandController::AtEnd, card->No() != throwCardNo, force);
}

void CardLayer::AddSequence(const Sequence& sequence) {
    std::erase_if(TurnSequences, [&](const Sequence& listed) { return listed == sequence || !listed.IsAlive(); });
    TurnSequences.push_back(sequence);
}

void CardLayer::StopSequences() {
    StopEach(TurnSequences);
}

Task<> CardLayer::ClearAllCards() {
    StopSequences();
    StopEach(_dealSteps);
    co_await dragController->ClearCards();
    co_await handController->ClearCards();
    co_await deckPile->ClearCards(true);
    co_await throwPile->ClearCards(true);
    co_await opponentPile->ClearCards(true);
}

Task<> CardLayer::ClearTableCards() {
    deckPile->ClearCards(false).Forget();
    throwPile->ClearCards(false).Forget();
    return {};
}
