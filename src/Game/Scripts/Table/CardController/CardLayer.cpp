/*
 * Turns the hand described by the public fields into card moves between the piles and into
 * sequences for the caller to play. Unless a callback does it, a step moves cards from list to
 * list while its sequence is being built, so the fields must be set and the earlier steps called
 * before it. Deal steps and show steps are also kept in two private lists, because ClearAllCards
 * has to end them before the cards return to the pool.
 */
#include "Game/Scripts/Table/CardController/CardLayer.h"

#include <algorithm>

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/Camera/CameraActions.h"
#include "Game/Scripts/Table/CardController/CardKoAnimator.h"
#include "Game/Scripts/Table/CardController/MeldingNew.h"
#include "Game/Scripts/Table/DeadWood/DeadWoodManager.h"
#include "Game/Scripts/Table/DeadWood/JackPotManager.h"

namespace {

/// Between turns. The player on turn holds one more.
constexpr size_t HandSize = 10;
constexpr int NoCard = -1;
/// From the start of a discard that the server made to its sound.
constexpr float ThrowSoundDelay = 0.3f;
/// The cards of the player who did not finish are drawn this far above the finisher's.
constexpr int DefenderOrder = 50;

// The list is emptied before the first stop, so code set off by a stop may add to it without
// disturbing this loop.
void StopEach(std::vector<Sequence>& sequences) {
    for (const Sequence& sequence : std::exchange(sequences, {})) {
        sequence.Stop();
    }
}

int DeadWoodOf(const MeldingNew& display) {
    int points = 0;
    for (const int number : NumbersOf(display.DeadWoodCards)) {
        // Negative entries score nothing and never reach GetCardScore.
        points += number < 0 ? 0 : Brindlewood::HandEvaluator::GetCardScore(number);
    }
    return points;
}

} // namespace

// Files the new step before any card is added to it, so that clearing the table can stop it at any
// point of the deal.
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
        // Counting from 1 makes even the first card wait: with a spacing of 0.02 and 52 cards, the
        // first leaves at 0.02 and the last at 1.04, before the time scale.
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
        // The hands alternate: with a spacing of 0.1, the player's third card, i = 2, leaves at
        // 0.4 and the opponent's at 0.5. An eleventh card of the player's leaves at 2.0 without a
        // partner.
        const float delay = static_cast<float>(2 * i) * dealDelayBetweenEachCard;
        // Cards beyond the last waypoint share it. The list needs at least one entry, since with
        // none the subtraction wraps around and at throws.
        Node& waypoint = *dealHandCurveTransforms.at(std::min(i, dealHandCurveTransforms.size() - 1));
        // Not null even for an empty stock, which then gives a pool card at its place.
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

// Runs last in a forced deal, once the hands and the discards have taken their cards. With 52
// cards, two hands of 10 and one discard, 31 are left; if the server reports 30, one more goes to
// the opponent. A player who holds 11 has the extra card, so then the stock is only trimmed.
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

// The pile turns at once, but the card is taken only when the callback runs, which therefore keeps
// its own copy of the number.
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
        // A dragged card is back in its list by now, so it is found even if it is the one to
        // throw, and a dragged discard ends up under it. The hand must hold cardNo, as the result
        // is not checked.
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
    // Read before the card moves, because joining a pile can change its source, as in
    // DeckPile::Add.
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

// Does the work of CancelDragging without reporting it, which ThrowCard needs. With nothing
// dragged it returns an empty sequence that can still be chained.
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

// The card leaves the hand and a placeholder joins the discards during building, before anything
// plays. Group runs a step beside the one chained before it, so the camera shake, the jump of the
// stock and the hit effects start together after the sound.
Sequence CardLayer::StartKnockOut() {
    const bool playerFinished = finisherIndex == 0;
    const bool withEffects = playerFinished && finishingType == FinishingType::Gin;
    Card* card = playerFinished ? handController->GetCard(cardToBeFinishedWith, true, true) : nullptr;
    handController->UpdateSlots(false, 0);

    const Sequence knockOut = Sequence::Create(this).SetTimeScale(koTimeScale);
    knockOut.Chain(cardKoAnimator->MoveUpPosition(card, cardToBeFinishedWith, knockOutTotalUpDuration, withEffects))
        .Group(cameraActions->IncreaseFov(knockOutTotalUpDuration))
        .Chain(SlamOntoDiscards())
        .Group(cameraActions->DecreaseFov(knockOutTotalDownDuration))
        .ChainCallback([] { AudioManager::PlaySoundEffect(AudioManager::Sounds().slamCard); })
        .Chain(cameraActions->ShakeCamera())
        .Group(deckPile->DeckJump())
        .Group(cardKoAnimator->AfterKnockOut(koEndDelay, withEffects));
    return KeepShowStep(knockOut);
}

