#pragma once

#include <string_view>

namespace server {

class Database;

/// The ports that the server listened on, asked for again at its next start, so that its clients find it where it
/// was after a restart.
class KeptPorts {
public:
    static constexpr std::string_view Realtime = "realtime";
    static constexpr std::string_view Api = "api";

    /// Adds the ports' own part to the database when it lacks it.
    explicit KeptPorts(Database& database);

    /// 0 when none is kept for that use.
    int Of(std::string_view use);
    void Keep(std::string_view use, int port);

private:
    Database& _database;
};

} // namespace server
