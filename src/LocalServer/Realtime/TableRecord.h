#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "LocalServer/Realtime/Table.h"

namespace server {

/// A table written as text and read back: its seats, its match and the hand in play, with the time left on each
/// clock as it was written.
struct TableRecord {
    static std::string Write(const Table& table);
    /// A table that is held until `Table::Resume`. Nothing, and a warning, for a record that cannot be read, does not
    /// add up or is not of that table.
    static std::optional<Table> Read(const Table::Services& services, int tableId, const std::string& record);

private:
    static nlohmann::json WriteRound(const Round& round);
    static void ReadRound(const nlohmann::json& json, Round& round);
    static bool FitsTogether(const Table& table);
    /// No card twice, but the two jokers of a game with jokers, and a hand of ten or eleven cards a side.
    static bool HoldsSoundCards(const Round& round, const Rules& rules);
};

} // namespace server
