/*
 * Translates the game host's callbacks into calls on the table manager, turning raw messages into
 * typed data on the way. Where a handler also calls the base class, it does so first, so the
 * manager is told after the base has handled the message. The handlers share one piece of state,
 * the player's seat number: each table snapshot sets it, and the game updates that follow are read
 * with it.
 */
#include "Game/Scripts/Table/TableController.h"

#include "Corvane/GameNetworkError.h"
#include "Corvane/Model/Me.h"
#include "Corvane/ToModel.h"
#include "Game/Scripts/ConnectionError/ConnectionErrorManager.h"
#include "Game/Scripts/Table/TableDataConverter.h"
#include "Game/Scripts/Table/TableManager.h"

namespace {

// Gives nothing for a null message as well as for one without a sender, so callers may dereference
// the message once they have a sender.
std::optional<int> SenderOf(const Dynamic* message) {
    const Dynamic* sender = message ? message->ToDynamic("sender") : nullptr;
    return sender ? std::optional(sender->ToInt("id")) : std::nullopt;
}

} // namespace

void TableController::OnNetworkStateChanged(GameNetwork::StateEnum state) {
    GameNetworkController::OnNetworkStateChanged(state);
    // The error manager is told of each state, Connected included; the table manager hears of
    // Connected alone.
    ConnectionErrorManager::Open(state);
    if (state == GameNetwork::StateEnum::Connected) {
        tableManager->OnConnected();
    }
}

void TableController::OnUpdateMe(const Dynamic& changes, const Reason& reason) {
    GameNetworkController::OnUpdateMe(changes, reason);
    tableManager->OnUpdateMe();
}

void TableController::OnRivalLeft() {
    tableManager->OnRivalLeft();
}

void TableController::OnUpdatePlayer(int playerId, const Dynamic& changes, const Reason&) {
    tableManager->OnUpdateSeat(playerId, changes);
}

void TableController::OnUpdateLobby(const Dynamic& message) {
    GameNetworkController::OnUpdateLobby(message);
    tableManager->OnUpdateLobby();
}

void TableController::OnUpdateTable(const Dynamic& message) {
    GameNetworkController::OnUpdateTable(message);
    const TableData data = TableDataConverter(Me::Player.Id).Read(message);
    // Stored before the manager refreshes, so that any update read from then on uses the new seat.
    // It is 0 when the player has no seat in the snapshot.
    _playerSeatIndex = data.PlayerSeatIndex;
    tableManager->Refresh(data);
}

void TableController::OnStandUp(int, const Dynamic&) {
    tableManager->OnStandUp();
}

void TableController::OnSitDown(const Dynamic* seat, const Dynamic& message) {
    if (seat) {
        // The message has milliseconds and the manager gets whole seconds, rounded down: 14500
        // becomes 14.
        tableManager->OnSitDown(ToModel<Player>(*seat), message.ToInt("rem") / 1000);
    }
}

void TableController::OnTableChat(const Dynamic* chat) {
    GameNetworkController::OnTableChat(chat);
    if (const auto sender = SenderOf(chat)) {
        tableManager->OnTableChat(*sender, (*chat)["text"].ToString());
    }
}

void TableController::OnReceiveGift(const Dynamic* gift) {
    GameNetworkController::OnReceiveGift(gift);
    if (const auto sender = SenderOf(gift)) {
        tableManager->OnReceiveGift(*sender, gift->ToInt("id"));
    }
}

void TableController::OnUpdateGame(const Dynamic& message) {
    tableManager->GameUpdate(TableUpdateDataConverter(_playerSeatIndex).Read(message));
}

void TableController::OnUpdateMission(const Dynamic& message) {
    GameNetworkController::OnUpdateMission(message);
    tableManager->OnUpdateMission();
}

void TableController::OnInvitablePlayersReceived(const Dynamic& message) {
    GameNetworkController::OnInvitablePlayersReceived(message);
    tableManager->OnInvitablePlayersReceived(ToModel<AvailablePlayers>(message).List);
}

void TableController::OnError(const Dynamic& message) {
    GameNetworkController::OnError(message);
    tableManager->OnError(ToModel<GameNetworkError>(message));
}
