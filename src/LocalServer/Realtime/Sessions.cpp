/*
 * Keeps two maps by player: the digests that prove a session, and the connections in use. Open
 * writes a digest to memory and to the database, the constructor loads them all again, and IsValid
 * looks in memory alone. Attach and Detach change the connections, which Send uses to find where a
 * message goes.
 */
#include "LocalServer/Realtime/Sessions.h"

#include "LocalServer/Levers.h"
#include "LocalServer/Realtime/SocketHub.h"
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

namespace server {
namespace {

std::string DigestOf(std::string_view session, std::string_view deviceKey) {
    // Each part is digested by itself, so characters cannot move from one to the other and still
    // match. The session id itself is not stored.
    return Secrets::Digest(session) + Secrets::Digest(deviceKey);
}

} // namespace

Sessions::Sessions(Database& database, SocketHub& sockets, Levers& levers)
    : _database(database), _sockets(sockets), _levers(levers) {
    // Apart from the accounts' schema, so that a database made before sessions were kept takes it on as it is.
    _database.Run("CREATE TABLE IF NOT EXISTS sessions (player INTEGER PRIMARY KEY, digest TEXT NOT NULL)");
    _database.ForEach("SELECT player, digest FROM sessions", {},
                      [this](const Database::Row& row) { _digests[row.Int(0)] = row.Text(1); });
}

std::string Sessions::Open(int playerId, std::string_view deviceKey) {
    std::string session = Secrets::NewToken();
    std::string& digest = _digests[playerId] = DigestOf(session, deviceKey);
    _database.Run("INSERT OR REPLACE INTO sessions (player, digest) VALUES (?, ?)", {playerId, digest});
    return session;
}

bool Sessions::IsValid(int playerId, std::string_view session, std::string_view deviceKey) const {
    const auto found = _digests.find(playerId);
    return found != _digests.end() && found->second == DigestOf(session, deviceKey);
}

void Sessions::Attach(int playerId, int connection) {
    if (IsConnected(playerId)) {
        // Done while the map still names the old connection. Once it is overwritten, Detach finds
        // no player for the old one and returns 0.
        Kill(ConnectionOf(playerId));
    }
    _connections[playerId] = connection;
}

int Sessions::Detach(int connection) {
    const int playerId = PlayerOn(connection);
    _connections.erase(playerId);
    return playerId;
}

int Sessions::PlayerOn(int connection) const {
    // The map is keyed by player, so finding a connection means searching the values.
    const auto found = std::ranges::find(_connections, connection, [](const auto& entry) { return entry.second; });
    return found == _connections.end() ? 0 : found->first;
}

int Sessions::ConnectionOf(int playerId) const {
    const auto found = _connections.find(playerId);
    return found == _connections.end() ? 0 : found->second;
}

std::vector<int> Sessions::ConnectedPlayers() const {
    std::vector<int> players;
    for (const auto& [playerId, connection] : _connections) {
        players.push_back(playerId);
    }
    return players;
}

void Sessions::Send(int playerId, Dynamic message) {
    // Messages sent during silence are lost, not kept for later.
    if (!IsConnected(playerId) || _levers.silent) {
        return;
    }
    // The hook sees the message before it is encoded, and holds it back by returning false.
    if (!_levers.outgoingHook || _levers.outgoingHook(playerId, message)) {
        _sockets.Write(ConnectionOf(playerId), EncodeFrame(message));
    }
}

void Sessions::Kill(int connection) {
    // Written before Close, since a closing connection takes no more output but still sends what
    // it has. This goes past Send, so it also works without a player, and during silence.
    _sockets.Write(connection, EncodeFrame({{"c", Command::Kill}}));
    _sockets.Close(connection);
}

} // namespace server
