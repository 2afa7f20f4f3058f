/*
 * Turns the results of play into changes to both players' accounts. Covers checks a bet, Settle
 * moves the chips of a finished match, and RecordHand books experience, statistics and missions
 * for a single hand. Changes are stored first and announced to the clients afterwards, so that
 * messages carry the saved state.
 */
#include "LocalServer/Economy/Ledger.h"

#include "LocalServer/Economy/Bonuses.h"
#include "LocalServer/Economy/Missions.h"
#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Storage/Database.h"

namespace server {
namespace {

constexpr int HandXp = 10;
constexpr int WonHandXp = 10;
constexpr int WonMatchXp = 40;
/// A house player who runs short is topped up to that many bets.
constexpr int HouseBankroll = 5;

} // namespace

bool Ledger::Covers(int playerId, std::int64_t bet) {
    if (_accounts.Get(playerId).money >= bet) {
        return true;
    }
    if (IsHouse(playerId)) {
        // Sets the balance instead of adding to it: for a bet of 200 it becomes 1,000, whatever
        // was left.
        _profiles.AnnounceMoney(
            _accounts.Change(playerId, [&](Account& account) { account.money = HouseBankroll * bet; }), "house");
    }
    return IsHouse(playerId);
}

void Ledger::Settle(const Seats& seats, const Payout& payout, bool forfeited) {
    Account winner = _accounts.Get(seats[payout.winner]);
    Account loser = _accounts.Get(seats[Other(payout.winner)]);
    // The loser may hold less than the bet by now. With 600 left of a 1,000 bet, 600 change hands
    // and no balance goes below zero.
    const std::int64_t bet = std::min(payout.bet, loser.money);

    loser.money -= bet;
    loser.losses += 1;
    loser.botGames += IsHouse(winner.id);

    // The jackpot comes on top and is not taken from the loser.
    winner.money += bet + payout.jackpot;
    winner.wins += 1;
    winner.botGames += IsHouse(loser.id);
    winner.jackpots += payout.jackpot > 0;
    winner.highestWin = std::max(winner.highestWin, bet);
    winner.highestJackpot = std::max(winner.highestJackpot, payout.jackpot);
    // The day's total starts again from 0 on a new UTC day. This has to come before winningsDay is
    // updated, or yesterday's winnings would be carried over.
    winner.winnings = (winner.winningsDay == _clock.Today() ? winner.winnings : 0) + bet + payout.jackpot;
    winner.winningsDay = _clock.Today();

    // Saved together, so that chips cannot leave one account without reaching the other.
    _database.Transaction([&] {
        _accounts.Save(winner);
        _accounts.Save(loser);
    });
    _profiles.AnnounceMoney(loser, "game");
    _profiles.AnnounceMoney(winner, forfeited ? "gameback" : "game");
    if (forfeited) {
        _profiles.AnnounceProgress(loser);
        _profiles.AnnounceProgress(winner);
    }
}

void Ledger::RecordHand(const Seats& seats, const HandResult& result, bool endsMatch) {
    for (const int seat : {0, 1}) {
        const int playerId = seats[seat];
        _profiles.AnnounceProgress(_accounts.Change(playerId, [&](Account& account) {
            GainExperience(account, HandXp);
            Bonuses::CountHand(account);
            _missions.Advance(playerId, Missions::PlayHands);
            if (seat == result.winner) {
                RecordWin(account, result.ending, endsMatch);
            }
        }));
        // Sent only after the change above, which moves both the piggy bank and the missions on.
        _bonuses.Send(playerId);
        _missions.Send(playerId);
        if (endsMatch) {
            // Needs a handler by the time a match ends, as calling an empty std::function throws.
            onMatchPlayed(playerId, seats[Other(seat)]);
        }
    }
}

void Ledger::RecordWin(Account& account, Ending ending, bool endsMatch) {
    // Added to the experience for playing: a won hand brings 20 in all, and one that wins the
    // match 60.
    GainExperience(account, WonHandXp + (endsMatch ? WonMatchXp : 0));
    if (endsMatch) {
        _missions.Advance(account.id, Missions::WinMatches);
    }
    switch (ending) {
    case Ending::Gin:
        account.gins += 1;
        _missions.Advance(account.id, Missions::GoGin);
        break;
    case Ending::Knock:
        account.knocks += 1;
        _missions.Advance(account.id, Missions::Knock);
        break;
    case Ending::Undercut:
        account.undercuts += 1;
        _missions.Advance(account.id, Missions::Undercut);
        break;
    case Ending::TimeUp:
        break;
    }
}

} // namespace server
