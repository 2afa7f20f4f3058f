/*
 * Owns one SQLite connection and turns its status codes into exceptions. Opening takes the folder
 * lock, then checks the file, and creates the tables if it is empty. Queries of every kind end in
 * one loop that binds parameters, steps a statement cached by its SQL text and resets it
 * afterwards. Transactions are savepoints, so they can be nested.
 */
#include "LocalServer/Storage/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

// Stored in the file's user_version when the tables are created. A file with any other number is
// refused, not converted.
constexpr int SchemaVersion = 1;

// The check on money makes an overdraft fail its statement, and the exception then undoes the
// enclosing transaction. The composite primary keys allow one row per pair, such as one relation
// from a player to another.
constexpr const char* Schema = R"(
    CREATE TABLE players (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL, referral TEXT NOT NULL UNIQUE,
        money INTEGER NOT NULL CHECK (money >= 0), avatar, face_id, xp, level_gift, accepted_terms, referrer,
        created_at, seen_at, login_days, bot_games, wins, losses, gins, knocks, undercuts, jackpots, highest_win,
        highest_jackpot, winnings_day, winnings, time_step, time_due, ad_due, piggy_step, piggy_hands, product_group,
        rename_month, renames);
    CREATE TABLE credentials (digest TEXT PRIMARY KEY, player INTEGER NOT NULL);
    CREATE TABLE avatars (player, avatar, bought_at, PRIMARY KEY (player, avatar));
    CREATE TABLE missions (player, mission, day, progress, claimed, PRIMARY KEY (player, mission));
    CREATE TABLE purchases (id INTEGER PRIMARY KEY, player INTEGER NOT NULL, product TEXT NOT NULL, state TEXT);
    CREATE TABLE receipts (digest TEXT PRIMARY KEY, purchase INTEGER NOT NULL);
    CREATE TABLE relations (player, other, kind, PRIMARY KEY (player, other));
    CREATE TABLE messages (id INTEGER PRIMARY KEY, owner, other, sender, sent_at, unread, text TEXT NOT NULL);
    CREATE INDEX threads ON messages (owner, other);
)";

/// SQLite's own locks are for one process's connections taking turns; this one keeps a second server away for good.
engine::Files::Lock LockFolder(const std::filesystem::path& file) {
    std::filesystem::path lockFile = file;
    // Appends to the file name itself, so "a.db" is guarded by "a.db.lock" beside it.
    lockFile += ".lock";
    if (std::optional<engine::Files::Lock> lock = engine::Files::Lock::Take(lockFile)) {
        return std::move(*lock);
    }
    throw std::runtime_error(fmt::format("Another server is running on the data folder {}. Stop it, or start this one "
                                         "with a --data-dir of its own.",
                                         file.parent_path().string()));
}

} // namespace

// SQLite converts NULL to 0 here, so columns that were never set read as 0.
std::int64_t Database::Row::Number(int column) const {
    return sqlite3_column_int64(_statement, column);
}

std::string Database::Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The length comes from SQLite rather than a terminator, so text with embedded zero bytes
    // stays whole. NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
}

void Database::Closer::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has prepared statements, so the cached ones
    // must be finalized first.
    sqlite3_close(connection);
}
void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : _file(file), _lock(LockFolder(file)) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands back a connection even when opening fails. Taking ownership before the
    // check lets it supply the error message and still be closed.
    _connection.reset(connection);
    Check(status);
    CheckAndPrepare();
}

