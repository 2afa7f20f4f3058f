/*
 * Lets tests read and change a running server by wrapping each piece of work in a job for the
 * runner, which runs it where the state may be touched and waits for it. Because of that wait, the
 * jobs can capture arguments and locals by reference. Some jobs call the world's own services, and
 * others only set a field of `levers` that the server consults later, as the sign-in does with
 * `banned` and `newestVersion`. Queries hand back copies, so a caller holds nothing that the
 * server may change afterwards.
 */
#include "LocalServer/TestControls.h"

#include <stdexcept>

#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Game/Bot.h"
#include "LocalServer/World.h"

namespace server {
namespace {

/// The job's result, worked out where the server's state may be touched.
auto Ask(const TestControls::Runner& run, const auto& job) {
    // The result type needs a default constructor, since the value exists before the job fills it
    // in. Capturing it by reference works only because the runner returns after the job is done.
    decltype(job()) result{};
    run([&] { result = job(); });
    return result;
}

// For jobs that make no sense without a table: a player who is not seated causes a
// `std::logic_error` instead of a null table.
Table& SeatedAt(World& world, int playerId) {
    Table* table = world.floor.TableOf(playerId);
    if (!table) {
        throw std::logic_error(fmt::format("Player {} is not at a table", playerId));
    }
    return *table;
}

/// The first house player who is a stranger to the player.
int Stranger(World& world, int playerId) {
    // Ids are tried upwards from 1, and a relation of any kind rules one out. If the player
    // already has one with 1 and 2 but none with 3, the result is 3.
    int houseId = 1;
    while (world.friends.RelationOf(playerId, houseId) != Friends::Relation::None) {
        ++houseId;
    }
    return houseId;
}

// Copies the table's state from one player's side. The player must be seated here, because the
// seat picks the scores and hands.
TableView View(const Table& table, int playerId) {
    const Match& match = table.GetMatch();
    const int seat = table.SeatOf(playerId);
    TableView view{
        .id = table.Id(),
        .lobby = table.Lobby(),
        .bet = table.GetRules().bet,
        .jackpot = match.Jackpot(),
        .flags = table.GetRules().flags,
        .targetScore = table.GetRules().targetScore,
        .seat = seat,
        .opponentId = table.OpponentOf(playerId),
        .score = match.scores[seat],
        .opponentScore = match.scores[Other(seat)],
        .playing = table.IsPlaying(),
    };
    // Before the first hand there is no round, so the card fields keep their defaults: empty
    // lists, and -1 for the next stock card.
    if (match.HasRound()) {
        const Round& round = match.CurrentRound();
        // The round stays readable after its hand has ended, so its turn counts only while the
        // table is playing.
        view.myTurn = view.playing && round.Turn() == seat;
        view.hand = round.Hand(seat);
        view.opponentHand = round.Hand(Other(seat));
        view.discards = round.Discards();
        view.stockCount = round.StockCount();
        view.nextStockCard = round.NextStockCard();
        // The bot is given the round but no seat, so its choice is asked for only when the turn is
        // this player's.
        view.advice = view.myTurn ? std::optional(Bot::Choose(round)) : std::nullopt;
    }
    return view;
}

} // namespace

int TestControls::LastPlayerId() const {
    return Ask(_run, [&] { return _world.levers.lastPlayerId; });
}

void TestControls::SetMoney(int playerId, std::int64_t chips) {
    // The balance is replaced, not added to.
    const auto change = [&](Account& account) { account.money = chips; };
    _run([&] { _world.profiles.AnnounceMoney(_world.accounts.Change(playerId, change), "test"); });
}

void TestControls::SetLevel(int playerId, int level) {
    // Writes the experience directly instead of going through `GainExperience`, which is what
    // keeps the reward out.
    ChangeProgress(playerId, [&](Account& account) { account.xp = Catalogue::StartOfLevel(level); });
}

void TestControls::AddExperience(int playerId, int points) {
    ChangeProgress(playerId, [&](Account& account) { GainExperience(account, points); });
}

void TestControls::SetBotGames(int playerId, int count) {
    ChangeProgress(playerId, [&](Account& account) { account.botGames = count; });
}

// The shared path for level, experience and bot games: the change is applied to the account, and
// the account that comes back is then announced to the player.
void TestControls::ChangeProgress(int playerId, const std::function<void(Account&)>& change) {
    _run([&] { _world.profiles.AnnounceProgress(_world.accounts.Change(playerId, change)); });
}

void TestControls::RipenBonus(int playerId, const std::string& bonusId) {
    _run([&] {
        // The bonus has to be made due before the bonuses are sent, or the player would be sent
        // the state from before the change.
        _world.accounts.Change(playerId, [&](Account& account) { Bonuses::MakeDue(account, bonusId); });
        _world.bonuses.Send(playerId);
    });
}

void TestControls::AdvanceMission(int playerId, int missionId, int steps) {
    _run([&] {
        // As with bonuses, the step comes first and the sending second, so that the player sees
        // the new progress.
        _world.missions.Advance(playerId, missionId, steps);
        _world.missions.Send(playerId);
    });
}

void TestControls::QueueDeal(StackedDeal deal) {
    // Added at the end, behind the deals that are still waiting.
    _run([&] { _world.levers.deals.push_back(std::move(deal)); });
}

void TestControls::SetOpeningSeat(int seat) {
    // Out-of-range seats are pulled to the nearest one: -1 becomes 0 and 5 becomes 1.
    _run([&] { _world.levers.openingSeat = std::clamp(seat, 0, 1); });
}

void TestControls::SetHouseJoins(bool joins) {
    _run([&] { _world.levers.houseJoins = joins; });
}

void TestControls::SetScores(int playerId, int score, int opponentScore) {
    _run([&] {
        Table& table = SeatedAt(_world, playerId);
        // Both scores are absolute values, each stored under its owner's seat, whichever seat the
        // player has.
        table.GetMatch().scores[table.SeatOf(playerId)] = score;
        table.GetMatch().scores[Other(table.SeatOf(playerId))] = opponentScore;
    });
}

void TestControls::ScriptBot(const std::vector<Move>& moves) {
    // Replaces whatever is left of an earlier script, unlike `QueueDeal`, which appends.
    _run([&] { _world.levers.botScript.assign(moves.begin(), moves.end()); });
}

void TestControls::SetBotIdle(bool idle) {
    _run([&] { _world.levers.botIdle = idle; });
}

void TestControls::MakeOpponentQuit(int playerId) {
    _run([&] { _world.floor.StandUp(_world.floor.OpponentOf(playerId)); });
}

void TestControls::OpponentSendsSticker(int playerId, const std::string& sticker) {
    // The sticker is shown in the opponent's name at the player's table, so the player must be
    // seated.
    _run([&] { SeatedAt(_world, playerId).ShowSticker(_world.floor.OpponentOf(playerId), sticker); });
}

void TestControls::OpponentSendsGift(int playerId, int giftId) {
    _run([&] { SeatedAt(_world, playerId).ShowGift(_world.floor.OpponentOf(playerId), giftId); });
}

int TestControls::HouseInvites(int playerId) {
    return Ask(_run, [&] { return _world.floor.InviteFromHouse(playerId); });
}

int TestControls::HouseAsksFriendship(int playerId) {
    return Ask(_run, [&] {
        // Starting from a stranger means that the request does not meet an existing friendship or
        // an earlier request.
        const int houseId = Stranger(_world, playerId);
        _world.friends.Apply(houseId, Friends::Operation::Ask, playerId);
        return houseId;
    });
}

int TestControls::HouseBefriends(int playerId) {
    return Ask(_run, [&] {
        const int houseId = Stranger(_world, playerId);
        // The two are linked first, and the acceptance is then applied with the house player as
        // the one who acts.
        _world.friends.Link(houseId, playerId);
        _world.friends.Apply(houseId, Friends::Operation::Accept, playerId);
        return houseId;
    });
}

void TestControls::HouseMessages(int houseId, int playerId, const std::string& text) {
    _run([&] { _world.mail.Send(houseId, playerId, text); });
}

void TestControls::SetHouseOnline(int houseId, bool online) {
    _run([&] { _world.friends.SetHouseOnline(houseId, online); });
}

void TestControls::SetBanned(bool banned) {
    _run([&] { _world.levers.banned = banned; });
}

void TestControls::SetNewestVersion(int versionCode) {
    _run([&] { _world.levers.newestVersion = versionCode; });
}

void TestControls::SetDeadFirstPort(bool dead) {
    _run([&] { _world.levers.deadFirstPort = dead; });
}

void TestControls::SetReachable(bool reachable) {
    _run([&] { _world.sockets.SetReachable(reachable); });
}

void TestControls::WithholdAcceptance(bool withhold) {
    _run([&] { _world.levers.withholdAcceptance = withhold; });
}

void TestControls::SetSilent(bool silent) {
    _run([&] { _world.levers.silent = silent; });
}

void TestControls::CloseAfterHandshake(bool closes) {
    _run([&] { _world.levers.closeAfterHandshake = closes; });
}

void TestControls::SplitFrames(int bytesPerTick) {
    _run([&] { _world.sockets.bytesPerTick = bytesPerTick; });
}

void TestControls::SetLineRate(int bytesPerSecond) {
    _run([&] { _world.sockets.bytesPerSecond = bytesPerSecond; });
}

void TestControls::SetOutgoingHook(std::function<bool(int, KW::Dynamic&)> hook) {
    _run([&] { _world.levers.outgoingHook = std::move(hook); });
}

void TestControls::Drop(int playerId) {
    _run([&] { _world.sockets.Close(_world.sessions.ConnectionOf(playerId)); });
}

void TestControls::Kill(int playerId) {
    _run([&] { _world.sessions.Kill(_world.sessions.ConnectionOf(playerId)); });
}

void TestControls::Send(int playerId, const KW::Dynamic& message) {
    // Only the framing is added here, on the caller's thread; the write itself goes through the
    // runner in `SendBytes`.
    SendBytes(playerId, EncodeFrame(message));
}

void TestControls::SendBytes(int playerId, const std::string& bytes) {
    // The bytes go out as given, so a test can send half a frame or several at once.
    _run([&] { _world.sockets.Write(_world.sessions.ConnectionOf(playerId), bytes); });
}

void TestControls::SetFault(const std::string& endpoint, HttpFault fault) {
    _run([&] { _world.httpGate.SetFault(endpoint, fault); });
}

void TestControls::ClearFaults() {
    _run([&] { _world.httpGate.ClearFaults(); });
}

bool TestControls::IsOnline(int playerId) const {
    return Ask(_run, [&] { return _world.friends.IsOnline(playerId); });
}

std::int64_t TestControls::Money(int playerId) const {
    return Ask(_run, [&] { return _world.accounts.Get(playerId).money; });
}

std::string TestControls::Name(int playerId) const {
    return Ask(_run, [&] { return _world.accounts.Get(playerId).name; });
}

int TestControls::Avatar(int playerId) const {
    return Ask(_run, [&] { return static_cast<int>(_world.accounts.Get(playerId).avatar); });
}

bool TestControls::AreFriends(int playerId, int otherId) const {
    return Ask(_run, [&] { return _world.friends.AreFriends(playerId, otherId); });
}

std::optional<TableView> TestControls::TableOf(int playerId) const {
    return Ask(_run, [&] {
        const Table* table = _world.floor.TableOf(playerId);
        // The view is built inside the job, so all its fields belong to the same moment. No table
        // gives an empty result.
        return table ? std::optional(View(*table, playerId)) : std::nullopt;
    });
}

std::vector<KW::Dynamic> TestControls::Commands(int playerId) const {
    std::vector<KW::Dynamic> commands;
    _run([&] {
        // The log mixes the commands of different players; filtering it in order keeps this
        // player's in the order they were logged.
        for (const auto& [senderId, command] : _world.levers.commands) {
            if (senderId == playerId) {
                commands.push_back(command);
            }
        }
    });
    return commands;
}

std::vector<LoggedPost> TestControls::Posts(const std::string& endpoint) const {
    std::vector<LoggedPost> posts;
    // An empty endpoint matches every post. Otherwise the name must be equal in full, so "payment"
    // does not find "payment/product".
    const auto matches = [&](const LoggedPost& post) { return endpoint.empty() || post.endpoint == endpoint; };
    _run([&] { std::ranges::copy_if(_world.levers.posts, std::back_inserter(posts), matches); });
    return posts;
}

std::vector<std::string> TestControls::RefusedMoves() const {
    // This only binds a reference. The elements are read inside the job below, which copies them
    // into a vector of the caller's own.
    const auto& moves = _world.levers.refusedMoves;
    return Ask(_run, [&] { return std::vector(moves.begin(), moves.end()); });
}

} // namespace server
