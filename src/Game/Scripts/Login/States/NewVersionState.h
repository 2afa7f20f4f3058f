#pragma once

#include "Game/Scripts/Login/States/PromptState.h"

/// Invites the player to fetch a newer version. Only putting it off moves on.
class NewVersionState final : public PromptState {
public:
    Ref<Image> neonImage;

    void Show() override;
    void UpdateGame();
    void MaybeLater();
};