void Database::CheckAndPrepare() {
    // A second server on the same file would play with the same chips, so the first keeps its lock.
    RunScript("PRAGMA locking_mode = EXCLUSIVE");
    const bool isNew = Number("SELECT count(*) FROM sqlite_master") == 0;
    // An empty file has version 0, so the comparison applies only once there are tables.
    if (!isNew && Number("PRAGMA user_version") != SchemaVersion) {
        throw std::runtime_error(fmt::format("Cannot use {}: it is not a database of this server", _file.string()));
    }
    // The argument 1 stops the check at the first problem; a sound file gives the single row "ok".
    if (Number("SELECT quick_check = 'ok' FROM pragma_quick_check(1)") != 1) {
        throw std::runtime_error(fmt::format("Cannot use {}: it is damaged", _file.string()));
    }
    if (isNew) {
        std::error_code ignored;
        using enum std::filesystem::perms;
        // Done before any player data is written. A failure is ignored, so a file system without
        // such permissions does not prevent the start.
        std::filesystem::permissions(_file, owner_read | owner_write, ignored);
    }
    // With a write-ahead log, a commit survives the death of the process without waiting for the disk.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (isNew) {
        // The tables and the version are committed together. If this is interrupted, the file
        // stays empty and counts as new next time, instead of being refused for version 0.
        Transaction([&] { RunScript(fmt::format("{} PRAGMA user_version = {}", Schema, SchemaVersion).c_str()); });
    }
}

void Database::Run(std::string_view sql, const Parameters& parameters) {
    ForEach(sql, parameters, [](const Row&) {});
}

void Database::ForEach(std::string_view sql, const Parameters& parameters,
                       const std::function<void(const Row&)>& visit) {
    // Calls with the same SQL share one statement, so the visitor must not run that same text
    // again while rows are being read.
    sqlite3_stmt* statement = Prepare(sql);
    // Resets even when the visitor throws; otherwise the statement would stay active and refuse
    // new bindings. A reset keeps old bindings, so each call must pass all its parameters.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtEnd(statement, sqlite3_reset);
    int index = 0;
    for (const Parameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            // An empty view may have a null pointer, which SQLite would bind as NULL and a NOT
            // NULL column would reject.
            const char* bytes = text->empty() ? "" : text->data();
            Check(sqlite3_bind_text64(statement, ++index, bytes, text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter)));
        }
    }
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        // The row reads straight from the statement, so it is valid only during the visit.
        visit(Row(statement));
    }
    Check(status);
}

std::optional<std::int64_t> Database::Number(std::string_view sql, const Parameters& parameters) {
    std::optional<std::int64_t> number;
    // No row gives an empty result, whereas a NULL value gives 0. If there are several rows, the
    // last one counts.
    ForEach(sql, parameters, [&](const Row& row) { number = row.Number(0); });
    return number;
}

std::vector<int> Database::Ids(std::string_view sql, const Parameters& parameters) {
    std::vector<int> ids;
    ForEach(sql, parameters, [&](const Row& row) { ids.push_back(row.Int(0)); });
    return ids;
}

void Database::Transaction(const std::function<void()>& change) {
    // Nested calls reuse the name, and SQLite resolves it to the innermost savepoint. An inner
    // failure caught by the outer callback therefore undoes only the inner part; releasing the
    // outermost one commits.
    Run("SAVEPOINT change");
    try {
        change();
        Run("RELEASE change");
    } catch (...) {
        // This fails, harmlessly, when SQLite has already rolled back by itself.
        sqlite3_exec(_connection.get(), "ROLLBACK TO change; RELEASE change", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::RunScript(const char* sql) {
    // Unlike a prepared statement, this runs every statement in the text, but takes no parameters
    // and discards rows.
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto found = _statements.find(sql); found != _statements.end()) {
        return found->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    // Throws before the cache is touched, so SQL that fails to compile is not remembered.
    Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    _statements[std::string(sql)].reset(statement);
    return statement;
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) {
        return;
    }
    // SQLite's message describes the latest call on the connection, so a status must be checked
    // before another call is made.
    const char* reason = status == SQLITE_BUSY ? "another server is using it" : sqlite3_errmsg(_connection.get());
    throw std::runtime_error(fmt::format("Cannot use {}: {}", _file.string(), reason));
}

} // namespace server
