/*
 * Seats people and house players at tables, keeps track of which lobby each is in, and tells
 * clients what they may see and join. Joining runs through StandUp, which frees the old seat, then
 * Open for a new table, then Seat, which sets the lobby and publishes locations. Delayed work such
 * as filling a seat, evicting an absentee or closing a table goes through the clock with ids
 * rather than pointers, and looks everything up again when it fires, because the table may have
 * changed or gone. Tables in play are written to the kept records and read back by Restore at
 * construction.
 */
#include "LocalServer/Realtime/Floor.h"

#include <fmt/format.h>

#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Levers.h"
#include "LocalServer/Realtime/Sessions.h"
#include "LocalServer/Realtime/TableRecord.h"
#include "LocalServer/Social/Friends.h"
#include "LocalServer/Storage/KeptTables.h"
#include "Platform/Base/Log.h"

namespace server {
namespace {

using Catalogue::Stakes;

/// How long a free seat waits before a house player takes it.
constexpr Millis QuickFillDelay = 2500;
constexpr Millis FillDelay = 12 * Second;
/// How long a seat is kept for a guest who was invited, and a table for a player who lost the connection.
constexpr Millis InvitationTime = 45 * Second;
constexpr Millis ReconnectTime = 60 * Second;

// The highest target that CreateTable accepts; the lobby's own score list is only what clients are
// offered.
constexpr int MaxTargetScore = 500;
constexpr int BotGamesBeforeTableList = 2;
// Caps the tables in one list, and also the connected guests in an invite list, where house
// players come on top.
constexpr std::size_t MaxListed = 100;
constexpr std::size_t InvitableHouseCount = 8;
constexpr std::size_t HouseShortlist = 4;
/// A house player sits down only with that many bets.
constexpr int ComfortableBets = 3;

/// The tables that the house keeps open in every lobby.
constexpr struct Fixture {
    // How many house players sit at it: 1 leaves a seat open for a person, 2 makes a table to look
    // at. Fewer sit down when too few are free.
    int players;
    // The bet as a multiple of the lobby's smallest bet, so that one set of fixtures suits every
    // lobby.
    int minBets;
    int targetScore;
    int flags;
} Fixtures[] = {
    {1, 1, 50, 0},           {1, 2, 100, Rules::Jokers},   {2, 3, 100, 0},
    {1, 1, 50, Rules::Rush}, {1, 5, 150, Rules::Straight}, {2, 2, 50, Rules::Rush | Rules::Jokers},
};

bool IsLobby(int lobby) {
    return lobby >= 0 && lobby < Catalogue::LobbyCount;
}

// The lobby must already be a valid one, as it indexes Stakes unchecked.
Rules PlainRules(int lobby, int flags = 0) {
    return {Stakes[lobby].minBet, Catalogue::TargetScores[0], flags};
}

/// The player at a table that has just one.
int LonePlayer(const Table& table) {
    // An empty seat holds 0, so the larger id is the one present: seats 0 and 7 give 7. Without
    // any player it gives 0.
    return std::ranges::max(table.Players());
}

} // namespace

Floor::Floor(Table::Services services, Accounts& accounts, Friends& friends, KeptTables& kept)
    : _services(std::move(services)), _accounts(accounts), _friends(friends), _kept(kept) {
    // Both callbacks must be in place before Restore, which hands these services to the tables it
    // reads.
    _services.evict = [this](int playerId, ErrorType reason) { Evict(playerId, reason); };
    // A table is kept while a person plays at it. Nothing rides on one where a person waits alone, and the house's
    // own tables are only there to be seen.
    _services.keep = [this](Table& table, const std::function<void()>& event) {
        _kept.Change(table.Id(), event, [&] {
            const bool isPlayed = table.PlayerCount() == 2 && table.HasPerson();
            // An empty optional says that the table has no record worth keeping in its present
            // state.
            return isPlayed ? std::optional(TableRecord::Write(table)) : std::nullopt;
        });
    };
    Restore();
}

// Records are taken in the order they are listed, so a player found in two of them stays at the
// first table restored. A skipped record is not erased.
void Floor::Restore() {
    const auto isSeated = [this](int playerId) { return TableOf(playerId) != nullptr; };
    const auto isStranger = [this](int playerId) { return playerId != 0 && !_accounts.Find(playerId); };
    for (const KeptTables::Kept& kept : _kept.All()) {
        // A record that cannot be read keeps its number, so that no new table takes it.
        _lastTableId = std::max(_lastTableId, kept.tableId);
        std::optional<Table> table = TableRecord::Read(_services, kept.tableId, kept.record);
        if (!table) {
            continue;
        }
        // Bets stay in the balances until a match ends, so the hand that is not played on costs nobody anything.
        if (std::ranges::any_of(table->Players(), isSeated)) {
            engine::Log::Warning(
                "Server: kept table {} is skipped, as a player of it sits at another table; it is left "
                "as it was",
                kept.tableId);
            continue;
        }
        if (std::ranges::any_of(table->Players(), isStranger)) {
            engine::Log::Warning(
                "Server: kept table {} cannot be restored (a seat of nobody known); it is left as it was",
                kept.tableId);
            continue;
        }
        // Copied out first, because the next steps move the table into the map.
        const Seats players = table->Players();
        const int lobby = table->Lobby();
        _tables.emplace(kept.tableId, Entry{std::move(*table)});
        // The table waits for its people as long as it would for one who lost the connection.
        _services.clock.After(ReconnectTime, [this, id = kept.tableId] { Resume(id, false); });
        for (const int playerId : players) {
            if (playerId != 0) {
                _lobbies[playerId] = lobby;
            }
            // Nobody is connected yet after a start, so each person gets the same grace as one who
            // has just dropped. House players need no connection.
            if (playerId >= FirstPersonId) {
                OnDisconnected(playerId);
            }
        }
    }
}

// Continues a held table. Welcome passes true, which waits until no person at it is away; the
// timer from Restore passes false and goes on without the missing. Whichever comes second finds
// the table no longer held and does nothing.
void Floor::Resume(int tableId, bool whenAllBack) {
    Entry* entry = Find(tableId);
    const auto isAway = [this](int playerId) {
        return playerId >= FirstPersonId && !_services.sessions.IsConnected(playerId);
    };
    if (!entry || !entry->table.IsHeld() || (whenAllBack && std::ranges::any_of(entry->table.Players(), isAway))) {
        return;
    }
    entry->table.Resume();
}

// Where players are

Floor::Entry* Floor::Find(int tableId) {
    // A table without players counts as missing, since it stays in the map until CloseIfDeserted
    // gets to it.
    const auto found = _tables.find(tableId);
    return found == _tables.end() || found->second.table.PlayerCount() == 0 ? nullptr : &found->second;
}

Floor::Entry* Floor::EntryOf(int playerId) {
    // Returns the first match, which relies on nobody sitting at two tables; that is why whoever
    // takes a seat is stood up first.
    const auto found = std::ranges::find_if(_tables, [&](const auto& pair) { return pair.second.table.Has(playerId); });
    return found == _tables.end() ? nullptr : &found->second;
}

Table* Floor::TableOf(int playerId) {
    Entry* entry = EntryOf(playerId);
    return entry ? &entry->table : nullptr;
}

int Floor::LobbyOf(int playerId) {
    // Looking up a player who is not in the map adds them, in lobby 0.
    return _lobbies[playerId];
}

int Floor::OpponentOf(int playerId) {
    const Table* table = TableOf(playerId);
    return table ? table->OpponentOf(playerId) : 0;
}

// What a running match has at stake for the player. It is 0 between matches too, which
// OnDisconnected reads as no match running.
std::int64_t Floor::StakeOf(int playerId) {
    const Table* table = TableOf(playerId);
    return table && table->GetMatch().IsRunning() ? table->GetRules().bet : 0;
}

std::string Floor::LocationOf(int playerId) {
    const Table* table = TableOf(playerId);
    // Lobby, table, bet and opponent: "1/42/500/7" for a player at table 42 facing player 7. Away
    // from a table it is the lobby alone, "1".
    return table ? fmt::format("{}/{}/{}/{}", table->Lobby(), table->Id(), table->GetRules().bet, OpponentOf(playerId))
                 : std::to_string(LobbyOf(playerId));
}

// Coming and going

void Floor::Welcome(int playerId) {
    SendLobbyList(playerId);
    if (Table* table = TableOf(playerId)) {
        // Comes before the snapshot, so that the returning player sees the table as it stands
        // after resuming.
        Resume(table->Id(), true);
        table->SendSnapshot(playerId);
    } else if (_evictedUnseen.erase(playerId) > 0) {
        // Erasing the entry in the condition makes sure that the player hears this once. Refuse
        // also sends the lobby.
        Refuse(playerId, ErrorType::Timeout, "Your seat was given up while you were away");
    } else {
        SendLobby(playerId);
    }
}

// The conditions are checked when the time is up, not now, so a player who is back, or has left
// the table meanwhile, is not evicted.
void Floor::OnDisconnected(int playerId) {
    _services.clock.After(ReconnectTime, [=, this] {
        // A running match has its own patience, counted in turns.
        if (!_services.sessions.IsConnected(playerId) && TableOf(playerId) && StakeOf(playerId) == 0) {
            Evict(playerId, ErrorType::Timeout);
        }
    });
}

// An unknown lobby number leaves the player in the lobby they were in, but they still lose their
// seat.
void Floor::JoinLobby(int playerId, int lobby) {
    StandUp(playerId);
    if (IsLobby(lobby)) {
        _lobbies[playerId] = lobby;
    }
    SendLobby(playerId);
    _friends.PublishLocation(playerId);
}

void Floor::PlayNow(int playerId, bool withBot) {
    StandUp(playerId);
    int lobby = LobbyOf(playerId);
    // Steps down to the first lobby whose smallest bet the player can cover: from lobby 2 it tries
    // 2, 1 and 0, and reaching -1 means that not even the lowest will do.
    while (lobby >= 0 && !_services.ledger.Covers(playerId, Stakes[lobby].minBet)) {
        --lobby;
    }
    if (lobby < 0) {
        Refuse(playerId, ErrorType::TooFewChips, "You have too few chips to play");
        return;
    }
    // Joins a person who waits alone in that lobby, online and with the seat promised to nobody.
    // Private tables and those with an open invitation are passed over.
    for (auto& [id, entry] : _tables) {
        const Table& table = entry.table;
        if (!withBot && table.Lobby() == lobby && table.HasPerson() && !table.GetRules().Has(Rules::Private) &&
            entry.invited.empty() && table.PlayerCount() == 1 && _friends.IsOnline(LonePlayer(table)) &&
            MaySit(entry, playerId) && _services.ledger.Covers(playerId, table.GetRules().bet)) {
            Seat(entry, playerId);
            return;
        }
    }
    Entry& entry = Open(lobby, PlainRules(lobby));
    Seat(entry, playerId);
    // The caller counts among the connected, so more than one means that somebody else could come.
    // Only then is the longer wait worthwhile.
    const bool othersMayCome = !withBot && _services.sessions.ConnectedPlayers().size() > 1;
    FillLater(entry, othersMayCome ? FillDelay : QuickFillDelay);
}

void Floor::CreateTable(int playerId, int lobby, const Rules& rules) {
    StandUp(playerId);
    // The lobby is checked first because the later terms index Stakes with it. Masking out the
    // known flags leaves any foreign bit: 5 (Straight and Rush) passes, 16 does not.
    if (!IsLobby(lobby) || rules.bet < Stakes[lobby].minBet || rules.bet > Stakes[lobby].maxBet ||
        rules.targetScore < 1 || rules.targetScore > MaxTargetScore || (rules.flags & ~Rules::AllFlags) != 0) {
        Refuse(playerId, ErrorType::Unexpected, "This lobby has no such tables");
    } else if (!_services.ledger.Covers(playerId, rules.bet)) {
        Refuse(playerId, ErrorType::TooFewChips, "You have too few chips for that bet");
    } else {
        Entry& entry = Open(lobby, rules);
        Seat(entry, playerId);
        FillLater(entry, FillDelay);
    }
}

void Floor::SitDown(int playerId, int tableId) {
    Entry* entry = Find(tableId);
    // Asking for the table one already sits at must not reach StandUp, which would give up the
    // seat; it only sends the snapshot again.
    if (entry && entry->table.Has(playerId)) {
        entry->table.SendSnapshot(playerId);
        return;
    }
    StandUp(playerId);
    // The pointer is still good after StandUp, because that only schedules the closing of tables
    // and never erases one itself.
    if (!entry || entry->table.PlayerCount() == 2 || !MaySit(*entry, playerId)) {
        _services.sessions.Send(playerId, ErrorMessage(ErrorType::TableFull, "That table has no seat for you"));
    } else if (!_services.ledger.Covers(playerId, entry->table.GetRules().bet)) {
        Refuse(playerId, ErrorType::TooFewChips, "You have too few chips for that table");
    } else {
        Seat(*entry, playerId);
    }
}

bool Floor::MaySit(const Entry& entry, int playerId) {
    // The rules of admission look to whoever is there already: a private table takes the invited
    // and the host's friends, any other takes everybody unless one of the two blocks the other.
    const int hostId = LonePlayer(entry.table);
    if (entry.table.GetRules().Has(Rules::Private)) {
        return entry.invited.contains(playerId) || _friends.AreFriends(playerId, hostId);
    }
    return !_friends.EitherBlocks(playerId, hostId);
}

// The table starts empty, and Find ignores empty tables, so the caller has to seat somebody
// straight away. Numbers go on from the highest one restored.
Floor::Entry& Floor::Open(int lobby, const Rules& rules) {
    const int id = ++_lastTableId;
    return _tables.emplace(id, Entry{Table(_services, id, lobby, rules)}).first->second;
}

void Floor::Seat(Entry& entry, int playerId) {
    const int openingSeat = _services.levers.openingSeat;
    // People are given the opening seat and house players the other: with openingSeat 0, a person
    // asks for seat 0 and a house player for seat 1.
    entry.table.Sit(playerId, IsHouse(playerId) ? Other(openingSeat) : openingSeat);
    // Pending fill timers cannot be called off; this makes them find a time still ahead and do
    // nothing.
    entry.fillTime = Never;
    entry.invited.erase(playerId);
    if (!IsHouse(playerId)) {
        // With a person at it, the table is no longer one of the house's own, so the next Restock
        // may open another in its place.
        entry.fixture = -1;
    }
    _lobbies[playerId] = entry.table.Lobby();
    for (const int seated : entry.table.Players()) {
        _friends.PublishLocation(seated);
    }
}

// Does nothing for a player without a seat, so callers need not check first.
void Floor::StandUp(int playerId) {
    Entry* entry = EntryOf(playerId);
    if (!entry) {
        return;
    }
    entry->table.StandUp(playerId);
    entry->fixture = -1;
    // Open invitations would keep PlayNow from sending anybody else to the table.
    entry->invited.clear();
    FillLater(*entry, FillDelay);
    _friends.PublishLocation(playerId);
    // The location of whoever stays behind names the opponent, who has just left.
    _friends.PublishLocation(LonePlayer(entry->table));
    // Not at once: this may be the table's own doing.
    _services.clock.After(0, [this, id = entry->table.Id()] { CloseIfDeserted(id); });
}

void Floor::Evict(int playerId, ErrorType reason) {
    // The seat is freed before the message goes out, as Refuse also sends a list of tables.
    StandUp(playerId);
    Refuse(playerId, reason, reason == ErrorType::Timeout ? "You were away too long" : "You have too few chips left");
    if (!_services.sessions.IsConnected(playerId)) {
        // Nobody received the message, so Welcome repeats it in other words at the next sign-in.
        _evictedUnseen.insert(playerId);
    }
}

void Floor::CloseIfDeserted(int tableId) {
    const auto found = _tables.find(tableId);
    if (found != _tables.end() && !found->second.table.HasPerson()) {
        const Seats players = found->second.table.Players();
        // Erased before publishing, so that the house players' locations show them in the lobby
        // again. The seats were copied for the same reason.
        _tables.erase(found);
        for (const int houseId : players) {
            _friends.PublishLocation(houseId);
        }
    }
}

// Invitations

void Floor::Invite(int playerId, int guestId) {
    Entry* entry = EntryOf(playerId);
    if (!entry || entry->table.PlayerCount() == 2 || guestId == playerId || !_accounts.Find(guestId) ||
        !_friends.IsOnline(guestId) || _friends.EitherBlocks(playerId, guestId)) {
        return;
    }
    const Table& table = entry->table;
    entry->invited.insert(guestId);
    // Moves the fill time back so that no house player takes the guest's seat in the meantime. At
    // a private table this does nothing.
    FillLater(*entry, InvitationTime);
    if (IsHouse(guestId)) {
        _services.clock.After(QuickFillDelay, [this, guestId, id = table.Id()] { AcceptAsHouse(guestId, id); });
        return;
    }
    Dynamic from = _services.profiles.Card(playerId);
    from.AddAll({
        {"loc", fmt::format("{}/{}", table.Lobby(), table.Id())},
        {"bet", table.GetRules().bet},
        {"score", table.GetRules().targetScore},
        {"type", table.GetRules().flags},
        {"jackpot", table.GetMatch().Jackpot()},
    });
    _services.sessions.Send(guestId, UpdateMessage(Target::Invite, {{"from", from}}));
}

void Floor::AcceptAsHouse(int houseId, int tableId) {
    Entry* entry = Find(tableId);
    const Table* current = TableOf(houseId);
    // Conditions may have changed since the invitation or the choice: the person must still be
    // waiting alone. The house player may leave a table of the house, but not one with a person at
    // it.
    if (entry && entry->table.PlayerCount() == 1 && entry->table.HasPerson() && !(current && current->HasPerson())) {
        StandUp(houseId);
        // The answer is ignored; the call is there for the topping up that PickHousePlayer counts
        // on.
        _services.ledger.Covers(houseId, entry->table.GetRules().bet);
        Seat(*entry, houseId);
    }
}

int Floor::InviteFromHouse(int playerId) {
    // Private, so that FillLater never puts a second house player in the seat meant for the guest.
    const Rules rules = PlainRules(0, Rules::Private);
    const int houseId = PickHousePlayer(rules.bet);
    if (houseId != 0) {
        Entry& entry = Open(0, rules);
        Seat(entry, houseId);
        Invite(houseId, playerId);
        // If no person has sat down by then, the table goes and the house player is free again.
        _services.clock.After(InvitationTime, [this, id = entry.table.Id()] { CloseIfDeserted(id); });
    }
    return houseId;
}

// The house's share

void Floor::FillLater(Entry& entry, Millis delay) {
    if (entry.table.GetRules().Has(Rules::Private)) {
        return;
    }
    // Only the latest time set counts. A fill due at 12 s that an invitation at 5 s moves to 50 s
    // leaves two timers: the first finds 50 still ahead and returns, the second fills the seat.
    entry.fillTime = _services.clock.Now() + delay;
    _services.clock.After(delay, [this, id = entry.table.Id()] {
        Entry* waiting = Find(id);
        if (!waiting || waiting->fillTime > _services.clock.Now()) {
            return;
        }
        if (const int houseId = _services.levers.houseJoins ? PickHousePlayer(waiting->table.GetRules().bet) : 0) {
            AcceptAsHouse(houseId, id);
        } else {
            // Nobody was free or house players are switched off, so it tries again at short
            // intervals.
            FillLater(*waiting, QuickFillDelay);
        }
    });
}

void Floor::Restock(int lobby) {
    for (int index = 0; index < std::ssize(Fixtures); ++index) {
        // A fixture is known by its index and lobby together, so each lobby has its own set.
        const bool standing = std::ranges::any_of(_tables, [&](const auto& pair) {
            return pair.second.fixture == index && pair.second.table.Lobby() == lobby;
        });
        if (standing) {
            continue;
        }
        const Fixture& fixture = Fixtures[index];
        const Rules rules{Stakes[lobby].minBet * fixture.minBets, fixture.targetScore, fixture.flags};
        const std::vector<int> players = FreeHousePlayers(rules.bet, fixture.players);
        // With no house player free the fixture is left out until a later Restock, rather than
        // opened empty.
        if (!players.empty()) {
            Entry& entry = Open(lobby, rules);
            entry.fixture = index;
            std::ranges::for_each(players, [&](int houseId) { Seat(entry, houseId); });
        }
    }
}

std::vector<int> Floor::FreeHousePlayers(std::int64_t bet, std::size_t most) {
    std::vector<int> players = _accounts.HousePlayersWith(ComfortableBets * bet);
    std::erase_if(players, [&](int houseId) { return TableOf(houseId) || !_friends.IsOnline(houseId); });
    // Without the minimum, resizing 3 players to 8 would add five zeros, and 0 stands for nobody.
    players.resize(std::min(players.size(), most));
    return players;
}

// Chooses at random among the first few who can afford the bet comfortably, and returns 0 when no
// house player is free at all.
int Floor::PickHousePlayer(std::int64_t bet) {
    std::vector<int> shortlist = FreeHousePlayers(bet, HouseShortlist);
    if (shortlist.empty()) {
        // Whoever it is will be topped up.
        shortlist = FreeHousePlayers(0, HouseShortlist);
    }
    return shortlist.empty() ? 0 : _services.random.Pick(shortlist);
}

// What a client is told

void Floor::Refuse(int playerId, ErrorType type, std::string_view text) {
    _services.sessions.Send(playerId, ErrorMessage(type, text));
    SendLobby(playerId);
}

void Floor::SendLobbyList(int playerId) {
    ValueList lobbies;
    for (int lobby = 0; IsLobby(lobby); ++lobby) {
        lobbies.push_back(DescribeLobby(lobby, "total"));
    }
    _services.sessions.Send(playerId, UpdateMessage(Target::Lobbies, {{"list", lobbies}}));
}

void Floor::SendLobby(int playerId) {
    // Must come before DescribeTables, because DescribeLobby restocks the lobby and the new tables
    // belong in the list.
    Dynamic lobby = DescribeLobby(LobbyOf(playerId), "online");
    lobby.Set("l", DescribeTables(playerId));
    _services.sessions.Send(playerId, UpdateMessage(Target::Lobby, lobby));
}

void Floor::SendTableList(int playerId) {
    // No DescribeLobby runs here to do it.
    Restock(LobbyOf(playerId));
    _services.sessions.Send(playerId, UpdateMessage(Target::Lobby, {{"pl", DescribeTables(playerId)}}));
}

void Floor::SendInviteList(int playerId) {
    const Table* table = TableOf(playerId);
    std::vector<int> guests = _services.sessions.ConnectedPlayers();
    std::erase_if(guests, [&](int id) { return id == playerId || TableOf(id) || _friends.EitherBlocks(playerId, id); });
    guests.resize(std::min(guests.size(), MaxListed));
    // Without a table the bet is 0, which sets no demand on a house player's balance.
    std::ranges::copy(FreeHousePlayers(table ? table->GetRules().bet : 0, InvitableHouseCount),
                      std::back_inserter(guests));
    ValueList list;
    for (const int guestId : guests) {
        list.push_back(_services.profiles.Card(guestId));
    }
    _services.sessions.Send(playerId, UpdateMessage(Target::Invite, {{"list", list}}));
}

Dynamic Floor::DescribeLobby(int lobby, const char* countKey) {
    Restock(lobby);
    // Counts whoever is online and was last in this lobby, at a table or not, house players
    // included.
    const auto count = std::ranges::count_if(
        _lobbies, [&](const auto& pair) { return pair.second == lobby && _friends.IsOnline(pair.first); });
    const Dynamic parameters{
        {"minBet", Stakes[lobby].minBet},
        {"maxBet", Stakes[lobby].maxBet},
        {"maxPlayers", 2},
        {"maxScore", std::ranges::max(Catalogue::TargetScores)},
        {"scoreList", fmt::format("{}", fmt::join(Catalogue::TargetScores, ","))},
        {"botPlayCount", BotGamesBeforeTableList},
        {"order", lobby},
    };
    return {
        {"id", std::to_string(lobby)}, {"name", Stakes[lobby].name}, {"active", true}, {countKey, count},
        {"params", parameters},
    };
}

ValueList Floor::DescribeTables(int playerId) {
    ValueList tables;
    for (const auto& [id, entry] : _tables) {
        const Table& table = entry.table;
        // Leaves out tables the player may not join, and tables with only house players unless
        // they are fixtures.
        if (table.Lobby() != LobbyOf(playerId) || table.PlayerCount() == 0 || tables.size() == MaxListed ||
            (!table.HasPerson() && entry.fixture < 0) || !MaySit(entry, playerId)) {
            continue;
        }
        // In a row "pl" tells whether both seats are taken, while SendTableList uses the same key
        // for the whole list.
        Dynamic row{
            {"id", id},
            {"pl", table.PlayerCount() == 2},
            {"bet", table.GetRules().bet},
            {"tf", table.GetRules().flags},
            {"tsc", table.GetRules().targetScore},
            {"players", table.PlayerCount()},
            {"jcp", table.GetMatch().Jackpot()},
        };
        for (const int seat : {0, 1}) {
            // An empty seat gets no key at all, so a row may have seat1 without seat0.
            if (const int seated = table.Players()[seat]; seated != 0) {
                row.Set(fmt::format("seat{}", seat), _services.profiles.Card(seated));
            }
        }
        tables.push_back(std::move(row));
    }
    return tables;
}

} // namespace server
