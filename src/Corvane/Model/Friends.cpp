/*
 * Keeps the friend list and the blocked list in step with the social channel and answers questions
 * about them. `UpdateList` replaces the whole friend list, while `UpdateFriend` classifies a
 * single message and then either adds the player or changes the listed record in place. The
 * queries that return a list build a new vector over the same shared records. Relations are stored
 * in the server's form and turned round only when read through `Friend::Relation`.
 */
#include "Corvane/Model/Friends.h"

#include <algorithm>

#include "Corvane/Model/DateTime.h"
#include "Corvane/Model/Location.h"
#include "Corvane/Model/Saturate.h"
#include "Corvane/ToModel.h"
#include "Corvane/Util/TypeExtensions.h"
#include "Platform/Base/Parsing.h"

namespace KW {

namespace {

using Friend = Friends::Friend;
using UpdateType = Friends::FriendUpdate::FriendUpdateType;

// The projection dereferences every pointer it visits, so a list must not hold a null entry.
auto FindById(Friends::FriendList& list, std::int64_t id) {
    return std::ranges::find(list, id, &Friend::Id);
}

// Takes out the first match only, and an unknown id changes nothing. The record itself lives on
// for whoever else holds it.
void RemoveById(Friends::FriendList& list, std::int64_t id) {
    if (const auto listed = FindById(list, id); listed != list.end()) {
        list.erase(listed);
    }
}

/// Nothing when the friend is offline, or the part is missing or no number.
template <class T>
std::optional<T> NumberIn(const Friend& player, LocationPart part) {
    return player.Online ? ParseNumber<T>(PartOf(player.Location, part).value_or("")) : std::nullopt;
}

// The order of the checks decides: a message with both unread texts and `Online` set counts as
// `NewMessage`. Call this before the player is added, because the lookup under `Relation::Friend`
// tells a listed player from a new one and would afterwards always succeed.
UpdateType TypeOf(const Friends::FriendUpdate& update) {
    const auto& params = update.Params;
    if (params.Relation == Relation::RequestSent) {
        return UpdateType::FriendRequest;
    }
    if (params.Relation == Relation::Friend) {
        return Friends::GetFriendById(update.Id()) ? UpdateType::NewFriend : UpdateType::FriendRequestAccepted;
    }
    if (params.UnreadCount > 0) {
        return UpdateType::NewMessage;
    }
    if (params.Online) {
        return UpdateType::Online;
    }
    return params.Location ? UpdateType::ChangedLocation : UpdateType::Offline;
}

std::shared_ptr<Friend> FriendFrom(const Friends::FriendUpdate& update) {
    auto player = std::make_shared<Friend>();
    player->Id = update.Id();
    player->AvatarId = update.Params.AvatarId;
    player->Nick = update.Params.Nick;
    player->SetRelation(update.Params.Relation);
    player->Location = update.Params.Location;
    player->Money = update.Params.Money;
    player->Online = update.Params.Online;
    return player;
}

// Touches only the part that the type names, so a new message leaves the presence and the location
// as they were.
void Apply(const Friends::FriendUpdate& update, Friend& player) {
    if (update.Type == UpdateType::NewMessage) {
        // Added in 64 bits, so that two large counts cannot overflow before `Saturate` limits the
        // sum.
        player.UnreadCount = Saturate(std::int64_t{player.UnreadCount} + update.Params.UnreadCount);
    } else if (update.Type == UpdateType::ChangedLocation) {
        player.Location = update.Params.Location;
    } else {
        player.Online = update.Type == UpdateType::Online;
        // `List` sorts by this value in ascending order: a friend who comes online gets 0 and
        // moves ahead of one who has just left with 1.
        player.LastLogin = player.Online ? 0 : 1;
    }
    // `None` is also the default of a message without a relation, and must not wipe the stored
    // one.
    if (update.Params.Relation != Relation::None) {
        player.SetRelation(update.Params.Relation);
    }
}

} // namespace

// Do not hand the result back to `SetRelation`, which expects the stored form: a request would
// change sides.
KW::Relation Friend::Relation() const {
    switch (_relation) {
    case KW::Relation::RequestSent:
        return KW::Relation::RespondToRequest;
    case KW::Relation::RespondToRequest:
        return KW::Relation::RequestSent;
    default:
        return _relation;
    }
}

int Friend::LastPlayed() const {
    const auto then = DateTime::FromInvariantText(StoredLastPlayed);
    // Part of a minute is dropped, so 150 seconds read as 2.
    return then ? Saturate(std::chrono::duration_cast<std::chrono::minutes>(DateTime::Now() - *then).count()) : -1;
}

std::optional<std::string> Friend::LobbyId() const {
    return Online ? PartOf(Location, LocationPart::Lobby) : std::nullopt;
}

std::optional<std::string> Friend::TableId() const {
    return Online ? PartOf(Location, LocationPart::Table) : std::nullopt;
}

std::int64_t Friend::TableBet() const {
    return NumberIn<std::int64_t>(*this, LocationPart::Bet).value_or(0);
}

bool Friend::CanJoin() const {
    // The lobby and table ids go into the sit-down command, so every part has to be a number.
    const auto opponent = NumberIn<int>(*this, LocationPart::Opponent);
    // An opponent of 0 or less means that the seat is free. A missing opponent does not, and then
    // the friend cannot be joined.
    return NumberIn<int>(*this, LocationPart::Lobby) && NumberIn<int>(*this, LocationPart::Table) &&
           NumberIn<std::int64_t>(*this, LocationPart::Bet) && opponent && *opponent <= 0;
}

int Friends::FriendUpdate::Id() const {
    if (Params.Id != 0) {
        return Params.Id;
    }
    // The channel is needed only when the parameters carry no id: "f/123" gives 123, and a text
    // without a slash gives 0.
    const auto parts = Split(Status, '/');
    return parts.size() < 2 ? 0 : TypeExtensions::ToInt(std::string(parts[1]));
}

Friends::FriendList Friends::List() {
    // Sorts a copy, so `_list` keeps its own order. The sort is stable, and friends with an equal
    // `LastLogin` stay in that order.
    FriendList sorted = _list;
    std::ranges::stable_sort(sorted, {}, &Friend::LastLogin);
    return sorted;
}

void Friends::SetList(FriendList list) {
    _list = std::move(list);
}

Friends::FriendList Friends::OnlineFriends() {
    FriendList online = _list;
    std::erase_if(online, [](const auto& player) { return !player->Online; });
    return online;
}

Friends::FriendList Friends::FriendsOnLobby() {
    FriendList inLobby = OnlineFriends();
    std::erase_if(inLobby, [](const auto& player) { return player->TableId().has_value(); });
    return inLobby;
}

int Friends::OnlineFriendsCount() {
    return Saturate(std::ranges::count(_list, true, &Friend::Online));
}

int Friends::UnreadMessagesCount() {
    std::int64_t total = 0;
    for (const auto& player : _list) {
        total += player->UnreadCount;
    }
    return Saturate(total);
}

int Friends::FriendRequestsCount() {
    // Compares the relation as the player sees it, so this counts the records stored as
    // `RequestSent`.
    return Saturate(std::ranges::count(_list, Relation::RespondToRequest, &Friend::Relation));
}

std::shared_ptr<Friend> Friends::GetFriendById(int id) {
    const auto listed = FindById(_list, id);
    return listed == _list.end() ? nullptr : *listed;
}

void Friends::UpdateList(const Dynamic& packet) {
    // Later updates reach the new records only; a row that still holds one from the old list no
    // longer changes.
    _list = ToModel<Friends>(packet).TempList;
}

std::pair<std::shared_ptr<Friend>, Friends::FriendUpdate> Friends::UpdateFriend(const Dynamic& packet) {
    auto update = ToModel<FriendUpdate>(packet);
    update.Type = TypeOf(update);
    if (update.Params.Relation == Relation::RequestSent || update.Params.Relation == Relation::Friend) {
        const auto player = FriendFrom(update);
        AddFriend(player);
        return {player, update};
    }
    const auto listed = GetFriendById(update.Id());
    if (listed) {
        Apply(update, *listed);
    }
    return {listed, update};
}

void Friends::AddFriend(std::shared_ptr<Friend> player) {
    const auto listed = GetFriendById(player->Id);
    if (!listed) {
        _list.push_back(std::move(player));
        return;
    }
    // A record without a relation leaves the listed one in force.
    if (player->_relation != Relation::None) {
        listed->_relation = player->_relation;
    }
    listed->Online = player->Online;
    listed->Location = player->Location;
}

void Friends::RemoveFriend(int id) {
    RemoveById(_list, id);
}

void Friends::UpdateBlockedFriends(const ValueList& list) {
    BlockedFriends = FromJson<FriendList>(ToJson(list), R::DefaultJsonSerializerSettings());
}

void Friends::AddToBlockedFriendList(std::shared_ptr<Friend> player) {
    if (player) {
        // The record may also be in the friend list, in which case it reads as blocked there too.
        player->SetRelation(Relation::Blocked);
        BlockedFriends.push_back(std::move(player));
    }
}

void Friends::RemoveFromBlockedList(std::int64_t id) {
    RemoveById(BlockedFriends, id);
}

void Friends::UnBlockById(std::int64_t id) {
    if (const auto blocked = FindById(BlockedFriends, id); blocked != BlockedFriends.end()) {
        (*blocked)->SetRelation(Relation::None);
    }
}

} // namespace KW
