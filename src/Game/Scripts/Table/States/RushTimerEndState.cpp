/*
 * Blocks dragging and gathers late discards in one sequence until the game is reported finished.
 * OnGameFinished waits for that sequence and then changes to checkState; Exit cancels the wait.
 */
#include "Game/Scripts/Table/States/RushTimerEndState.h"

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/RushTimer/RushTimer.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"

Task<> RushTimerEndState::Enter() {
    _rushTimeEndSequence = {};
    Cards().dragController->fullDisable = true;
    Ui().TimeIsUpAnimationOn();
    Gsm().rushTimer->Stop();
    return {};
}

Task<> RushTimerEndState::Exit() {
    Ui().TimeIsUpAnimationOff();
    CancelDrag();
    cts.Cancel();
    return {};
}

void RushTimerEndState::OnRivalLeft() {
    Ui().RivalIsLeftAnimation();
}

void RushTimerEndState::OnThrowCard(int cardNo) {
    // The turn has passed on already.
    const bool playerThrew = Gsm().whoisTurn == OpponentSide;
    // The first discard, or one that comes after the sequence has ended, opens a new sequence.
    // Others join the running one and play alongside.
    if (!_rushTimeEndSequence.IsAlive()) {
        _rushTimeEndSequence = Sequence::Create(this);
        Cards().AddSequence(_rushTimeEndSequence);
    }
    _rushTimeEndSequence.Group(playerThrew ? Cards().ThrowCard(cardNo) : Cards().OpponentThrowCard(cardNo));
}

void RushTimerEndState::OnGameFinished() {
    CheckAfterThrows(cts.Token()).Forget();
}

Task<> RushTimerEndState::CheckAfterThrows(CancellationToken token) {
    if (_rushTimeEndSequence.IsAlive()) {
        co_await _rushTimeEndSequence.Until(token);
    }
    // Reached at once when no discard is being shown.
    Gsm().ChangeState(Gsm().checkState);
}
