#include "LocalServer/Storage/KeptTables.h"

#include "LocalServer/Storage/Database.h"

namespace server {

KeptTables::KeptTables(Database& database) : _database(database) {
    // Apart from the accounts' schema, so that a database made before tables were kept takes it on as it is.
    _database.Run("CREATE TABLE IF NOT EXISTS kept_tables (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
}

void KeptTables::Change(int tableId, const std::function<void()>& change,
                        const std::function<std::optional<std::string>()>& record) {
    _database.Transaction([&] {
        change();
        if (const std::optional<std::string> text = record()) {
            _database.Run("INSERT OR REPLACE INTO kept_tables (id, record) VALUES (?, ?)", {tableId, *text});
        } else {
            _database.Run("DELETE FROM kept_tables WHERE id = ?", {tableId});
        }
    });
}

std::vector<KeptTables::Kept> KeptTables::All() const {
    std::vector<Kept> tables;
    _database.ForEach("SELECT id, record FROM kept_tables ORDER BY id", {},
                      [&](const Database::Row& row) { tables.push_back({row.Int(0), row.Text(1)}); });
    return tables;
}

} // namespace server
