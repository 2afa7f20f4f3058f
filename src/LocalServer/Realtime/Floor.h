#pragma once

#include <map>
#include <set>
#include <string>

#include "LocalServer/Realtime/Table.h"

namespace server {

class Friends;
class KeptTables;

/// The lobbies and their tables: where every player is, and how a player comes to a seat and leaves it.
/// A request for a seat is always answered: with a table, with "table full", or with another error and the lobby.
class Floor {
public:
    /// Restores the tables that were running when the server last stopped, each held until its person is back.
    Floor(Table::Services services, Accounts& accounts, Friends& friends, KeptTables& kept);

    /// Sends a player who has just connected the lobby list, and then the running table or the lobby.
    void Welcome(int playerId);
    /// Keeps the seat for a while.
    void OnDisconnected(int playerId);

    void SendLobbyList(int playerId);
    void SendTableList(int playerId);
    void SendInviteList(int playerId);
    /// Sends the error, and the lobby to go back to.
    void Refuse(int playerId, ErrorType type, std::string_view text);

    /// Stands a seated player up.
    void JoinLobby(int playerId, int lobby);
    /// Seats the player with a person who is waiting, unless `withBot`, or else at a new table.
    void PlayNow(int playerId, bool withBot);
    void CreateTable(int playerId, int lobby, const Rules& rules);
    void SitDown(int playerId, int tableId);
    void Invite(int playerId, int guestId);
    /// Has a house player open a private table and invite the player. Returns the host, or 0 when none is free.
    int InviteFromHouse(int playerId);
    void StandUp(int playerId);

    Table* TableOf(int playerId);
    int LobbyOf(int playerId);
    int OpponentOf(int playerId);
    /// The chips that the player has riding on a running match.
    std::int64_t StakeOf(int playerId);
    /// The lobby; at a table, "lobby/table/bet/opponent".
    std::string LocationOf(int playerId);

private:
    struct Entry {
        Table table;
        /// Which of the lobby's standing house tables this is; -1 for any other, and once a person sits down.
        int fixture = -1;
        std::set<int> invited;
        /// When a house player takes the free seat.
        Millis fillTime = Never;
    };

    Entry& Open(int lobby, const Rules& rules);
    void Restore();
    /// Unless `whenAllBack` while a person at the table is still away.
    void Resume(int tableId, bool whenAllBack);
    /// Null for a table that has been given up.
    Entry* Find(int tableId);
    Entry* EntryOf(int playerId);
    void Seat(Entry& entry, int playerId);
    void Evict(int playerId, ErrorType reason);
    void CloseIfDeserted(int tableId);
    void FillLater(Entry& entry, Millis delay);
    void AcceptAsHouse(int houseId, int tableId);
    void Restock(int lobby);
    /// Those without a seat who can well afford the bet, the poorest first.
    std::vector<int> FreeHousePlayers(std::int64_t bet, std::size_t most);
    /// 0 when none is free.
    int PickHousePlayer(std::int64_t bet);
    bool MaySit(const Entry& entry, int playerId);

    void SendLobby(int playerId);
    Dynamic DescribeLobby(int lobby, const char* countKey);
    ValueList DescribeTables(int playerId);

    Table::Services _services;
    Accounts& _accounts;
    Friends& _friends;
    KeptTables& _kept;
    std::map<int, Entry> _tables;
    int _lastTableId = 100;
    /// The lobby that each player last joined; the first for anyone else.
    std::map<int, int> _lobbies;
    /// Players who lost their seat while disconnected, and whose client may still show the table.
    std::set<int> _evictedUnseen;
};

} // namespace server
