/*
 * Keeps how players stand to each other, as one database row for each direction, and tells
 * connected players of changes. Requests enter through `Apply`, which picks the operation; the two
 * rows of a pair change within one transaction, so that they do not disagree. A friendship is a
 * pair of friend rows, a pending request is an asked row facing a was-asked row, and a block is
 * one-sided. Presence and location go out to friends only.
 */
#include "LocalServer/Social/Friends.h"

#include <utility>

#include <fmt/format.h>

#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Realtime/Sessions.h"
#include "LocalServer/Storage/Database.h"

namespace server {
namespace {

constexpr Millis HouseAcceptDelay = 3 * Second;
/// The list has to fit one frame.
constexpr std::size_t MaxListed = 250;

} // namespace

Friends::Relation Friends::RelationOf(int playerId, int otherId) {
    const auto kind =
        _database.Number("SELECT kind FROM relations WHERE player = ? AND other = ?", {playerId, otherId});
    // No row means no relation, and `Store` deletes the row for `None` to keep it so.
    return kind ? static_cast<Relation>(*kind) : Relation::None;
}

bool Friends::EitherBlocks(int playerId, int otherId) {
    return RelationOf(playerId, otherId) == Relation::Blocked || RelationOf(otherId, playerId) == Relation::Blocked;
}

std::vector<int> Friends::FriendsOf(int playerId) {
    return Related(playerId, Relation::Friend);
}

std::vector<int> Friends::Related(int playerId, Relation relation) {
    return _database.Ids("SELECT other FROM relations WHERE player = ? AND kind = ? ORDER BY other",
                         {playerId, static_cast<int>(relation)});
}

void Friends::Store(int playerId, int otherId, Relation relation) {
    if (relation == Relation::None) {
        _database.Run("DELETE FROM relations WHERE player = ? AND other = ?", {playerId, otherId});
    } else {
        _database.Run("REPLACE INTO relations VALUES (?, ?, ?)", {playerId, otherId, static_cast<int>(relation)});
    }
}

void Friends::Apply(int playerId, Operation operation, int targetId) {
    // Drops operations on oneself and on ids without an account, before any row is touched.
    if (targetId == playerId || !_accounts.Find(targetId)) {
        return;
    }
    const bool blocks = RelationOf(playerId, targetId) == Relation::Blocked;
    switch (operation) {
    case Operation::Ask:
        Ask(playerId, targetId);
        break;
    case Operation::Accept:
        Accept(playerId, targetId);
        break;
    case Operation::Block:
        // Clears the pair first, so that a friend or request row on the other side does not
        // outlive the block. A block that the other player holds stays.
        _database.Transaction([&] {
            Part(playerId, targetId);
            Store(playerId, targetId, Relation::Blocked);
        });
        break;
    case Operation::Deny:
    case Operation::Remove:
        // `Part` deletes the player's own row whatever it says, so without this test, denying or
        // removing someone would also lift a block on them.
        if (!blocks) {
            _database.Transaction([&] { Part(playerId, targetId); });
        }
        break;
    case Operation::Unblock:
        // Only a block is deleted here; otherwise unblocking a friend would end the friendship on
        // one side.
        if (blocks) {
            Store(playerId, targetId, Relation::None);
        }
        break;
    }
}

void Friends::Ask(int playerId, int targetId) {
    // Asking someone lifts a block on them.
    Apply(playerId, Operation::Unblock, targetId);
    // Two requests that cross become a friendship at once, without anyone having to accept.
    if (RelationOf(playerId, targetId) == Relation::WasAsked) {
        Accept(playerId, targetId);
    } else if (RelationOf(targetId, playerId) == Relation::None) {
        // Reached only when the target has no row for the asker. A target who blocks the asker is
        // therefore neither changed nor told, and asking again while a request is pending sends no
        // second update.
        _database.Transaction([&] {
            Store(playerId, targetId, Relation::Asked);
            Store(targetId, playerId, Relation::WasAsked);
        });
        SendUpdate(targetId, playerId, Describe(targetId, playerId, Relation::Asked));
    }
    if (IsHouse(targetId) && RelationOf(playerId, targetId) == Relation::Asked) {
        // The house player is the one accepting, so the ids change places. `Accept` looks at the
        // relation again after the 3 s, so a request withdrawn by then is not accepted.
        _clock.After(HouseAcceptDelay, [=, this] { Accept(targetId, playerId); });
    }
}

void Friends::Accept(int playerId, int targetId) {
    // A referral has already made the two friends by the time the client accepts.
    if (RelationOf(playerId, targetId) == Relation::WasAsked || AreFriends(playerId, targetId)) {
        // For two who are friends already this writes the same rows again; what they gain is the
        // updates below.
        Link(playerId, targetId);
        SendUpdate(playerId, targetId, Describe(playerId, targetId, Relation::Friend));
        SendUpdate(targetId, playerId, Describe(targetId, playerId, Relation::Friend));
    }
}

void Friends::Link(int playerId, int otherId) {
    // A block on either side wins, so linking cannot turn a blocked pair into friends.
    if (playerId != otherId && !EitherBlocks(playerId, otherId)) {
        _database.Transaction([&] {
            Store(playerId, otherId, Relation::Friend);
            Store(otherId, playerId, Relation::Friend);
        });
    }
}

// Deletes the player's own row in any case, but the other's only if it is not a block. Only the
// other player is sent an update, and only if there was a row to lose. Callers wrap it in a
// transaction, as it may change two rows.
void Friends::Part(int playerId, int otherId) {
    Store(playerId, otherId, Relation::None);
    if (const Relation theirs = RelationOf(otherId, playerId);
        theirs != Relation::Blocked && theirs != Relation::None) {
        Store(otherId, playerId, Relation::None);
        SendUpdate(otherId, playerId, {});
    }
}

/// In lists and updates, "rel" tells how the described player stands towards the viewer.
Dynamic Friends::Describe(int viewerId, int playerId, Relation relation) {
    const Account account = _accounts.Get(playerId);
    const bool online = IsOnline(playerId);
    Dynamic entry = _profiles.Card(playerId);
    entry.AddAll({{"rel", relation}, {"online", online}});
    if (relation == Relation::Friend) {
        const auto unread =
            _database.Number("SELECT sum(unread) FROM messages WHERE owner = ? AND other = ?", {viewerId, playerId});
        // "login" is 0 for someone online, and otherwise the whole minutes since they were last
        // seen, at least 1: 30 s ago gives 1, and 150 s ago gives 2.
        entry.AddAll({
            {"fbid", account.faceId},
            {"unreadcount", *unread},
            {"login", online ? 0 : std::max<Millis>((_clock.Now() - account.seenAt) / Minute, 1)},
        });
    }
    // The location is left out for a blocked player, even one who is online.
    if (online && relation != Relation::Blocked) {
        entry.AddAll({{"loc", locate(playerId)}});
    }
    return entry;
}

void Friends::SendLists(int playerId) {
    const auto append = [&](ValueList& list, Relation mine, Relation shown) {
        for (const int otherId : Related(playerId, mine)) {
            // Friends and requests share one list and so one limit. Friends are added first: with
            // 240 of them, only 10 requests still fit.
            if (list.size() < MaxListed) {
                list.push_back(Describe(playerId, otherId, shown));
            }
        }
    };
    ValueList friends;
    ValueList blocked;
    append(friends, Relation::Friend, Relation::Friend);
    // The viewer's row says that they were asked, so the other player is shown as the one who
    // asked. Requests that the viewer sent are not listed.
    append(friends, Relation::WasAsked, Relation::Asked);
    append(blocked, Relation::Blocked, Relation::Blocked);
    _sessions.Send(playerId, {{"c", Command::FriendList}, {"f", friends}});
    _sessions.Send(playerId, {{"c", Command::BlockedList}, {"bf", blocked}});
}

void Friends::Nudge(int playerId, int friendId) {
    if (AreFriends(playerId, friendId)) {
        SendUpdate(friendId, playerId, Dynamic{{"unreadcount", 1}});
    }
}

bool Friends::IsOnline(int playerId) const {
    // House players have no session, so they count as online unless they were switched off.
    return IsHouse(playerId) ? !_offlineHouse.contains(playerId) : _sessions.IsConnected(playerId);
}

void Friends::SetHouseOnline(int houseId, bool online) {
    if (online) {
        _offlineHouse.erase(houseId);
    } else {
        _offlineHouse.insert(houseId);
    }
    PublishOnline(houseId);
}

void Friends::PublishOnline(int playerId) {
    // Stamped on coming and on going, so that the time since a player was last seen counts from
    // the latest change.
    _accounts.Change(playerId, [&](Account& account) { account.seenAt = _clock.Now(); });
    Publish(playerId, {{"online", IsOnline(playerId)}});
    // Forgetting the last published location makes the next call send it again even if it has not
    // changed. For a player who went offline that call sends nothing.
    _publishedLocations.erase(playerId);
    PublishLocation(playerId);
}

void Friends::PublishLocation(int playerId) {
    const std::string location = locate(playerId);
    // The exchange stores the new location and compares it with the one before, so repeated calls
    // from the same place send one update. The online test comes first, so an offline player's
    // location is not recorded as published.
    if (IsOnline(playerId) && std::exchange(_publishedLocations[playerId], location) != location) {
        Publish(playerId, {{"loc", location}});
    }
}

void Friends::Publish(int playerId, const Dynamic& properties) {
    for (const int friendId : FriendsOf(playerId)) {
        SendUpdate(friendId, playerId, properties);
    }
}

/// Without properties, the update takes the player off the viewer's list.
void Friends::SendUpdate(int viewerId, int playerId, const Value& properties) {
    _sessions.Send(viewerId, {{"c", Command::Presence}, {"s", fmt::format("f/{}", playerId)}, {"p", properties}});
}

} // namespace server
