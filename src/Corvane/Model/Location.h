#pragma once

#include <optional>
#include <string>

namespace KW {

/// Where a player is: a lobby id alone, or "lobby/table/bet/opponent" at a table (opponent 0 for a free seat).
enum class LocationPart { Lobby, Table, Bet, Opponent };

/// That part of the location; nothing when there is no location or it ends before the part.
std::optional<std::string> PartOf(const std::optional<std::string>& location, LocationPart part);

/// The location's table id, or 0.
int TableIdOf(const std::optional<std::string>& location);

} // namespace KW
