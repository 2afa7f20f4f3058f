/*
 * Counts down the time between hands and, when the match is over, shows the result and picks the
 * next state. Rivals who leave or sit down meanwhile change that choice, and the rematch button
 * takes the same way out as the end of the countdown. Leaving the state undoes what entering it
 * set up.
 */
#include "Game/Scripts/Table/States/GameOverState.h"

#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/GameOver.h"
#include "Game/Scripts/Table/UI/UILayer.h"

Task<> GameOverState::Enter() {
    TableManager& table = Gsm();
    _onceOver = false;
    // Exit relies on this copy to know whether a result was shown, whatever the table's own flag
    // says by then.
    _isGameOver = table.isGameOver;
    // Snapshots may leave less than nothing after deductions, and a tween needs a length that is
    // not negative.
    _timer = std::max(table.remainingTime, 0.0f);
    // A sitter with the id 0 counts as nobody.
    _hasPlayer = table.opponentSeat->Player && table.opponentSeat->Player->Id != 0;
    Ui().gameOver->OnRematch = [this] { OnReMatch(); };
    SetUpHud(Phase::GameOver);
    if (_isGameOver) {
        ShowResult();
        if (!_hasPlayer) {
            ShowOpponentLeft();
        }
    }

    // The tween writes the seconds left back into `_timer`, so that a new rival's label and the
    // next state start from the current value.
    _countDownSequence = Sequence::Create(this).Chain(Tween::Value(
        this, _timer, 0, {_timer, Ease::Linear}, [this](double left) { _timer = static_cast<float>(left); }));
    co_await _countDownSequence.Until(cts.Token());
    SwapToNextState();
}

Task<> GameOverState::Exit() {
    cts.Cancel();
    _countDownSequence.Stop();
    TableManager& table = Gsm();
    // Forced, so that a rival who stays is not greeted again with a pulse.
    table.opponentSeat->Refresh(true);
    table.playerSeat->GameOverOff(false);
    table.opponentSeat->GameOverOff(false);
    if (_isGameOver) {
        Ui().GameOverOff();
    }
    if (stickerNGifts) {
        stickerNGifts->SetGiftTabEnable(true);
    }
    // The callback holds `this`, so it is dropped once the state no longer wants a rematch.
    Ui().gameOver->OnRematch = nullptr;
    return {};
}

void GameOverState::OnStandUp() {
    // The flag is kept in the middle of a match too, but just a finished match has a result panel
    // to update.
    _hasPlayer = false;
    if (_isGameOver) {
        ShowOpponentLeft();
    }
}

void GameOverState::ShowOpponentLeft() const {
    Ui().gameOver->ShowRival(GameOver::Rival::Left);
    // No deal follows the countdown, and the seat is empty.
    Ui().SetStatusLabel(-1, 0);
    Gsm().opponentSeat->Refresh(false);
}

void GameOverState::OnSitDown() {
    _hasPlayer = true;
    if (_isGameOver) {
        // Someone new took the seat: the countdown leads to a match with them.
        Ui().gameOver->ShowRival(GameOver::Rival::New);
        Ui().SetStatusLabel(1, _timer);
        Gsm().opponentSeat->Refresh(false);
    }
}

void GameOverState::OnUpdateLobby() {
    Log::Info("The server has seated the player in a lobby; leaving the table");
    TableManager::GotoExitState();
}

void GameOverState::ShowResult() const {
    Ui().GameOverOn(Cards().winnerIndex == PlayerSide);
    Gsm().playerSeat->GameOverOn(false);
    Gsm().opponentSeat->GameOverOn(false);
    ShowScores(false);
    // Clearing the cards is not waited for, so the countdown starts while they are still going.
    Cards().ClearAllCards().Forget();
    Cards().CameraMovement(false, false);
}

void GameOverState::SwapToNextState() {
    TableManager& table = Gsm();
    // A tap on rematch and the end of the countdown can both arrive here, and the first one wins.
    // In the middle of a match neither changes the state.
    if (_onceOver || !table.isGameOver) {
        return;
    }
    _onceOver = true;
    // A rematch asked for with 4 seconds left hands those 4 seconds on to the next state.
    table.remainingTime = _timer;
    table.ChangeState(_hasPlayer ? table.startingState : table.waitingState);
}
