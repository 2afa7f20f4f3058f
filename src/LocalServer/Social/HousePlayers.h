#pragma once

#include "LocalServer/Clock.h"

namespace server {

struct Account;
class Accounts;
class Database;
class Floor;
class Friends;
class Sessions;

/// The players that the server provides, and the company that they offer of their own accord.
class HousePlayers {
public:
    /// Ids run from 1 to this.
    static constexpr int Count = 60;

    /// Adds those that the database lacks.
    static void Enrol(Database& database, Accounts& accounts);
    /// What a house player is said to have won that day at tables that nobody saw; 0 for a person.
    static std::int64_t InventedWinnings(const Account& account, std::int64_t day);

    HousePlayers(Clock& clock, Accounts& accounts, Sessions& sessions, Friends& friends, Floor& floor)
        : _clock(clock), _accounts(accounts), _sessions(sessions), _friends(friends), _floor(floor) {}

    /// Invites the player to a table some minutes from now, if the player is then in the lobby.
    void Greet(int playerId);
    /// After a few matches, a house opponent asks a player with few friends for friendship.
    void AfterMatch(int playerId, int opponentId);

private:
    void InviteIfIdle(int playerId, int connection);

    Clock& _clock;
    Accounts& _accounts;
    Sessions& _sessions;
    Friends& _friends;
    Floor& _floor;
};

} // namespace server
