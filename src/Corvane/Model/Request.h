/*
 * Holds a friend or invitation entry read from JSON and derives a banner's kind and priority from
 * it. The table rules come in through the inherited Flag, and the lobby and table ids are taken
 * out of the Location text on demand.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Corvane/Model/Location.h"
#include "Corvane/Model/Relation.h"
#include "Corvane/Model/TableKind.h"
#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

enum class FriendNotificationType { None = 0, FriendRequest = 1, Online = 2, Offline = 3, NewMessage = 5 };

/// What a request banner shows.
struct Request : TableKind {
    std::string Nick;
    std::int64_t AvatarId = 0;
    std::int64_t Bet = 0;
    int Score = 0;
    // Absent and empty both mean no invitation for RequestPriorty, which then gives 0.
    std::optional<std::string> Location;
    int Level = 0;
    std::int64_t Jackpot = 0;
    // Shares its name with the enum, which therefore needs KW:: wherever this member hides it.
    KW::Relation Relation = KW::Relation::Friend;
    bool Online = true;
    int UnreadCount = 0;

    JsonFields JsonNames() {
        return {{"name", Nick},
                {"avatar", AvatarId},
                {"bet", Bet},
                {"score", Score},
                {"loc", Location},
                {"level", Level},
                {"jackpot", Jackpot},
                {"type", Flag},
                {"rel", Relation},
                {"online", Online},
                {"unreadcount", UnreadCount}};
    }

    std::optional<std::string> LobbyId() const { return PartOf(Location, LocationPart::Lobby); }
    int TableId() const { return TableIdOf(Location); }
    FriendNotificationType NotificationType() const;
    /// Invitations go first.
    int RequestPriorty() const { return Location && !Location->empty() ? 1 : 0; }
};

} // namespace KW
