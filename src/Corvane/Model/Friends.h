#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Corvane/Model/Relation.h"
#include "Corvane/Prelude.h"
#include "Corvane/Util/Dynamic.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// The friend list and the blocked list. Their records are shared: a row that holds one sees later updates.
class Friends {
public:
    enum class ChannelType { Nature, Facebook };

    class Friend {
    public:
        int Id = 0;
        std::int64_t FacebookId = 0;
        std::string Nick;
        std::int64_t AvatarId = 0;
        std::int64_t Money = 0;
        int Level = 0;
        std::string Country;
        ChannelType Channel = ChannelType::Nature;
        int UnreadCount = 0;
        int LastLogin = 0;
        /// These three are for recent opponents only.
        std::string StoredLastPlayed;
        int WinCount = 0;
        int LostCount = 0;
        bool Online = false;
        /// Written by the friend's own client, so it may be anything.
        std::optional<std::string> Location;

        JsonFields JsonNames() {
            return {{"id", Id},
                    {"fbid", FacebookId},
                    JsonWith<EmptyAsNull>("name", Nick),
                    {"avatar", AvatarId},
                    {"money", Money},
                    {"level", Level},
                    {"rel", _relation},
                    JsonWith<EmptyAsNull>("country", Country),
                    {"channel", Channel},
                    {"unreadcount", UnreadCount},
                    {"login", LastLogin},
                    JsonWith<EmptyAsNull>("StoredLastPlayed", StoredLastPlayed),
                    {"WinCount", WinCount},
                    {"LostCount", LostCount},
                    {"online", Online},
                    {"loc", Location}};
        }

        /// As the player sees it. The server speaks from the friend's side, so the two sides of a request change
        /// places.
        KW::Relation Relation() const;
        /// Takes the server's form: `RespondToRequest` then reads as `RequestSent`.
        void SetRelation(KW::Relation stored) { _relation = stored; }

        /// Whole minutes since the last game together, or -1.
        int LastPlayed() const;

        std::optional<std::string> LobbyId() const;
        std::optional<std::string> TableId() const;
        std::int64_t TableBet() const;
        /// Sits at a table with a free seat.
        bool CanJoin() const;

    private:
        friend class Friends;

        KW::Relation _relation = KW::Relation::RequestSent;
    };

    /// One message of the social channel about one player.
    struct FriendUpdate {
        enum class FriendUpdateType {
            None = -1,
            FriendRequest,
            Online,
            Offline,
            NewMessage,
            ChangedLocation,
            NewFriend,
            FriendRequestAccepted,
        };

        struct FriendUpdateParameters {
            int Id = 0;
            bool Online = false;
            int UnreadCount = 0;
            std::optional<std::string> Location;
            std::int64_t Money = 0;
            std::string Nick;
            std::int64_t AvatarId = 0;
            KW::Relation Relation = KW::Relation::None;

            JsonFields JsonNames() {
                return {{"id", Id},       {"online", Online}, {"unreadcount", UnreadCount}, {"loc", Location},
                        {"money", Money}, {"name", Nick},     {"avatar", AvatarId},         {"rel", Relation}};
            }
        };

        /// All defaults when the message has none, which reads as going offline.
        FriendUpdateParameters Params;
        /// The channel: "f/" and the player's id.
        std::string Status;
        /// Set by `UpdateFriend`.
        FriendUpdateType Type = FriendUpdateType::None;

        JsonFields JsonNames() { return {{"p", Params}, {"s", Status}}; }

        int Id() const;
    };

    using FriendList = std::vector<std::shared_ptr<Friend>>;

    static inline FriendList BlockedFriends;

    /// The friends of one list message.
    FriendList TempList;

    JsonFields JsonNames() { return {{"f", TempList}}; }

    /// Ordered by `LastLogin`.
    static FriendList List();
    static void SetList(FriendList list);
    static FriendList OnlineFriends();
    /// Online and not at a table.
    static FriendList FriendsOnLobby();
    static int OnlineFriendsCount();
    static int UnreadMessagesCount();
    static int FriendRequestsCount();
    /// Null for a stranger.
    static std::shared_ptr<Friend> GetFriendById(int id);

    static void UpdateList(const Dynamic& packet);
    /// Applies one update. The friend is null when the update is about a stranger and changes no relation.
    static std::pair<std::shared_ptr<Friend>, FriendUpdate> UpdateFriend(const Dynamic& packet);
    /// Of a friend who is listed already, only the relation and the presence are taken.
    static void AddFriend(std::shared_ptr<Friend> player);
    static void RemoveFriend(int id);

    static void UpdateBlockedFriends(const ValueList& list);
    /// Does nothing without a record.
    static void AddToBlockedFriendList(std::shared_ptr<Friend> player);
    static void RemoveFromBlockedList(std::int64_t id);
    /// The entry stays listed, with no relation.
    static void UnBlockById(std::int64_t id);

private:
    static inline FriendList _list;
};

} // namespace KW
