#pragma once

#include "Game/Scripts/Table/States/GameStateBase.h"

class StickerNGifts;

/// The countdown after a hand, which the next snapshot ends. After the last hand of a match it shows the result and
/// moves on by itself.
class GameOverState : public GameStateBase {
public:
    /// Optional. Its gift tab is closed from the end of a hand until the next one.
    Ref<StickerNGifts> stickerNGifts;

    Task<> Enter() override;
    Task<> Exit() override;
    void OnStandUp() override;
    void OnSitDown() override;
    void OnFocus(float secondPassed) override { CatchUp(_countDownSequence, secondPassed); }
    /// The server has put the player in a lobby, as when a connection that came back found the table gone: no next
    /// hand comes, and between hands nothing else leads away.
    void OnUpdateLobby() override;
    void OnReMatch() { SwapToNextState(); }

private:
    void ShowResult() const;
    void ShowOpponentLeft() const;
    void SwapToNextState();

    Sequence _countDownSequence;
    /// Seconds left.
    float _timer = 0;
    bool _hasPlayer = false;
    bool _onceOver = false;
    /// The match had ended when the state was entered.
    bool _isGameOver = false;
};
