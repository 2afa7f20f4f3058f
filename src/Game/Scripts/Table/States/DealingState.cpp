/*
 * Sets the table up for a new hand, plays shuffle, deal and discard as one sequence, and begins
 * the turn when that is done. Card moves reported meanwhile are answered by asking for a fresh
 * snapshot of the table.
 */
#include "Game/Scripts/Table/States/DealingState.h"

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/RushTimer/RushTimer.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"

Task<> DealingState::Enter() {
    TableManager& table = Gsm();
    // A hand that is dealt again interrupts a turn, whose end must not count in the new one.
    table.turnNumber = 0;
    SetUpHud(Phase::Dealing);
    OnBothSeats(&Seat::HideReady);
    ShowScores(true);

    _sequence = Sequence::Create(this);
    _sequence.Chain(Cards().Shuffle(false));
    _sequence.Chain(Cards().Deal(false));
    _sequence.Chain(Cards().DealDiscard(false));
    co_await _sequence.Until(cts.Token());

    AudioManager::PlaySoundEffect(AudioManager::Sounds().gameStart);
    // Time spent on the deal is taken off the clocks: 30 seconds left before a deal of 4 become
    // 26. The rush clock must be started after its own deduction, or it would run late.
    table.remainingTime -= _sequence.Duration();
    if (Ui().rush) {
        table.rushTime -= _sequence.Duration();
        table.rushTimer->Run(table.rushTime);
    }
    BeginTurn();
}

Task<> DealingState::Exit() {
    // Completing brings the cards to where the deal ends, so that the next state does not begin
    // with cards in mid-air.
    _sequence.Complete();
    cts.Cancel();
    return {};
}

void DealingState::OnRivalLeft() {
    Ui().RivalIsLeftAnimation();
}

void DealingState::OnPickFromDeck(int) {
    TableManager::GetTableRefresh();
}

void DealingState::OnPickFromThrow() {
    TableManager::GetTableRefresh();
}
