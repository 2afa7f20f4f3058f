/*
 * Plays the end of a hand as one sequence and then moves on to gameOverState. Enter blocks
 * dragging, builds the sequence and waits for it; OnFocus pushes the same sequence forward, and
 * Exit completes it if the state is left early.
 */
#include "Game/Scripts/Table/States/MeldingState.h"

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"
#include "Game/Scripts/Table/TableManager.h"

Task<> MeldingState::Enter() {
    if (stickerNGifts) {
        stickerNGifts->SetGiftTabEnable(false);
    }
    SetUpHud(Phase::Melding);
    SetSeatsFollowCamera(true);
    ShowScores(true);
    OnBothSeats(&Seat::SetTurnOff);
    Cards().dragController->fullDisable = true;

    _sequence = BuildShow();
    co_await _sequence.Until(cts.Token());

    Gsm().remainingTime -= _sequence.Duration();
    Gsm().ChangeState(Gsm().gameOverState);
}

Task<> MeldingState::Exit() {
    SetSeatsFollowCamera(false);
    _sequence.Complete();
    cts.Cancel();
    return {};
}

Sequence MeldingState::BuildShow() {
    CardLayer& cards = Cards();
    const Sequence show = Sequence::Create(this).Chain(cards.CancelDragging(Card::Hidden, true));
    if (cards.IsKnockedOut()) {
        show.Chain(cards.StartKnockOut());
    }
    // Chain starts a step after those before it, and Group runs it alongside the latest one. So
    // the table is cleared after any knock-out, just as the camera and the melding set off.
    show.ChainCallback([this] { Cards().ClearTableCards().Forget(); });
    show.Group(cards.CameraMovement(true, false));
    show.Group(cards.StartMeldingNew());
    show.Chain(cards.DeadWoodsMerge());
    // Read while the show is being built, so the amount must be known before the state is entered.
    if (cards.earnedJackpot > 0) {
        show.Chain(cards.JackPotAnimate());
    }
    return show;
}

void MeldingState::SetSeatsFollowCamera(bool follow) const {
    Gsm().playerSeat->followCamera = follow;
    Gsm().opponentSeat->followCamera = follow;
}
