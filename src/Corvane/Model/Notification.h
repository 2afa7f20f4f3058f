#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Corvane/Model/Friends.h"
#include "Corvane/Model/Location.h"
#include "Corvane/Model/TableKind.h"

namespace KW {

/// A toast of the lobby: a friend's news or an invitation to a table.
struct Notification {
    /// All but the last are the types of a friend update.
    enum class NotificationType {
        None = -1,
        FriendRequest,
        Online,
        Offline,
        NewMessage,
        ChangedLocation,
        NewFriend,
        FriendRequestAccepted,
        TableInvite,
    };

    struct TableInviteParams : TableKind {
        std::string Nick;
        int PlayerId = 0;
        std::int64_t AvatarId = 0;
        std::int64_t Bet = 0;
        int Score = 0;
        std::optional<std::string> Location;
        bool IsGinner = false;
        std::int64_t Money = 0;
        int Level = 0;
        std::int64_t Jackpot = 0;

        JsonFields JsonNames() {
            return {{"name", Nick},   {"id", PlayerId},     {"avatar", AvatarId},   {"bet", Bet},
                    {"score", Score}, {"loc", Location},    {"isGinner", IsGinner}, {"money", Money},
                    {"level", Level}, {"jackpot", Jackpot}, {"type", Flag}};
        }

        std::optional<std::string> LobbyId() const { return PartOf(Location, LocationPart::Lobby); }
        int TableId() const { return TableIdOf(Location); }
    };

    NotificationType Type = NotificationType::FriendRequest;
    int PlayerId = 0;
    std::string Nick;
    std::int64_t AvatarId = 0;
    std::optional<TableInviteParams> TableInvite;

    JsonFields JsonNames() { return {{"from", TableInvite}}; }

    /// The toast of an invitation when there is one, else of a friend's update. Any argument may be null.
    static Notification GetNotification(const Friends::Friend* player, const Friends::FriendUpdate* update,
                                        const TableInviteParams* tableInvite);
};

} // namespace KW
