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
    _passSent = false;
    _timeIsUp = false;
    _notice = Warning::None;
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
    RunClock(cts.Token()).Forget();
    return {};
}

Task<> PlayerTurnState::RunClock(CancellationToken token) {
    co_await Gsm().playerSeat->SetTurnOn(Gsm().remainingTime, token);
    OnTimeUp();
}

void PlayerTurnState::OnTimeUp() {
    _timeIsUp = true;
    Cards().CancelDragging(Card::Hidden, true);
    Ui().ActionButtonOff();
    CardControl();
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

    // Whatever a refusal said is over with the turn; what the server did in the player's place is told.
    GamePlayWarnings& warnings = *Gsm().gamePlayWarnings;
    warnings.Hide();
    warnings.Refresh(std::exchange(_notice, Warning::None));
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
    const bool mayMove = cards.isMyTurn && !_timeIsUp;
    _pickFromDeck = _pickFromDeck && mayMove;
    _pickFromThrow = _ableToPick && !_lockedCardInThrow && mayMove;
    _throwCard = !_ableToPick && mayMove;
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
    if (_timeIsUp) {
        Ui().ActionButtonOff();
    } else if (Gsm().CanPlayerPass()) {
        Ui().ActionButtonOn(GameActionButton::PassValue);
    } else {
        Ui().ActionButtonOn(mayFinish ? knockValue : GameActionButton::HiddenValue);
    }
    Ui().UpdateDeadWoodLabel(deadwoodValue);
}

void PlayerTurnState::ActionButtonClick(GameActionButtonType type) {
    if (type == GameActionButtonType::Pass) {
        _passSent = true;
        Gsm().SendPass();
    } else {
        Gsm().SendFinish(Cards().handController->handCardList);
    }
}

void PlayerTurnState::OnTryToPickCard(Card& card) {
    GamePlayWarnings& warnings = *Gsm().gamePlayWarnings;
    if (_timeIsUp) {
        // Not a rule: the notice of what the server did follows.
        return;
    }
    if (!Cards().isMyTurn) {
        // The discard is made; the server's answer is on its way.
        warnings.Refresh(Warning::NotYourTurn);
    } else if (_handCount > HandSize) {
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
    // Once the discard is made, a card let go over the table only goes back: there is nothing to explain.
    if (_timeIsUp || !Cards().isMyTurn) {
        return;
    }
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
    _notice = Warning::TimeRanOutMoved;
    PlayDraw([this] { return Cards().PickCardFromDeck(); });
    CardControl();
    Cards().handController->CheckHandChange();
}

void PlayerTurnState::OnThrowCard(int cardNo) {
    // Only a discard that the server made for the player is reported back; the player's own is answered by set-turn.
    // A draw that the player made is not the server's to tell of.
    _notice = _isPicked ? Warning::TimeRanOutDiscarded : Warning::TimeRanOutMoved;
    // A card that is still held must not be played once the turn is over.
    Cards().CancelDragging(Card::Hidden, false);
    Ui().ActionButtonOff();
    PlayDiscard([this, cardNo] { return Cards().ThrowCard(cardNo); });
    EndTurn();
}

void PlayerTurnState::OnPass() {
    if (!_passSent) {
        _notice = Warning::TimeRanOutPassed;
    }
    Cards().Pass();
    Gsm().playerSeat->ShowPass();
    EndTurn();
}

void PlayerTurnState::EndTurn() const {
    Gsm().ChangeState(Gsm().opponentTurnState);
}
