/*
 * Gives the table's states access to the manager and its layers, and sets up the display for a
 * phase. SetUpHud fans one phase out to panels, buttons, piggy and status label; these set their
 * switches for the new phase outright, so little depends on what the state before left on. The
 * other helpers act on the seats and cards, or move the table on through the manager's
 * ChangeState. The class holds no data of its own: what the helpers read and change belongs to the
 * manager and the objects it points to.
 */
#include "Game/Scripts/Table/States/GameStateBase.h"

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/RushTimer/RushTimer.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/GameButtons.h"
#include "Game/Scripts/Table/UI/StatusLabelPanel.h"
#include "Game/Scripts/Table/UI/UILayer.h"

TableManager& GameStateBase::Gsm() const {
    // The cast to a reference throws std::bad_cast if the machine is of another type. stateMachine
    // is dereferenced first, so it must be set before any helper here runs.
    return dynamic_cast<TableManager&>(*stateMachine);
}

UILayer& GameStateBase::Ui() const {
    return *Gsm().uiLayer;
}

CardLayer& GameStateBase::Cards() const {
    return *Gsm().cardLayer;
}

void GameStateBase::SetUpHud(Phase phase) const {
    SetUpPanels(phase);
    SetUpButtons(phase);
    SetUpStatus(phase);
    // False from the deal to the end of the melding, and true again at game over.
    Ui().SetSafeToLeave(phase == Phase::Waiting || phase == Phase::Starting || phase == Phase::GameOver);
}

void GameStateBase::SetUpPanels(Phase phase) const {
    UILayer& ui = Ui();
    const bool beforeMatch = phase == Phase::Waiting || phase == Phase::Starting;
    const bool afterHand = phase == Phase::Melding || phase == Phase::GameOver;
    afterHand ? ui.InfoOff() : ui.InfoOn();
    beforeMatch ? ui.SmokeOn() : ui.SmokeOff();
    beforeMatch ? ui.ExtraInfoOn() : ui.ExtraInfoOff();
    // The || binds tighter than the ?:, so the table top is off after a hand and while waiting. In
    // the starting phase it is on, together with the smoke.
    afterHand || phase == Phase::Waiting ? ui.TableTopOff() : ui.TableTopOn();
    phase == Phase::Turn ? ui.DeadwoodPanelOn() : ui.DeadwoodPanelOff();
    phase == Phase::Turn ? ui.DeckCountLabelOn() : ui.DeckCountLabelOff();
}

void GameStateBase::SetUpButtons(Phase phase) const {
    UILayer& ui = Ui();
    const bool afterHand = phase == Phase::Melding || phase == Phase::GameOver;
    phase == Phase::Turn ? ui.SortButtonOn() : ui.SortButtonOff();
    phase == Phase::Waiting ? ui.ChatButtonOff() : ui.ChatButtonOn();
    afterHand ? ui.MenuButtonOff() : ui.MenuButtonOn();
    afterHand ? ui.MissionsOff() : ui.MissionsOn();
    SetUpPiggy(phase);
}

void GameStateBase::SetUpPiggy(Phase phase) const {
    UILayer& ui = Ui();
    switch (phase) {
    case Phase::Waiting:
    case Phase::Starting:
        ui.PiggyOn();
        ui.PiggyButtonIdle();
        break;
    case Phase::Dealing:
    case Phase::Turn:
        ui.PiggyOn();
        ui.PiggyButtonProgress();
        break;
    case Phase::Melding:
        ui.PiggyButtonIdle();
        ui.PiggyOff();
        break;
    case Phase::GameOver:
        // The button's mode is left as it was; only melding resets it to idle before hiding.
        ui.PiggyOff();
        break;
    }
}

void GameStateBase::SetUpStatus(Phase phase) const {
    UILayer& ui = Ui();
    switch (phase) {
    case Phase::Waiting:
        ui.SetStatusLabel(StatusLabelPanel::Waiting, 0);
        ui.StartButtonsOn(GameButtons::Waiting);
        break;
    case Phase::Starting:
        ui.SetStatusLabel(StatusLabelPanel::Countdown, Gsm().remainingTime);
        ui.StartButtonsOn(GameButtons::Countdown);
        break;
    case Phase::GameOver:
        // remainingTime is read once, here, so it must hold the time to count down from before the
        // display is set up.
        ui.SetStatusLabel(StatusLabelPanel::Countdown, Gsm().remainingTime);
        ui.StartButtonsOff();
        break;
    default:
        ui.SetStatusLabel(StatusLabelPanel::Hidden, 0);
        ui.StartButtonsOff();
        break;
    }
}

void GameStateBase::OnBothSeats(void (Seat::*operation)()) const {
    // Both seats are dereferenced unchecked, so both must exist even while nobody sits opposite.
    std::invoke(operation, *Gsm().playerSeat);
    std::invoke(operation, *Gsm().opponentSeat);
}

void GameStateBase::ShowScores(bool scores) const {
    OnBothSeats(scores ? &Seat::ShowScore : &Seat::HideScore);
    OnBothSeats(scores ? &Seat::InfoPanelOff : &Seat::InfoPanelOn);
}

void GameStateBase::CancelDrag() const {
    Cards().CancelDragging(Card::Hidden, true);
}

void GameStateBase::BeginTurn() const {
    TableManager& table = Gsm();
    // whoisTurn must be up to date by now. Any value but PlayerSide leads to the opponent's turn.
    table.ChangeState(table.whoisTurn == PlayerSide ? table.playerTurnState : table.opponentTurnState);
}

void GameStateBase::AbandonHand() const {
    TableManager& table = Gsm();
    table.opponentSeat->Refresh(false);
    table.rushTimer->Stop();
    Ui().ActionButtonOff();
    // The cards go last: leaving a state completes what it was doing with them.
    table.ChangeState(table.waitingState);
    // Not awaited, so the clearing may still be running after this method returns.
    Cards().ClearAllCards().Forget();
}

void GameStateBase::CatchUp(Sequence sequence, float seconds) {
    if (sequence.IsAlive() && sequence.Duration() > 0) {
        // Progress is a fraction of the whole: 2 seconds away from a 4 second sequence at 0.25
        // gives 0.25 + 2 / 4 = 0.75. The test for a positive duration keeps the division from a
        // zero.
        sequence.SetProgress(sequence.Progress() + seconds / sequence.Duration());
    }
}
