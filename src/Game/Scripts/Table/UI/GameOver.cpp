/*
 * Opens and closes the result panel, and swaps its offers by what became of the opponent. Closing
 * goes back to the rematch offer, so the next opening starts from there unless `ShowRival` is
 * called in between.
 */
#include "Game/Scripts/Table/UI/GameOver.h"

#include "Corvane/Managers/AudioManager.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Table/TableManager.h"

void GameOver::OpenGameOver(bool amIWinner) {
    // Open means that both nodes are on. A repeated call ends here, before the sound could play
    // again.
    if (gameOverUIParent->ActiveSelf() && gameOverButtons->ActiveSelf()) {
        return;
    }
    resultSprite->SetSprite(amIWinner ? youWinSprite : youLostSprite);
    resultLabel->SetVariable(amIWinner);
    celebration->SetActive(amIWinner);
    gameOverUIParent->SetActive(true);
    gameOverButtons->SetActive(true);
    AudioManager::PlaySoundEffect(amIWinner ? AudioManager::Sounds().win : AudioManager::Sounds().lose);
}

void GameOver::CloseGameOver() {
    gameOverUIParent->SetActive(false);
    gameOverButtons->SetActive(false);
    ShowRival(Rival::Stayed);
}

void GameOver::ShowRival(Rival rival) {
    rematchButton->SetActive(rival == Rival::Stayed);
    newTableButton->SetActive(rival == Rival::Left);
    newMatchButton->SetActive(rival == Rival::New);
    // Someone new is seen in the seat, where the countdown to the match with them shows too.
    opponentLeftNote->SetActive(rival == Rival::Left);
}

void GameOver::Leave() {
    TableManager::GotoExitState();
}

void GameOver::NewTable() {
    // Asked for before the exit starts, so the request is already waiting on arrival.
    LobbyManager::PlayNowOnArrival();
    TableManager::GotoExitState();
}
