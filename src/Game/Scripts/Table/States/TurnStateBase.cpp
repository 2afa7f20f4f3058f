/*
 * Runs the clock, the end of the game and the showing of reported moves for both kinds of turn.
 * Moves go to the card layer as sequences, and _draw ties a discard to the draw before it.
 */
#include "Game/Scripts/Table/States/TurnStateBase.h"

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/RushTimer/RushTimer.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"

void TurnStateBase::OnUpdate() {
    Gsm().remainingTime -= Time::Delta();
}

void TurnStateBase::OnRivalLeft() {
    Ui().RivalIsLeftAnimation();
}

void TurnStateBase::OnGameFinished() {
    // The last moves reach their end before checkState takes over.
    CompleteMoves();
    Gsm().rushTimer->Stop();
    Gsm().ChangeState(Gsm().checkState);
}

void TurnStateBase::OnFocus(float secondPassed) {
    CancelDrag();
    Gsm().rushTimer->Refresh(secondPassed);
}

void TurnStateBase::SetUpTurn() const {
    SetUpHud(Phase::Turn);
    ShowScores(true);
    Cards().dragController->fullDisable = false;

    HandController& hand = *Cards().handController;
    if (Gsm().turnNumber == 0) {
        hand.SortHand();
    } else if (hand.HandCardNoList.empty()) {
        // Laid out from a snapshot, and not yet looked at.
        hand.UpdateCardHighlights();
        hand.CheckHandChange();
    }
}

bool TurnStateBase::IsUpCardLocked() const {
    // One card is the up-card alone; from the second on, a discard covers it and the lock is gone.
    return Gsm().BothPlayersPassed() && Cards().throwPile->Count() < 2;
}

void TurnStateBase::PlayDraw(const std::function<Sequence()>& draw) {
    CompleteMoves();
    // Called only now, so that the sequence is built on the cards as the earlier moves left them.
    _draw = draw();
    Cards().AddSequence(_draw);
}

void TurnStateBase::PlayDiscard(std::function<Sequence()> discard) {
    const auto start = [this, discard = std::move(discard)] { Cards().AddSequence(discard()); };
    if (_draw.IsAlive()) {
        // The discard is not even created until the draw completes.
        _draw.OnComplete(start);
    } else {
        CompleteMoves();
        start();
    }
}

bool TurnStateBase::IsShowingMoves() const {
    return std::ranges::any_of(Cards().TurnSequences, &Sequence::IsAlive);
}

void TurnStateBase::CompleteMoves() const {
    // A draw that completes may start its discard.
    while (IsShowingMoves()) {
        // Copied out of the list, because completing it may add a sequence and move the elements.
        const Sequence oldest = *std::ranges::find_if(Cards().TurnSequences, &Sequence::IsAlive);
        oldest.Complete();
    }
}
