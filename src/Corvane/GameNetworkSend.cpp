// The requests that the client makes of the game host.

#include <fmt/format.h>

#include "Corvane/GameNetwork.h"

namespace KW {

// Without an active connection the message is dropped, not queued, and the caller is not told. The
// command goes under `c`, the key by which `Dispatch` sorts incoming messages.
void GameNetwork::SendCommand(int command, Dynamic message, bool /*log*/) {
    if (Instance && Instance->_active) {
        Instance->Write(message.Set("c", command));
    }
}

void GameNetwork::SendJoinLobby(const std::string& lobbyId) {
    SendCommand(Get, {{"target", lobbyId}});
    // Recorded without waiting for an answer. A later lobby message that carries an id overwrites
    // it with the host's choice.
    joinedLobby = lobbyId;
}

void GameNetwork::SendJoinTable(const std::string& lobbyId, int tableId) {
    // No lobby counts as joined from here until one is asked for or the host names one.
    joinedLobby.reset();
    SendCommand(Get, {{"target", fmt::format("{}/{}", lobbyId, tableId)}});
}

void GameNetwork::SendPreviewCommand(const std::string& lobbyId, int tableId) {
    // Lobby `a` and table 7 give `a/7/preview`. Unlike joining the table, a preview leaves
    // `joinedLobby` as it is.
    SendCommand(Get, {{"target", fmt::format("{}/{}/preview", lobbyId, tableId)}});
}

void GameNetwork::SendPlayNow(const std::optional<Dynamic>& parameters) {
    joinedLobby.reset();
    SendCommand(Get, {{"params", parameters}, {"target", "*"}});
}

void GameNetwork::SendGetAvailablePlayers() {
    SendCommand(Get, {{"target", "invite-list"}});
}

void GameNetwork::SendTableInvite(int playerId) {
    SendCommand(Update, {{"t", TargetInvite}, {"player", playerId}});
}

void GameNetwork::SendGetLobbyList() {
    SendCommand(Get, {{"target", "lobby-list"}});
}

void GameNetwork::SendGetTableList() {
    SendCommand(Get, {{"target", "table-list"}});
}

void GameNetwork::SendSitDown(const std::string& lobbyId, int tableId, int seat, const Dynamic& parameters) {
    // Lobby `a`, table 7 and seat 2 end up as the target `a/7/2`. The shared method below adds the
    // seat and clears `joinedLobby`.
    SendSitDownByLocation(fmt::format("{}/{}", lobbyId, tableId), seat, parameters);
}

void GameNetwork::SendSitDownByLocation(const std::string& location, int seat, const Dynamic& parameters) {
    joinedLobby.reset();
    SendCommand(Get, {{"target", fmt::format("{}/{}", location, seat)}, {"params", parameters}});
}

void GameNetwork::SendCreateTable(const std::string& lobbyId, const Dynamic& parameters) {
    joinedLobby.reset();
    SendCommand(Get, {{"target", lobbyId + "/create"}, {"params", parameters}});
}

void GameNetwork::SendStandUp(const std::string& lobbyId) {
    // The target names the lobby alone, without table or seat, and `joinedLobby` is kept.
    SendCommand(Get, {{"target", lobbyId + "/standup"}});
}

void GameNetwork::SendStartGame() {
    SendCommand(Update, {{"a", 0}, {"t", TargetTable}});
}

void GameNetwork::SendPlayerEvent(const std::string& eventType, const std::optional<std::string>& first,
                                  const std::optional<std::string>& second, const std::optional<std::string>& third) {
    // The type goes out under `y`, whereas the type of an incoming event is read from `TYPE`.
    SendCommand(Update, {{"p1", first}, {"p2", second}, {"p3", third}, {"t", TargetEvent}, {"y", eventType}});
}

void GameNetwork::SendGiftEvent(int receiverId, int giftId) {
    // The gift is sent as a number, while an incoming `gift` is handed to the controller as a map.
    SendCommand(Update, {{"t", TargetTable}, {"receiver", receiverId}, {"gift", giftId}, {"animated", true}});
}

void GameNetwork::SendStickerEvent(const std::string& stickerId) {
    SendCommand(Update, {{"t", TargetTable}, {"chat", stickerId}});
}

void GameNetwork::SendCustomEvent(const std::string& type, const Value& message) {
    SendCommand(Custom, {{"type", type}, {"m", message}});
}

void GameNetwork::SendLogout() {
    SendCommand(Logout, {{"target", "close-conn"}});
}

void GameNetwork::SendLoginSuccessEvent() {
    // `DispatchPlayer` triggers this on the first player message.
    SendPlayerEvent("LoginSuccess");
}

} // namespace KW
