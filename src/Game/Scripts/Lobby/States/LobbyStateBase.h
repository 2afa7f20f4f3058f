#pragma once

#include "Game/Scripts/StateMachine/StateBase.h"

namespace KW {
struct GameNetworkError;
struct Notification;
} // namespace KW

class LobbyManager;

/// A state of the lobby, with the hooks through which the manager tells it of dialogs and of the server's news.
class LobbyStateBase : public StateBase {
public:
    /// The state's number in the remote "lobby_flow_order".
    int stateID = -1;

    /// Null when the owner is another kind of state machine.
    Ref<LobbyManager> GetLobbyManager() const;

    Task<> Enter() override { return {}; }
    void OnUpdate() override {}
    Task<> Exit() override { return {}; }

    virtual void OnDialogOpen() {}
    /// The last open dialog has closed.
    virtual void OnDialogClose() {}
    virtual void OnNotification(const Notification& /*notification*/) {}
    virtual void OnUpdateFriendList() {}
    virtual void OnUpdateLobbyList() {}
    virtual void OnUpdateMissions() {}
    virtual void OnUpdateLobby() {}
    virtual void OnUpdateTable() {}
    virtual void OnError(const GameNetworkError& /*error*/) {}

protected:
    /// For a step of the start-up flow that is done: changes to the next one.
    void MoveOn();
};
