/*
 * Stores one port for each named use in a table that the constructor creates, so that a later
 * server run can read it back.
 */
#include "LocalServer/Storage/KeptPorts.h"

#include <string>

#include "LocalServer/Storage/Database.h"

namespace server {

KeptPorts::KeptPorts(Database& database) : _database(database) {
    _database.Run("CREATE TABLE IF NOT EXISTS kept_ports (use TEXT PRIMARY KEY, port INTEGER NOT NULL)");
}

int KeptPorts::Of(std::string_view use) {
    const auto port = _database.Number("SELECT port FROM kept_ports WHERE use = ?", {std::string(use)});
    // A missing row reads as 0.
    return static_cast<int>(port.value_or(0));
}

void KeptPorts::Keep(std::string_view use, int port) {
    // The use is the primary key, so a new port replaces the old one.
    _database.Run("INSERT OR REPLACE INTO kept_ports (use, port) VALUES (?, ?)", {std::string(use), port});
}

} // namespace server
