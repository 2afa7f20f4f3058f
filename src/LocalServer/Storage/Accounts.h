#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LocalServer/Clock.h"

namespace server {

class Database;

/// House players have the ids from 1 up to below this; people have the rest.
constexpr int FirstPersonId = 1001;

constexpr bool IsHouse(int playerId) {
    return playerId > 0 && playerId < FirstPersonId;
}

/// Everything kept about one player.
struct Account {
    int id = 0;
    std::string name;
    std::string country;
    std::string referral;
    std::int64_t money = 0;
    std::int64_t avatar = 0;
    std::int64_t faceId = 0;
    std::int64_t xp = 0;
    /// Level rewards not claimed yet.
    std::int64_t levelGift = 0;
    std::int64_t acceptedTerms = 0;
    /// The player whose code this one has redeemed.
    std::int64_t referrer = 0;
    Millis createdAt = 0;
    Millis seenAt = 0;
    std::int64_t loginDays = 0;

    std::int64_t botGames = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t gins = 0;
    std::int64_t knocks = 0;
    std::int64_t undercuts = 0;
    std::int64_t jackpots = 0;
    std::int64_t highestWin = 0;
    std::int64_t highestJackpot = 0;
    /// The chips won on the day `winningsDay`.
    std::int64_t winningsDay = 0;
    std::int64_t winnings = 0;

    std::int64_t timeStep = 0;
    Millis timeDue = 0;
    Millis adDue = 0;
    std::int64_t piggyStep = 0;
    std::int64_t piggyHands = 0;
    std::int64_t productGroup = 0;
    /// How often the name was changed in the 30-day period `renameMonth`.
    std::int64_t renameMonth = 0;
    std::int64_t renames = 0;
};

/// The players in the database. Nothing is cached, so a transaction that fails leaves no trace.
class Accounts {
public:
    explicit Accounts(Database& database) : _database(database) {}

    std::optional<Account> Find(std::int64_t id) const;
    /// Throws `std::out_of_range` when there is no such player.
    Account Get(std::int64_t id) const;
    std::optional<Account> FindByReferral(std::string_view code) const;
    std::optional<Account> FindByFaceId(std::int64_t faceId) const;
    std::vector<Account> All() const;
    /// The ids of the house players who have that many chips, the poorest first.
    std::vector<int> HousePlayersWith(std::int64_t chips) const;
    int NextPersonId() const;

    void Save(const Account& account);
    /// Loads, changes and saves in one transaction. Returns the account as saved.
    Account Change(int id, const std::function<void(Account&)>& change);

private:
    std::vector<Account> Select(std::string_view condition, const auto&... parameters) const;

    Database& _database;
};

} // namespace server
