/*
 * Turns each message of the game host into a call on the lobby's manager. Calls such as OnUpdateMe
 * hand over no data, so the base handler has to run first: the manager's widgets then read models
 * that are already up to date. Table invitations and friend updates do not go through the base
 * here; they are converted on the spot and end as notifications.
 */
#include "Game/Scripts/Lobby/LobbyController.h"

#include "Corvane/GameNetworkError.h"
#include "Corvane/Model/Notification.h"
#include "Corvane/ToModel.h"
#include "Game/Scripts/ConnectionError/ConnectionErrorManager.h"
#include "Game/Scripts/Lobby/LobbyManager.h"

void LobbyController::OnNetworkStateChanged(GameNetwork::StateEnum state) {
    GameNetworkController::OnNetworkStateChanged(state);
    ConnectionErrorManager::Open(state);
}

void LobbyController::OnUpdateMe(const Dynamic& changes, const Reason& reason) {
    GameNetworkController::OnUpdateMe(changes, reason);
    lobbyManager->OnUpdateMe();
}

void LobbyController::OnUpdateLobbyList(const Dynamic& message) {
    GameNetworkController::OnUpdateLobbyList(message);
    lobbyManager->OnUpdateLobbyList();
}

void LobbyController::OnUpdateLobby(const Dynamic& message) {
    GameNetworkController::OnUpdateLobby(message);
    lobbyManager->OnUpdateLobby();
}

void LobbyController::OnUpdateTableList(const Dynamic& message) {
    GameNetworkController::OnUpdateTableList(message);
    lobbyManager->OnUpdateTableList();
}

void LobbyController::OnUpdateTable(const Dynamic& message) {
    GameNetworkController::OnUpdateTable(message);
    lobbyManager->OnUpdateTable();
}

void LobbyController::OnUpdateBonus(const std::string& bonusId, const Dynamic* information) {
    GameNetworkController::OnUpdateBonus(bonusId, information);
    lobbyManager->OnUpdateBonus(bonusId, information);
}

void LobbyController::OnUpdateMission(const Dynamic& message) {
    GameNetworkController::OnUpdateMission(message);
    lobbyManager->OnUpdateMission();
}

// An invitation without details is dropped. The two null arguments are the friend and the friend's
// update, which an invitation does not have.
void LobbyController::OnTableInvite(const Dynamic* details) {
    if (details) {
        const auto invite = ToModel<Notification::TableInviteParams>(*details);
        lobbyManager->OnNotification(Notification::GetNotification(nullptr, nullptr, &invite));
    }
}

// The base takes the raw message, while the manager gets it as a typed error whose Type it can
// compare.
void LobbyController::OnError(const Dynamic& message) {
    GameNetworkController::OnError(message);
    lobbyManager->OnError(ToModel<GameNetworkError>(message));
}

/// Applies the update itself, in place of the base, because the toast needs to know what changed.
void LobbyController::OnUpdateFriend(int /*friendId*/, const Dynamic& /*changes*/, const Dynamic& message) {
    // One call both applies the message and returns the friend with what changed, so calling the
    // base as well would apply the message twice.
    const auto [player, update] = Friends::UpdateFriend(message);
    if (!player) {
        // News of someone who is not on the list: there is no name to show and no row to change.
        return;
    }
    // The friend list and the open conversation are brought up to date before the toast announces
    // the change.
    lobbyManager->OnUpdateFriend(player);
    lobbyManager->OnNotification(Notification::GetNotification(player.get(), &update, nullptr));
}

void LobbyController::OnRemoveFriend(int friendId) {
    GameNetworkController::OnRemoveFriend(friendId);
    lobbyManager->OnRemoveFriend();
}

void LobbyController::OnUpdateFriendList(const Dynamic& message) {
    GameNetworkController::OnUpdateFriendList(message);
    lobbyManager->OnUpdateFriendList();
}
