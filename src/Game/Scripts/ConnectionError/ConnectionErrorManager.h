#pragma once

#include "Corvane/GameNetwork.h"
#include "Game/Prelude.h"

namespace engine {
class Button;
}

/// The overlay that shows a lost realtime connection in every scene but the login, which tells of it itself.
/// The first one is kept across scene loads; a later one removes itself. Without one, the static operations do nothing.
class ConnectionErrorManager : public Component {
public:
    Ref<Node> dialog;
    Ref<Node> connecting;
    Ref<Node> disconnected;
    Ref<Button> button;

    static void Open(GameNetwork::StateEnum state);
    /// Restarts the connection or, when the server has dropped the player, returns to the login.
    static void Reconnect();
    Task<> HideDialogAfterDelay();

private:
    void OnCreate() override;

    static inline Ref<ConnectionErrorManager> _instance;

    GameNetwork::StateEnum _state = GameNetwork::StateEnum::Idle;
};
