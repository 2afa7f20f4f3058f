#pragma once

#include "Corvane/GameNetworkController.h"
#include "Corvane/Model/Friends.h"
#include "Game/Prelude.h"

class TableManager;

/// The table scene's listener to the game host: it reads each message and passes it on to the manager.
class TableController : public GameNetworkController {
public:
    /// The people whom the server offers to invite, as its message carries them.
    struct AvailablePlayers {
        Friends::FriendList List;

        JsonFields JsonNames() { return {{"list", List}}; }
    };

    Ref<TableManager> tableManager;

    void OnNetworkStateChanged(GameNetwork::StateEnum state) override;
    void OnUpdateMe(const Dynamic& changes, const Reason& reason) override;
    void OnRivalLeft() override;
    void OnUpdatePlayer(int playerId, const Dynamic& changes, const Reason& reason) override;
    void OnUpdateLobby(const Dynamic& message) override;
    void OnUpdateTable(const Dynamic& message) override;
    void OnStandUp(int seatNumber, const Dynamic& message) override;
    void OnSitDown(const Dynamic* seat, const Dynamic& message) override;
    void OnTableChat(const Dynamic* chat) override;
    void OnReceiveGift(const Dynamic* gift) override;
    void OnUpdateGame(const Dynamic& message) override;
    void OnUpdateMission(const Dynamic& message) override;
    void OnInvitablePlayersReceived(const Dynamic& message) override;
    void OnError(const Dynamic& message) override;

private:
    /// The server's number of the player's seat, as of the last snapshot.
    int _playerSeatIndex = 0;
};
