/*
 * Clears the table and then picks the next state from gameState. Enter starts Refresh without
 * waiting for it, and Exit cancels the token that Refresh checks once the cards are gone.
 * gameState and showDealing are read only after that check.
 */
#include "Game/Scripts/Table/States/InitialState.h"

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/RushTimer/RushTimer.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"

Task<> InitialState::Enter() {
    Refresh(cts.Token()).Forget();
    return {};
}

Task<> InitialState::Exit() {
    cts.Cancel();
    return {};
}

Task<> InitialState::Refresh(CancellationToken token) {
    TableManager& table = Gsm();
    table.rushTimer->Stop();
    Cards().StopSequences();
    Tween::CompleteAll();
    CancelDrag();
    Cards().CameraMovement(false, false);
    if (stickerNGifts) {
        stickerNGifts->SetGiftTabEnable(true);
    }
    co_await Cards().ClearAllCards();
    // Leaving the state during the clearing ends the refresh here, before it can reset the seats
    // or change the state a second time.
    token.ThrowIfCancelled();

    table.opponentSeat->Refresh(true);
    table.playerSeat->Refresh(true);
    if (gameState == TableState::WaitingPlayers) {
        table.ChangeState(table.waitingState);
    } else if (gameState == TableState::WaitingTimerStart) {
        table.ChangeState(table.startingState);
    } else if (gameState != TableState::Playing) {
        // Refused and logged. The table stays here until the next snapshot.
        table.ChangeState(nullptr);
    } else if (std::exchange(showDealing, false)) {
        // The exchange has reset the flag, so the next snapshot of a running hand goes to
        // ResumeHand unless showDealing is set again.
        table.ChangeState(table.dealingState);
    } else {
        ResumeHand();
    }
}

/// No frame passes in here, so a move that arrives right behind the snapshot finds its turn under way.
void InitialState::ResumeHand() {
    // Each step is completed before the next one is created.
    Cards().Shuffle(true).Complete();
    Cards().Deal(true).Complete();
    Cards().DealDiscard(true).Complete();
    if (Ui().rush) {
        Gsm().rushTimer->Run(Gsm().rushTime);
    }
    BeginTurn();
}
