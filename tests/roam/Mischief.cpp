/*
 * Plays trouble on a local server through its test controls, at moments and in forms drawn from a
 * seeded die. Tick is the pulse: it ends the spells whose time is up, then rolls for a new trick,
 * which Play chooses, and for a move of the world, which StirTheWorld chooses. Lasting trouble
 * goes through Begin, which sets a lever at once and keeps the step that sets it back. Spoil notes
 * the connection that lost messages, and IsCalm and Stop compare that note with the client's
 * current connection.
 */
#include "roam/Mischief.h"

#include <algorithm>
#include <array>

#include <fmt/ostream.h>

#include "Corvane/Util/Dynamic.h"
#include "LocalServer/Realtime/Protocol.h"
#include "roam/Mutation.h"

namespace roam {
namespace {

/// The chance, each game second, that something new goes wrong, unless the run asks for more.
constexpr double TroublePerSecond = 0.06;
/// The chance, each game second, that the world moves on its own.
constexpr double EventsPerSecond = 0.02;

/// As the client names them.
constexpr std::array Endpoints = {
    "auth/mobile",
    "acceptAgreement",
    "payment/product",
    "getAllOffers",
    "listgift",
    "getEvents",
    "listavatar",
    "payment/androidstartpay",
    "payment/androidendpay",
    "profile",
    "leaderboard",
    "msg",
    "social/mergefbfriends",
    "addRefer",
    "offer2",
};
constexpr std::array Stickers = {"😎", "👍", "😂", "nonsense"};

const char* KindName(server::HttpFault::Kind kind) {
    switch (kind) {
    case server::HttpFault::Kind::Delay:
        return "delay";
    case server::HttpFault::Kind::Stall:
        return "stall";
    case server::HttpFault::Kind::ServerError:
        return "500";
    case server::HttpFault::Kind::Garbage:
        return "garbage";
    }
    return "?";
}

} // namespace

// The hook's die is seeded by the first draw from _dice, so _dice must stay declared before
// _hookDice in the class: members are initialised in the order of their declaration.
Mischief::Mischief(server::LocalServer& server, std::uint64_t seed, Trail& trail, std::function<int()> links,
                   double spite)
    : _spite(spite),
      _local(server),
      _dice(seed),
      _hookDice(std::make_shared<Dice>(_dice.Split())),
      _trail(trail),
      _links(std::move(links)) {}

// The hook holds a bare pointer to the trail, which belongs to the caller, so it is taken off
// before this object goes. Its die is shared and lives as long as the hook does.
Mischief::~Mischief() {
    Server().SetOutgoingHook({});
}

// Runs start here and now, and keeps undo until Tick finds the time up. With now at 100 and lasts
// at 12.5, the end is 112.5, and the first Tick at or after that runs undo.
void Mischief::Begin(double now, double lasts, std::string name, const std::function<void()>& start,
                     std::function<void()> undo) {
    _trail.Add(now, "server: {} for {:.1f} s", name, lasts);
    start();
    _spells.push_back({now + lasts, std::move(name), std::move(undo)});
    ++_count;
}

// Lost messages matter only while the client is still on the connection that lost them. If the
// note says 3 and _links() gives 3, this is false; at 4 the client has connected afresh, and the
// note no longer counts.
bool Mischief::IsCalm() const {
    return _spells.empty() && (_spoiledLink == 0 || _spoiledLink != _links());
}

// Matches the start of the name, since some names go on with details: "split" finds "split frames
// into 7 bytes". Without this check two spells of a kind could overlap, and the end of the first
// would undo the second.
bool Mischief::IsOn(const std::string& name) const {
    return std::ranges::any_of(_spells, [&](const Spell& spell) { return spell.name.starts_with(name); });
}

void Mischief::Tick(double now) {
    if (_stopped) {
        return;
    }
    for (auto spell = _spells.begin(); spell != _spells.end();) {
        if (spell->end <= now) {
            _trail.Add(now, "server: {} ends", spell->name);
            // An undo must not begin a spell: adding to _spells could move its storage and leave
            // this iterator dangling.
            spell->undo();
            spell = _spells.erase(spell);
        } else {
            ++spell;
        }
    }
    // At a spite of 1, Play is called in about one tick of 17; from a spite of 17 on, the product
    // passes 1 and every tick calls it.
    if (_dice.Chance(TroublePerSecond * _spite)) {
        Play(now);
    }
    if (const int playerId = Server().LastPlayerId(); playerId != 0 && _dice.Chance(EventsPerSecond)) {
        StirTheWorld(now, playerId);
    }
}

// Draws one trick by weight out of 23 in all, the web fault the likeliest with 4. A roll of 6
// loses 3, 2 and 2 in turn and first falls below zero at index 2, the silence. A choice that needs
// a player when there is none, or whose spell is already on, does nothing and is not counted.
void Mischief::Play(double now) {
    const int playerId = Server().LastPlayerId();
    constexpr std::array<double, 12> Weights = {3, 2, 2, 2, 2, 3, 4, 1, 1, 1, 1, 1};
    switch (_dice.Weighted(Weights)) {
    case 0:
        if (playerId != 0) {
            _trail.Add(now, "server: drops the connection");
            Server().Drop(playerId);
            ++_count;
        }
        break;
    case 1:
        if (playerId != 0) {
            _trail.Add(now, "server: kills the connection");
            Server().Kill(playerId);
            ++_count;
        }
        break;
    case 2:
        if (!IsOn("silent")) {
            Begin(
                now, _dice.Real(1, 40), "silent", [this] { Server().SetSilent(true); },
                [this] {
                    // What the silence held back counts as lost on the connection open at its end.
                    // Until this runs, IsCalm is false anyway, because the spell is still listed.
                    Spoil();
                    Server().SetSilent(false);
                });
        }
        break;
    case 3:
        if (!IsOn("unreachable")) {
            Begin(
                now, _dice.Real(1, 60), "unreachable", [this] { Server().SetReachable(false); },
                [this] { Server().SetReachable(true); });
        }
        break;
    case 4:
        if (!IsOn("split")) {
            const int bytes = static_cast<int>(_dice.Pick({1, 2, 3, 7, 64}));
            Begin(
                now, _dice.Real(1, 30), fmt::format("split frames into {} bytes", bytes),
                [this, bytes] { Server().SplitFrames(bytes); }, [this] { Server().SplitFrames(0); });
        }
        break;
    case 5:
        if (!IsOn("mutate")) {
            const double share = _dice.Pick({0.02, 0.1, 0.3, 1.0});
            const bool withholds = _dice.Chance(0.3);
            Begin(
                now, _dice.Real(1, 20),
                fmt::format("mutate {:.0f}% of messages{}", share * 100, withholds ? ", withholding some" : ""),
                [this, share, withholds] {
                    // Returning false withholds the message, and true lets it go. At a share of
                    // 0.1 with withholding on, about 3 messages in 100 are held back and 7 go
                    // through Mutate.
                    Server().SetOutgoingHook(
                        [dice = _hookDice, trail = &_trail, share, withholds](int, KW::Dynamic& message) {
                            if (!dice->Chance(share)) {
                                return true;
                            }
                            if (withholds && dice->Chance(0.3)) {
                                trail->Push(fmt::format("          server: withholds {}", fmt::streamed(message)));
                                return false;
                            }
                            const std::string before = fmt::format("{}", fmt::streamed(message));
                            const std::string what = Mutate(message, *dice);
                            trail->Push(fmt::format("          server: {} in {}", what, before.substr(0, 300)));
                            return true;
                        });
                },
                [this] {
                    Spoil();
                    Server().SetOutgoingHook({});
                });
        }
        break;
    case 6: {
        const std::string endpoint = _dice.Pick(std::span<const char* const>(Endpoints));
        // The cast takes the kinds to be numbered from 0 to 3, the four that KindName can name. No
        // IsOn check stands before this spell, so faults on several endpoints can be on together.
        const auto kind = static_cast<server::HttpFault::Kind>(_dice.Below(4));
        const server::HttpFault fault{
            .kind = kind, .delayMs = _dice.Between(100, 40'000), .count = static_cast<int>(_dice.Pick({1, 2, 5, -1}))};
        Begin(
            now, _dice.Real(2, 60),
            fmt::format("http fault on {} ({}, {} ms, {} times)", endpoint, KindName(kind), fault.delayMs, fault.count),
            [this, endpoint, fault] { Server().SetFault(endpoint, fault); },
            // Clearing ends every fault at once, so the others end now too.
            [this] { Server().ClearFaults(); });
        break;
    }
    case 7:
        if (playerId != 0) {
            const std::string bytes = BadFrame();
            _trail.Add(now, "server: sends a frame of {} bytes that holds no whole value", bytes.size() - 2);
            Server().SendBytes(playerId, bytes);
            ++_count;
        }
        break;
    case 8:
        if (!IsOn("closes")) {
            Begin(
                now, _dice.Real(1, 90), "closes each connection at once",
                [this, playerId] {
                    // Set before the drop, so that the client's next connection already meets it.
                    Server().CloseAfterHandshake(true);
                    Server().Drop(playerId);
                },
                [this] { Server().CloseAfterHandshake(false); });
        }
        break;
    case 9:
        if (!IsOn("slow")) {
            const int rate = static_cast<int>(_dice.Pick({300, 2000, 5000, 20'000}));
            Begin(
                now, _dice.Real(5, 60), fmt::format("slow line of {} bytes a second", rate),
                [this, rate, playerId] {
                    // The rate is set first so that the long frame is carried at it: at 2000 bytes
                    // a second, 60,000 bytes take 30 seconds.
                    Server().SetLineRate(rate);
                    SendLongFrame(playerId);
                },
                [this] { Server().SetLineRate(0); });
        }
        break;
    case 10:
        // What the server kept of its tables and accounts is all that comes back; the levers of the spells under
        // way go with the old process, and their ends set them again harmlessly.
        _trail.Add(now, "server: restarts");
        _local.Restart();
        ++_count;
        break;
    default:
        if (playerId != 0) {
            const KW::Dynamic message{{"c", static_cast<int>(_dice.Between(-1, 30))},
                                      {"a", static_cast<int>(_dice.Between(-1, 30))},
                                      {"p", KW::Dynamic{{"x", 1}}}};
            _trail.Add(now, "server: sends {}", fmt::streamed(message));
            Server().Send(playerId, message);
            ++_count;
        }
        break;
    }
}

void Mischief::SendLongFrame(int playerId) {
    if (playerId == 0) {
        return;
    }
    // The balance that the server holds, padded out to nearly the longest frame there is.
    constexpr std::size_t Padding = 60'000;
    // The balance is the one the server holds, so the padded message tells the client nothing
    // false about its money.
    const KW::Dynamic player{
        {"id", playerId}, {"money", Server().Money(playerId)}, {"padding", std::string(Padding, 'x')}};
    _trail.Push(fmt::format("          server: sends a balance padded to {} bytes", Padding));
    Server().Send(playerId, server::UpdateMessage(server::Target::Player, {{"player", player}}));
}

std::string Mischief::BadFrame() {
    const KW::Dynamic message{{"c", 13}, {"p", KW::Dynamic{{"hand", KW::ValueList{1, 2, 3}}, {"name", "Robin"}}}};
    // Only the body is spoiled: the two length bytes are cut off here and written anew at the end
    // to fit what the body has become.
    std::string body = server::EncodeFrame(message).substr(2);
    switch (_dice.Below(4)) {
    case 0:
        body.clear();
        break;
    case 1:
        body.resize(_dice.Between(1, static_cast<std::int64_t>(body.size()) - 1));
        break;
    case 2:
        body += '\x0C';
        break;
    default:
        for (char& byte : body) {
            byte = static_cast<char>(_dice.Below(256));
        }
        break;
    }
    // High byte first: a body of 300 bytes gets 1 and 44, as 256 + 44 is 300. An empty body gets
    // two zeros.
    return std::string{static_cast<char>(body.size() >> 8), static_cast<char>(body.size())} + body;
}

// Nine moves, equally likely. Those of an opponent need a table with one seated; otherwise nothing
// happens. Apart from the idle bot, which goes through Begin, they do not count as tricks or
// disturb IsCalm.
void Mischief::StirTheWorld(double now, int playerId) {
    const std::optional<server::TableView> table = Server().TableOf(playerId);
    switch (_dice.Below(9)) {
    case 8:
        if (!IsOn("idle bot")) {
            Begin(
                now, _dice.Real(5, 90), "idle bot", [this] { Server().SetBotIdle(true); },
                [this] { Server().SetBotIdle(false); });
        }
        break;
    case 0: {
        const std::int64_t money = _dice.Pick<std::int64_t>({0, 10, 5000, 123'456, 99'999'999});
        _trail.Add(now, "server: the balance becomes {}", money);
        Server().SetMoney(playerId, money);
        break;
    }
    case 1:
        _trail.Add(now, "server: experience");
        Server().AddExperience(playerId, static_cast<int>(_dice.Between(1, 400)));
        break;
    case 2:
        _trail.Add(now, "server: the time bonus ripens");
        Server().RipenBonus(playerId, _dice.Pick({"time", "lobbyad", "playcount"}));
        break;
    case 3:
        _trail.Add(now, "server: a house player invites");
        Server().HouseInvites(playerId);
        break;
    case 4:
        _trail.Add(now, "server: a house player asks for friendship");
        Server().HouseAsksFriendship(playerId);
        break;
    case 5:
        if (table && table->opponentId != 0) {
            _trail.Add(now, "server: the opponent quits");
            Server().MakeOpponentQuit(playerId);
        }
        break;
    case 6:
        if (table && table->opponentId != 0) {
            const std::string sticker = _dice.Pick(std::span<const char* const>(Stickers));
            _trail.Add(now, "server: the opponent sends {}", sticker);
            Server().OpponentSendsSticker(playerId, sticker);
        }
        break;
    default:
        if (table && table->opponentId != 0) {
            const int gift = static_cast<int>(_dice.Between(95, 125));
            _trail.Add(now, "server: the opponent sends gift {}", gift);
            Server().OpponentSendsGift(playerId, gift);
        }
        break;
    }
}

void Mischief::Stop(double now) {
    _stopped = true;
    _trail.Add(now, "server: all trouble ends");
    Server().SetOutgoingHook({});
    Server().SetSilent(false);
    Server().SetReachable(true);
    Server().SplitFrames(0);
    Server().CloseAfterHandshake(false);
    Server().SetLineRate(0);
    Server().ClearFaults();
    Server().SetBotIdle(false);
    _spells.clear();
    // Drops only if the client is still on the noted connection. With the note at 3 and _links()
    // at 4 it has already reconnected, and another drop would gain nothing.
    if (const int playerId = Server().LastPlayerId(); _spoiledLink != 0 && _spoiledLink == _links() && playerId != 0) {
        _trail.Add(now, "server: drops the connection that lost messages");
        Server().Drop(playerId);
    }
}

} // namespace roam
