#include "Game/Scripts/Table/SeatLost/SeatLost.h"

#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/Locale.h"

void SeatLost::Show(Reason reason) {
    message->SetReference(reason == Reason::Away ? "seatLostAway" : "seatLostChips");
    Open();
}

void SeatLost::OnClose() {
    container->SetActive(false);
    // The server has put the player in a lobby already.
    TableManager::GotoExitState(nullptr);
}
