#include "Game/Scripts/Table/States/OpponentTurnState.h"

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/GamePlayWarnings/GamePlayWarnings.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"

Task<> OpponentTurnState::Enter() {
    TableManager& table = Gsm();
    CardLayer& cards = Cards();
    if (IsUpCardLocked()) {
        cards.throwPile->LockLastCard();
    }
    // Also when the opponent starts the hand: the server keeps the order of the hand, for a snapshot to lay out.
    cards.OnHandChanged = std::bind_front(&TableManager::SendHandData, &table);
    cards.OnHandDeadWoodChanged = [this](int, int deadwood) { Ui().UpdateDeadWoodLabel(deadwood); };
    cards.OnTryToPickCard.Add(
        this, [this](Card&) { Gsm().gamePlayWarnings->Refresh(GamePlayWarnings::TableWarning::NotYourTurn); });
    SetUpTurn();
    // A hand laid out from a snapshot starts counting its turns there, so only the pass flags tell its opening.
    if (table.turnNumber == 0 && table.IsHandOpening()) {
        Ui().OppStartAnimation();
    }
    table.opponentSeat->SetTurnOn(table.remainingTime).Forget();
    return {};
}

Task<> OpponentTurnState::Exit() {
    ++Gsm().turnNumber;
    Cards().OnTryToPickCard.Remove(this);
    Cards().OnHandChanged = nullptr;
    Gsm().opponentSeat->SetTurnOff();
    return {};
}

void OpponentTurnState::OnSitDown() {
    AudioManager::PlaySoundEffect(AudioManager::Sounds().opponentFound);
}

void OpponentTurnState::OnPass() {
    Gsm().opponentSeat->ShowPass();
    AudioManager::PlaySoundEffect(AudioManager::Sounds().pass);
    Gsm().ChangeState(Gsm().playerTurnState);
}

void OpponentTurnState::OnPickFromDeck(int) {
    PlayDraw([this] { return Cards().OpponentPickCardFromDeck(); });
}

void OpponentTurnState::OnPickFromThrow() {
    PlayDraw([this] { return Cards().OpponentPickCardFromThrowZone(); });
}

void OpponentTurnState::OnThrowCard(int cardNo) {
    PlayDiscard([this, cardNo] { return Cards().OpponentThrowCard(cardNo); });
    Gsm().ChangeState(Gsm().playerTurnState);
}
