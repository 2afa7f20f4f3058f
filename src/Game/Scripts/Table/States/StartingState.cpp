/*
 * Shows the countdown and marks the seats that are ready. Exit takes the start buttons and the
 * label down again, and an opponent who stands up sends the table back to waitingState.
 */
#include "Game/Scripts/Table/States/StartingState.h"

#include "Game/Scripts/Missions/MissionProgressNotification.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/StatusLabelPanel.h"
#include "Game/Scripts/Table/UI/UILayer.h"

Task<> StartingState::Enter() {
    SetUpHud(Phase::Starting);
    ShowScores(false);
    if (missionProgressNotification) {
        missionProgressNotification->Show();
    }
    return {};
}

Task<> StartingState::Exit() {
    Ui().StartButtonsOff();
    Ui().SetStatusLabel(StatusLabelPanel::Hidden, 0);
    return {};
}

void StartingState::OnStandUp() {
    Gsm().opponentSeat->Refresh(false);
    Gsm().ChangeState(Gsm().waitingState);
}

// The marks stay on when this state ends; WaitingState hides them on its entry.
void StartingState::OnReady(bool isMe) {
    (isMe ? Gsm().playerSeat : Gsm().opponentSeat)->ShowReady();
}
