#include "Game/Scripts/Table/States/PlayerTurnState.h"

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/GamePlayWarnings/GamePlayWarnings.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/GameActionButton.h"
#include "Game/Scripts/Table/UI/UILayer.h"

namespace {

using Warning = GamePlayWarnings::TableWarning;

/// Before the draw.
constexpr int HandSize = 10;

} // namespace

Task<> PlayerTurnState::Enter() {
    TableManager& table = Gsm();
    _isPicked = false;
    _handCount = Cards().handController->HandCount();
    if (table.CanPlayerPass()) {
        if (!table.HasOpponentPassed()) {
            Ui().YouStartAnimation();
        }
        Ui().ActionButtonOn(GameActionButton::PassValue);
    }
    Listen();
    Cards().isMyTurn = true;
    SetUpTurn();
    CardControlAfterMoves(cts.Token()).Forget();
    table.playerSeat->SetTurnOn(table.remainingTime, cts.Token()).Forget();
    return {};
}

Task<> PlayerTurnState::Exit() {
    ++Gsm().turnNumber;
    Ui().ActionButtonOff();
    Ui().gameActionButton->OnGameActionButtonClick = nullptr;
    Gsm().playerSeat->SetTurnOff();

    // The other handlers stay, so the order of the hand is still sent during the opponent's turn.
    CardLayer& cards = Cards();
    cards.OnHandDeadWoodChanged = nullptr;
    cards.OnTryToPickCard.Remove(this);
    cards.OnTryToThrowCard.Remove(this);
    cards.isMyTurn = false;
    cards.dragController->lastPickedCardFromThrowZoneNo = Card::Hidden;
    cards.handController->CardBlockInHand(Card::Hidden);
    cards.dragController->ChangeControl(false, false, false);
    cts.Cancel();
    return {};
}

void PlayerTurnState::Listen() {
    Ui().gameActionButton->OnGameActionButtonClick = std::bind_front(&PlayerTurnState::ActionButtonClick, this);
    CardLayer& cards = Cards();
    cards.OnHandChanged = std::bind_front(&TableManager::SendHandData, &Gsm());
    cards.OnHandDeadWoodChanged = std::bind_front(&PlayerTurnState::OnHandDeadWoodChanged, this);
    cards.OnThrowCard = std::bind_front(&PlayerTurnState::ThrowCard, this);
    cards.OnPickCard = std::bind_front(&PlayerTurnState::PickCard, this);
    cards.OnMoved = std::bind_front(&PlayerTurnState::CardControl, this);
    cards.OnTryToPickCard.Add(this, &PlayerTurnState::OnTryToPickCard);
    cards.OnTryToThrowCard.Add(this, &PlayerTurnState::OnTryToThrowCard);
}

/// The opponent's discard may be waiting for their draw to be shown, and the permissions depend on the pile.
Task<> PlayerTurnState::CardControlAfterMoves(CancellationToken token) {
    co_await WaitUntil([this] { return !IsShowingMoves(); }, token);
    CardControl();
}

void PlayerTurnState::CardControl() {
    CardLayer& cards = Cards();
    _handCount = cards.handController->HandCount();
    _ableToPick = _handCount <= HandSize;
    _pickFromDeck = _ableToPick && !Gsm().CanPlayerPass() && cards.deckPile->Count() > 0 && cards.isMyTurn;
    _lockedCardInThrow = IsUpCardLocked();
    _pickFromThrow = _ableToPick && !_lockedCardInThrow && cards.isMyTurn;
    _throwCard = !_ableToPick && cards.isMyTurn;
    cards.dragController->ChangeControl(_pickFromDeck, _pickFromThrow, _throwCard);
    cards.handController->CardBlockInHand(cards.dragController->lastPickedCardFromThrowZoneNo);
    if (_lockedCardInThrow) {
        cards.throwPile->LockLastCard();
    }
}

void PlayerTurnState::PickCard(int cardNo, bool isFromDeck) {
    if (!std::exchange(_isPicked, true)) {
        Cards().dragController->lastPickedCardFromThrowZoneNo = cardNo;
        Gsm().SendPickCard(isFromDeck);
    }
}

void PlayerTurnState::ThrowCard(int cardNo) {
    Cards().isMyTurn = false;
    Gsm().SendThrowCard(cardNo);
}

void PlayerTurnState::OnHandDeadWoodChanged(int knockValue, int deadwoodValue) const {
    const bool mayFinish = Cards().handController->HandCount() > HandSize && (knockValue <= 0 || !Ui().straight);
    if (Gsm().CanPlayerPass()) {
        Ui().ActionButtonOn(GameActionButton::PassValue);
    } else {
        Ui().ActionButtonOn(mayFinish ? knockValue : GameActionButton::HiddenValue);
    }
    Ui().UpdateDeadWoodLabel(deadwoodValue);
}

void PlayerTurnState::ActionButtonClick(GameActionButtonType type) const {
    if (type == GameActionButtonType::Pass) {
        Gsm().SendPass();
    } else {
        Gsm().SendFinish(Cards().handController->handCardList);
    }
}

void PlayerTurnState::OnTryToPickCard(Card& card) {
    GamePlayWarnings& warnings = *Gsm().gamePlayWarnings;
    if (_handCount > HandSize) {
        warnings.Refresh(Warning::AlreadyPickedCard);
    } else if (card.Blocked()) {
        warnings.Refresh(Warning::NotPickAbleCard);
    } else if (card.Source() == CardSource::Deck && !_pickFromDeck) {
        warnings.Refresh(Warning::CantPickFromDeck);
    }
}

void PlayerTurnState::OnTryToThrowCard(Card& card) {
    // A card that is carried over the table is not listed in the hand.
    const int held = Cards().handController->HandCount() + (card.Source() == CardSource::Hand ? 1 : 0);
    if (held <= HandSize) {
        Gsm().gamePlayWarnings->Refresh(Warning::NeedToPickCardFirst);
    } else if (card.Blocked()) {
        Gsm().gamePlayWarnings->Refresh(Warning::NotThrownAbleCard);
    }
}

void PlayerTurnState::OnPickFromDeck(int) {
    if (_isPicked) {
        return;
    }
    PlayDraw([this] { return Cards().PickCardFromDeck(); });
    CardControl();
    Cards().handController->CheckHandChange();
}

void PlayerTurnState::OnThrowCard(int cardNo) {
    // A card that is still held must not be played once the turn is over.
    Cards().CancelDragging(Card::Hidden, false);
    Ui().ActionButtonOff();
    PlayDiscard([this, cardNo] { return Cards().ThrowCard(cardNo); });
    EndTurn();
}

void PlayerTurnState::OnPass() {
    Cards().Pass();
    Gsm().playerSeat->ShowPass();
    EndTurn();
}

void PlayerTurnState::EndTurn() const {
    Gsm().ChangeState(Gsm().opponentTurnState);
}
