/*
 * Shows the waiting display until an opponent sits down, then refreshes their seat and changes to
 * startingState.
 */
#include "Game/Scripts/Table/States/WaitingState.h"

#include "Game/Scripts/Missions/MissionProgressNotification.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"

Task<> WaitingState::Enter() {
    SetUpHud(Phase::Waiting);
    ShowScores(false);
    // Clears the marks that StartingState may have set, so that none carries over to the next
    // countdown.
    OnBothSeats(&Seat::HideReady);
    if (missionProgressNotification) {
        missionProgressNotification->Show();
    }
    co_await NextFrame();
}

Task<> WaitingState::Exit() {
    Ui().ExtraInfoOff();
    return {};
}

void WaitingState::OnSitDown() {
    Gsm().opponentSeat->Refresh(false);
    Gsm().ChangeState(startingState);
}
