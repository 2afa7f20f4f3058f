#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "LocalServer/Realtime/Protocol.h"
#include "LocalServer/Storage/Accounts.h"

namespace server {

class Profiles;
class Sessions;

/// Friendships, requests and blocks, and the presence that friends see of each other.
class Friends {
public:
    /// How a player stands towards another. The values are those of a profile's "Relation".
    enum class Relation { Asked = 0, Friend = 1, Blocked = 2, WasAsked = 3, None = 4 };
    /// The values of "op".
    enum class Operation { Ask = 1, Accept = 2, Block = 3, Deny = -1, Remove = -2, Unblock = -3 };

    Friends(Clock& clock, Database& database, Accounts& accounts, Sessions& sessions, Profiles& profiles)
        : _clock(clock), _database(database), _accounts(accounts), _sessions(sessions), _profiles(profiles) {}

    /// Where a player is, as a "loc" text.
    std::function<std::string(int playerId)> locate;

    Relation RelationOf(int playerId, int otherId);
    bool AreFriends(int playerId, int otherId) { return RelationOf(playerId, otherId) == Relation::Friend; }
    bool EitherBlocks(int playerId, int otherId);
    std::vector<int> FriendsOf(int playerId);

    /// Ignores an operation that does not fit how the two stand.
    void Apply(int playerId, Operation operation, int targetId);
    /// Makes the two friends without a request, unless one blocks the other. Tells neither.
    void Link(int playerId, int otherId);

    /// The friend list and the blocked list.
    void SendLists(int playerId);
    /// Tells a friend that the player has written.
    void Nudge(int playerId, int friendId);

    bool IsOnline(int playerId) const;
    void SetHouseOnline(int houseId, bool online);
    void PublishOnline(int playerId);
    /// Does nothing unless the place has changed.
    void PublishLocation(int playerId);

private:
    void Ask(int playerId, int targetId);
    void Accept(int playerId, int targetId);
    /// Ends whatever is between the two, but for the other's block.
    void Part(int playerId, int otherId);
    void Store(int playerId, int otherId, Relation relation);
    std::vector<int> Related(int playerId, Relation relation);
    Dynamic Describe(int viewerId, int playerId, Relation relation);
    void SendUpdate(int viewerId, int playerId, const Value& properties);
    void Publish(int playerId, const Dynamic& properties);

    Clock& _clock;
    Database& _database;
    Accounts& _accounts;
    Sessions& _sessions;
    Profiles& _profiles;
    std::set<int> _offlineHouse;
    std::map<int, std::string> _publishedLocations;
};

} // namespace server
