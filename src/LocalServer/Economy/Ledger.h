#pragma once

#include <array>
#include <functional>

#include "LocalServer/Game/Match.h"
#include "LocalServer/Storage/Accounts.h"

namespace server {

class Bonuses;
class Missions;
class Profiles;

/// Player ids by seat; 0 is an empty seat.
using Seats = std::array<int, 2>;

/// Books what happens at the tables. Bets stay in the players' balances until a match ends, so a match that a crash
/// cuts short costs nobody anything.
class Ledger {
public:
    Ledger(const Clock& clock, Database& database, Accounts& accounts, Profiles& profiles, Bonuses& bonuses,
           Missions& missions)
        : _clock(clock),
          _database(database),
          _accounts(accounts),
          _profiles(profiles),
          _bonuses(bonuses),
          _missions(missions) {}

    /// Told, for each of the two, of a match that was played to its end.
    std::function<void(int playerId, int opponentId)> onMatchPlayed;

    /// Whether the player has the bet. The house tops its own players up.
    bool Covers(int playerId, std::int64_t bet);
    /// Moves a finished match's chips and tells both players.
    void Settle(const Seats& seats, const Payout& payout, bool forfeited);
    /// Statistics, experience, piggy bank and missions. Comes after the end report, which the client counts itself.
    void RecordHand(const Seats& seats, const HandResult& result, bool endsMatch);

private:
    void RecordWin(Account& account, Ending ending, bool endsMatch);

    const Clock& _clock;
    Database& _database;
    Accounts& _accounts;
    Profiles& _profiles;
    Bonuses& _bonuses;
    Missions& _missions;
};

} // namespace server
