#pragma once

#include "Game/Scripts/Lobby/States/LobbyStateBase.h"

class DialogBase;

/// The last step of the start-up flow: shows the progress that the player has not seen yet.
class LevelUpState final : public LobbyStateBase {
public:
    Ref<DialogBase> levelDialog;

    Task<> Enter() override;
    void OnDialogClose() override { MoveOn(); }
};
