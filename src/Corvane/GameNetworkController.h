#pragma once

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Friends.h"

namespace KW {

/// The base of each scene's listener to the game host, with one handler for each kind of message. The versions here
/// keep the shared models current, so an override calls its base first.
///
/// A pointer argument is null when the message lacks that entry or holds something else there. Arguments last only
/// for the call.
class GameNetworkController : public Component {
public:
    using Reason = std::optional<std::string>;

    /// Carries out a friendship operation (`SocialNetwork::Op...`) on the host and in the local lists.
    /// Only blocking needs the record.
    static void ConnectingPlayers(int operation, int targetId, std::shared_ptr<Friends::Friend> record = nullptr);

    virtual void OnNetworkStateChanged(GameNetwork::StateEnum /*state*/) {}
    virtual void OnUpdateMe(const Dynamic& changes, const Reason& reason);
    virtual void OnRivalLeft() {}
    virtual void OnUpdatePlayer(int /*playerId*/, const Dynamic& /*changes*/, const Reason& /*reason*/) {}
    virtual void OnUpdateLobbyList(const Dynamic& message);
    virtual void OnUpdateLobby(const Dynamic& message);
    virtual void OnUpdateTableList(const Dynamic& message);
    virtual void OnUpdateTable(const Dynamic& message);
    virtual void OnStandUp(int /*seatNumber*/, const Dynamic& /*message*/) {}
    virtual void OnSitDown(const Dynamic* /*seat*/, const Dynamic& /*message*/) {}
    virtual void OnTableChat(const Dynamic* /*chat*/) {}
    virtual void OnReceiveGift(const Dynamic* /*gift*/) {}
    virtual void OnUpdateGame(const Dynamic& /*message*/) {}
    virtual void OnUpdateBonus(const std::string& bonusId, const Dynamic* information);
    virtual void OnUpdateMission(const Dynamic& message);
    virtual void OnEvent(const std::string& /*type*/, const Dynamic& /*message*/) {}
    virtual void OnInvitablePlayersReceived(const Dynamic& /*message*/) {}
    virtual void OnTableInvite(const Dynamic* /*details*/) {}
    /// The message reads into a `GameNetworkError`.
    virtual void OnError(const Dynamic& /*message*/) {}
    virtual void OnCustomEvent(int /*type*/, const Dynamic* /*content*/) {}
    virtual void OnUpdateFriend(int friendId, const Dynamic& changes, const Dynamic& message);
    virtual void OnRemoveFriend(int friendId);
    virtual void OnUpdateFriendList(const Dynamic& message);
    virtual void OnUpdateBlockedFriendList(const ValueList* blocked, const Dynamic& message);

protected:
    /// A second controller beside a live one destroys its own node.
    void OnCreate() override;
    /// Takes over the connection's messages.
    void OnStart() override;

private:
    static inline Ref<GameNetworkController> _instance;
};

} // namespace KW
