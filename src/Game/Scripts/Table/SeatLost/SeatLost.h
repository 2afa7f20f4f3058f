#pragma once

#include "Game/Scripts/StateMachine/DialogBase.h"

class Locale;

/// Tells a player whom the server has taken off the table why, before the lobby opens.
class SeatLost : public DialogBase {
public:
    enum class Reason { Away, TooFewChips };

    Ref<Locale> message;

    void Show(Reason reason);
    void GoToLobby() { Close(); }

private:
    void OnOpen() override { container->SetActive(true); }
    /// However it is closed, there is no table left to stay at.
    void OnClose() override;
};
