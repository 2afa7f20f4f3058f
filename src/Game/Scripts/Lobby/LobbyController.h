/*
 * Declares the lobby's receiver of server messages, which overrides the network callbacks that the
 * lobby reacts to and forwards them to one manager.
 */
#pragma once

#include "Corvane/GameNetworkController.h"
#include "Game/Prelude.h"

class LobbyManager;

/// Hears the game host in the lobby: lets the shared models take each message, then tells the manager.
class LobbyController final : public GameNetworkController {
public:
    // Must be set before the first message arrives: the handlers use it without a check, except
    // for OnNetworkStateChanged, which does not need it.
    Ref<LobbyManager> lobbyManager;

    void OnNetworkStateChanged(GameNetwork::StateEnum state) override;
    void OnUpdateMe(const Dynamic& changes, const Reason& reason) override;
    void OnUpdateLobbyList(const Dynamic& message) override;
    void OnUpdateLobby(const Dynamic& message) override;
    void OnUpdateTableList(const Dynamic& message) override;
    void OnUpdateTable(const Dynamic& message) override;
    void OnUpdateBonus(const std::string& bonusId, const Dynamic* information) override;
    void OnUpdateMission(const Dynamic& message) override;
    // `details` may be null, in which case nothing is announced.
    void OnTableInvite(const Dynamic* details) override;
    void OnError(const Dynamic& message) override;
    void OnUpdateFriend(int friendId, const Dynamic& changes, const Dynamic& message) override;
    void OnRemoveFriend(int friendId) override;
    void OnUpdateFriendList(const Dynamic& message) override;
};
