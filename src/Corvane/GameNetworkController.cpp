/*
 * Keeps the shared models in step with what the game host reports, and carries friendship
 * operations the other way, to the host and into the local lists. The first controller created
 * claims the static `_instance`, and on start it hands itself to the `GameNetwork` connection,
 * whose dispatch then calls the handlers. Nearly all state lives in the models, so a handler does
 * little more than pass its message on.
 */
#include "Corvane/GameNetworkController.h"

#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Missions.h"
#include "Corvane/SocialNetwork.h"
#include "Platform/Core/Node.h"

namespace KW {

void GameNetworkController::OnCreate() {
    if (_instance) {
        GetNode().Destroy();
    } else {
        _instance = this;
    }
}

void GameNetworkController::OnStart() {
    // Only the controller that claimed `_instance` registers, so a duplicate cannot take over the
    // connection.
    if (_instance == this && GameNetwork::Instance) {
        GameNetwork::Instance->SetController(*this);
    }
}

void GameNetworkController::ConnectingPlayers(int operation, int targetId, std::shared_ptr<Friends::Friend> record) {
    // Zero is refused by a test of its own, wherever the range lies. A refused code neither
    // reaches the host nor changes a list.
    if (operation == 0 || operation < SocialNetwork::OpUnblockPlayer || operation > SocialNetwork::OpBlockPlayer) {
        return;
    }
    SocialNetwork::SendFriendshipUpdate(targetId, operation);
    switch (operation) {
    case SocialNetwork::OpSendFriendRequest:
        return Friends::RemoveFromBlockedList(targetId);
    case SocialNetwork::OpBlockPlayer:
        // The player leaves the friend list before entering the blocked one, so they do not stand
        // in both.
        Friends::RemoveFriend(targetId);
        return Friends::AddToBlockedFriendList(std::move(record));
    case SocialNetwork::OpUnblockPlayer:
        return Friends::UnBlockById(targetId);
    case SocialNetwork::OpRemoveFriend:
    case SocialNetwork::OpDenyFriendRequest:
        // The server tells only the other side, so the scene hears of the removal from here.
        return _instance ? _instance->OnRemoveFriend(targetId) : Friends::RemoveFriend(targetId);
    default:
        return;
    }
}

void GameNetworkController::OnUpdateMe(const Dynamic& changes, const Reason& reason) {
    Me::Update(changes);
    // The reason belongs to the last change of money: an update without `money` keeps the earlier
    // reason, and one with money but no reason sets it to the empty text.
    if (changes.ContainsKey("money")) {
        Me::Player.MoneyReason = reason.value_or("");
    }
}

void GameNetworkController::OnUpdateLobbyList(const Dynamic& message) {
    Lobbies::UpdateList(message);
}

void GameNetworkController::OnUpdateLobby(const Dynamic& message) {
    Lobbies::UpdateLobby(message);
    // This must follow the model's update, so that friends are sent the lobby id as it stands
    // after the message.
    SocialNetwork::SendPropertyUpdateForFriends({{"loc", Lobbies::CurrentLobbyId}});
}

void GameNetworkController::OnUpdateTableList(const Dynamic& message) {
    Lobbies::UpdateTableList(message);
}

void GameNetworkController::OnUpdateTable(const Dynamic& message) {
    const Value& id = message["table"]["lobby"]["id"];
    // A null id clears the current lobby; any other value is kept as text.
    Lobbies::CurrentLobbyId = id.IsNull() ? std::nullopt : std::optional(id.ToString());
}

void GameNetworkController::OnUpdateBonus(const std::string& bonusId, const Dynamic* information) {
    // An entry that is no map replaces nothing, but still tells that this player's bonuses have arrived.
    Bonus::Update(bonusId, information ? *information : Dynamic());
    Me::UpdatePlayCount(false);
}

void GameNetworkController::OnUpdateMission(const Dynamic& message) {
    Missions::Update(message);
}

void GameNetworkController::OnUpdateFriend(int /*friendId*/, const Dynamic& /*changes*/, const Dynamic& message) {
    Friends::UpdateFriend(message);
}

void GameNetworkController::OnRemoveFriend(int friendId) {
    Friends::RemoveFriend(friendId);
}

void GameNetworkController::OnUpdateFriendList(const Dynamic& message) {
    Friends::UpdateList(message);
}

void GameNetworkController::OnUpdateBlockedFriendList(const ValueList* blocked, const Dynamic& /*message*/) {
    Friends::UpdateBlockedFriends(blocked ? *blocked : ValueList());
}

} // namespace KW
