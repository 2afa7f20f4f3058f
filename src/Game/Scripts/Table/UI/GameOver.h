#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Graphics/WorldText.h"

/// The result of a match, with the choice between a rematch and leaving.
class GameOver : public Component {
public:
    Sprite youWinSprite;
    Sprite youLostSprite;
    Ref<SpriteRenderer> resultSprite;
    /// Its variable says whether the player has won.
    Ref<WorldText> resultLabel;
    /// Active for a winner only.
    Ref<Node> celebration;
    Ref<Node> gameOverButtons;
    Ref<Node> gameOverUIParent;
    Callback<> OnRematch;

    void OpenGameOver(bool amIWinner);
    void CloseGameOver();
    void Leave();
    void ReMatch() { OnRematch(); }

private:
    void OnCreate() override { CloseGameOver(); }
};
