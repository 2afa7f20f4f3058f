#pragma once

#include "Game/Scripts/Lobby/States/LobbyStateBase.h"

/// Current from the opening of a dialog in the idle lobby until the last one closes.
class DialogState final : public LobbyStateBase {
public:
    Task<> Enter() override;
    void OnDialogClose() override;
};
