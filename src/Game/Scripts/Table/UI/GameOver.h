#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Graphics/WorldText.h"

/// The result of a match, with the choice between a rematch and leaving.
class GameOver : public Component {
public:
    /// Who is in the opponent's seat now.
    enum class Rival { Stayed, Left, New };

    Sprite youWinSprite;
    Sprite youLostSprite;
    Ref<SpriteRenderer> resultSprite;
    /// Its variable says whether the player has won.
    Ref<WorldText> resultLabel;
    /// Active for a winner only.
    Ref<Node> celebration;
    Ref<Node> gameOverButtons;
    Ref<Node> gameOverUIParent;
    Ref<Node> rematchButton;
    /// Offered in place of the rematch once the opponent has gone.
    Ref<Node> newTableButton;
    /// Offered in place of the rematch to someone new in the seat.
    Ref<Node> newMatchButton;
    /// Says that the opponent has gone.
    Ref<Node> opponentLeftNote;
    Callback<> OnRematch;

    void OpenGameOver(bool amIWinner);
    void CloseGameOver();
    /// With nobody left to play again, the panel says so and offers a new table instead of the rematch; with someone
    /// new in the seat, a new match.
    void ShowRival(Rival rival);
    void Leave();
    void ReMatch() { OnRematch(); }
    /// Leaves for the lobby, which then seats the player at a new table.
    void NewTable();

private:
    void OnCreate() override { CloseGameOver(); }
};