Sequence CardLayer::SlamOntoDiscards() {
    // A hidden card finds the place and the tilt that a discard would have.
    Card& placeholder = cardPool->GetCard();
    placeholder.SetNo(Card::Hidden);
    throwPile->Add(placeholder);
    // Forced, so that the final pose can be read right below. The placeholder stays listed until
    // the discard pile is cleared.
    throwPile->UpdatePositions(placeholder, true, false);

    const Node& top = throwPile->GetTopCard();
    const Node& space = cardKoAnimator->GetNode();
    // For a unit quaternion the conjugate is the inverse: with the node at 30 degrees and the card
    // at 50 about the same axis, the local rotation is 20.
    return cardKoAnimator->MoveDownPosition(space.InverseTransformPoint(top.Position()),
                                            glm::conjugate(space.Rotation()) * top.Rotation(),
                                            knockOutTotalDownDuration);
}

Sequence CardLayer::CameraMovement(bool toMeldingPosition, bool force) {
    return cameraActions->CameraMovement(toMeldingPosition, force);
}

Sequence CardLayer::StartMeldingNew() {
    MeldingNew& finisher = *meldingNews.at(static_cast<size_t>(finisherIndex));
    // finisherIndex must be 0 or 1; at throws for anything else.
    MeldingNew& defender = *meldingNews.at(static_cast<size_t>(1 - finisherIndex));
    finisher.order = 0;
    defender.order = DefenderOrder;
    for (MeldingNew* display : {&finisher, &defender}) {
        display->GenerateSlots();
        display->GenerateCards(*handController->handSlotArc);
    }

    const Sequence melding = Sequence::Create(this);
    // Left to a callback because the show is built before it plays: cleared at once, the hand
    // would vanish before the knock-out.
    melding.ChainCallback([this] { handController->ClearCards().Forget(); });
    melding.Group(meldingNews[0]->InitialHandCardAnimation());
    melding.Chain(LayOut(finisher));
    melding.Chain(LayOut(defender));
    melding.Chain(finisher.Layoff());
    return KeepShowStep(melding);
}

Sequence CardLayer::LayOut(MeldingNew& display) {
    const Sequence layOut = Sequence::Create(this);
    if (meldingNews[1] == &display) {
        // The opponent holds the fan of backs up to the moment at which the faces leave it.
        layOut.ChainCallback([this] { opponentPile->GetNode().SetLocalEuler(opponentRotations.melding); });
    }
    return layOut.Chain(display.Run());
}

// Both totals are read at this call, not when the step plays, from the displays that
// StartMeldingNew sets up.
Sequence CardLayer::DeadWoodsMerge() {
    return KeepShowStep(deadWoodManager->Play(DeadWoodOf(*meldingNews[0]), DeadWoodOf(*meldingNews[1]), winnerIndex,
                                              finisherIndex, cardToBeFinishedWith == Card::Joker, finishingType));
}

Sequence CardLayer::JackPotAnimate() {
    return KeepShowStep(jackPotManager->OpenJackPot(winnerIndex, earnedJackpot));
}

Sequence CardLayer::KeepShowStep(const Sequence& step) {
    return _showSteps.emplace_back(step);
}

// A sequence added twice is listed once, and ended ones are dropped.
void CardLayer::AddSequence(const Sequence& sequence) {
    std::erase_if(TurnSequences, [&](const Sequence& listed) { return listed == sequence || !listed.IsAlive(); });
    TurnSequences.push_back(sequence);
}

void CardLayer::StopSequences() {
    StopEach(TurnSequences);
}

// Sequences end before the piles are emptied, because a pooled card may be handed out again and a
// sequence still alive would go on moving it.
Task<> CardLayer::ClearAllCards() {
    StopSequences();
    StopEach(_dealSteps);
    for (const Sequence& step : std::exchange(_showSteps, {})) {
        step.Complete();
    }
    co_await dragController->ClearCards();
    co_await handController->ClearCards();
    co_await deckPile->ClearCards(true);
    co_await throwPile->ClearCards(true);
    co_await opponentPile->ClearCards(true);
    // A table that is only for handling cards has no show.
    if (cardKoAnimator) {
        co_await meldingNews[0]->ClearCards();
        co_await meldingNews[1]->ClearCards();
        co_await cardKoAnimator->ClearCards(false);
    }
}

// The pile cards stay listed until their fade ends; a Shuffle or DealDiscard that comes sooner
// stops the fade of its pile and returns the cards at once.
Task<> CardLayer::ClearTableCards() {
    deckPile->ClearCards(false).Forget();
    throwPile->ClearCards(false).Forget();
    return cardKoAnimator ? cardKoAnimator->ClearCards(false) : Task<>();
}
