#pragma once

#include <map>
#include <string>
#include <string_view>

#include "LocalServer/Realtime/Protocol.h"

namespace server {

class Database;
class SocketHub;
struct Levers;

/// Who has signed in, and which connection is whose. A player has one connection at most. The sessions are kept in
/// the database, so that a client whose server restarts connects again without signing in again.
class Sessions {
public:
    Sessions(Database& database, SocketHub& sockets, Levers& levers);

    /// Starts a session for a player who has just signed in, in place of any earlier one. Returns its id.
    std::string Open(int playerId, std::string_view deviceKey);
    bool IsValid(int playerId, std::string_view session, std::string_view deviceKey) const;

    /// Gives the connection to the player, and evicts the one that the player had.
    void Attach(int playerId, int connection);
    /// Forgets a closed connection. Returns its player, or 0.
    int Detach(int connection);
    /// 0 before the handshake.
    int PlayerOn(int connection) const;
    /// 0 for a player who is not connected.
    int ConnectionOf(int playerId) const;
    bool IsConnected(int playerId) const { return ConnectionOf(playerId) != 0; }
    std::vector<int> ConnectedPlayers() const;

    /// Does nothing for a player who is not connected.
    void Send(int playerId, Dynamic message);
    /// Tells the client not to come back, and closes.
    void Kill(int connection);

private:
    Database& _database;
    SocketHub& _sockets;
    Levers& _levers;
    /// By player.
    std::map<int, std::string> _digests;
    std::map<int, int> _connections;
};

} // namespace server
