/*
 * Moves whole accounts between memory and the players table. Two column tables pair each SQL name
 * with a field, and the SELECT, the upsert, the reading and the binding all walk them in the same
 * order, so positions agree without being written out. Lookups funnel through one query helper,
 * and changes that depend on stored values belong in the transactional load, change and save at
 * the end.
 */
#include "LocalServer/Storage/Accounts.h"

#include <stdexcept>

#include <fmt/format.h>

#include "LocalServer/Storage/Database.h"

namespace server {
namespace {

template <class T>
struct Column {
    // Goes into the SQL text as it stands, so it must match a column of the schema.
    const char* name;
    T Account::* field;
};

constexpr Column<std::string> TextColumns[] = {
    {"name", &Account::name},
    {"country", &Account::country},
    {"referral", &Account::referral},
};

// A field missing from these tables is neither loaded nor saved, and keeps its default after a
// load. Text columns come before numbers in every generated statement.
constexpr Column<std::int64_t> NumberColumns[] = {
    {"money", &Account::money},
    {"avatar", &Account::avatar},
    {"face_id", &Account::faceId},
    {"xp", &Account::xp},
    {"level_gift", &Account::levelGift},
    {"accepted_terms", &Account::acceptedTerms},
    {"referrer", &Account::referrer},
    {"created_at", &Account::createdAt},
    {"seen_at", &Account::seenAt},
    {"login_days", &Account::loginDays},
    {"bot_games", &Account::botGames},
    {"wins", &Account::wins},
    {"losses", &Account::losses},
    {"gins", &Account::gins},
    {"knocks", &Account::knocks},
    {"undercuts", &Account::undercuts},
    {"jackpots", &Account::jackpots},
    {"highest_win", &Account::highestWin},
    {"highest_jackpot", &Account::highestJackpot},
    {"winnings_day", &Account::winningsDay},
    {"winnings", &Account::winnings},
    {"time_step", &Account::timeStep},
    {"time_due", &Account::timeDue},
    {"ad_due", &Account::adDue},
    {"piggy_step", &Account::piggyStep},
    {"piggy_hands", &Account::piggyHands},
    {"product_group", &Account::productGroup},
    {"rename_month", &Account::renameMonth},
    {"renames", &Account::renames},
};

/// Visits every column but the id.
void ForEachColumn(const auto& visit) {
    std::ranges::for_each(TextColumns, visit);
    std::ranges::for_each(NumberColumns, visit);
}

/// `pattern` once for each column, with the column's name in place of "{0}".
std::string ListColumns(std::string_view pattern) {
    // The pattern ", {0}" yields ", name, country, referral, money" and so on. The leading comma
    // lets the list follow "id" directly. A pattern without a placeholder, such as ", ?", is
    // simply repeated.
    std::string list;
    ForEachColumn([&](const auto& column) { list += fmt::format(fmt::runtime(pattern), column.name); });
    return list;
}

Account Read(const Database::Row& row) {
    Account account{.id = row.Int(0)};
    // Column 0 is the id, so the increment comes first and the name is read from column 1.
    int index = 0;
    for (const auto& column : TextColumns) {
        account.*column.field = row.Text(++index);
    }
    for (const auto& column : NumberColumns) {
        account.*column.field = row.Number(++index);
    }
    return account;
}

std::optional<Account> First(const std::vector<Account>& accounts) {
    return accounts.empty() ? std::nullopt : std::optional(accounts.front());
}

} // namespace

std::vector<Account> Accounts::Select(std::string_view condition, const auto&... parameters) const {
    // Built once, on the first call. The condition is appended as SQL, while values travel
    // separately as bound parameters.
    static const std::string select = fmt::format("SELECT id{} FROM players ", ListColumns(", {0}"));
    std::vector<Account> accounts;
    _database.ForEach(select + std::string(condition), {parameters...},
                      [&](const Database::Row& row) { accounts.push_back(Read(row)); });
    return accounts;
}

std::optional<Account> Accounts::Find(std::int64_t id) const {
    return First(Select("WHERE id = ?", id));
}

Account Accounts::Get(std::int64_t id) const {
    if (std::optional<Account> account = Find(id)) {
        return std::move(*account);
    }
    throw std::out_of_range(fmt::format("There is no player {}", id));
}

std::optional<Account> Accounts::FindByReferral(std::string_view code) const {
    return First(Select("WHERE referral = ?", code));
}

std::optional<Account> Accounts::FindByFaceId(std::int64_t faceId) const {
    // Accounts without a face id hold 0, so looking up 0 must find nobody rather than one of them.
    return First(Select("WHERE face_id = ? AND face_id != 0", faceId));
}

std::vector<Account> Accounts::All() const {
    return Select("ORDER BY id");
}

std::vector<int> Accounts::HousePlayersWith(std::int64_t chips) const {
    return _database.Ids("SELECT id FROM players WHERE id < ? AND money >= ? ORDER BY money, id",
                         {FirstPersonId, chips});
}

int Accounts::NextPersonId() const {
    // With house ids alone, say up to 60, the query gives 61 and the result is lifted to 1001;
    // with 1004 as the highest it gives 1005. An empty table yields NULL, which reads as 0. The id
    // is not reserved until an account is saved under it.
    return std::max(FirstPersonId, static_cast<int>(*_database.Number("SELECT max(id) + 1 FROM players")));
}

void Accounts::Save(const Account& account) {
    // Assigning the id to itself changes nothing, but lets each generated assignment start with a
    // comma. Every column is overwritten, so saving an outdated copy undoes later changes. Only a
    // clash of ids becomes an update: a referral code that another player has makes the call
    // throw.
    static const std::string upsert =
        fmt::format("INSERT INTO players (id{}) VALUES (?{}) ON CONFLICT (id) DO UPDATE SET id = id{}",
                    ListColumns(", {0}"), ListColumns(", ?"), ListColumns(", {0} = excluded.{0}"));
    Database::Parameters values{account.id};
    ForEachColumn([&](const auto& column) { values.emplace_back(account.*column.field); });
    _database.Run(upsert, values);
}

Account Accounts::Change(int id, const std::function<void(Account&)>& change) {
    Account account;
    // An unknown id or an exception from the callback rolls back before anything is kept. The
    // callback must leave the id alone, since saving picks the row by it.
    _database.Transaction([&] {
        account = Get(id);
        change(account);
        Save(account);
    });
    return account;
}

} // namespace server
