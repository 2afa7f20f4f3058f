/*
 * Turns the frames that arrive on the realtime sockets into calls on the server's sessions, floor,
 * friends, shop, bonuses and missions. A connection's first frame goes through Admit, which ties
 * the connection to a player; later frames go to Dispatch, and from there by kind to OnGet,
 * OnUpdate and their helpers. The sessions are asked on each frame whose connection it is, and 0
 * means not admitted yet. The levers can make the server hang or close early; a handshake that
 * comes during a hang waits in _heldHandshakes for the first frame after it.
 */
#include "LocalServer/Realtime/Gateway.h"

#include "LocalServer/Guarded.h"
#include "LocalServer/World.h"
#include "Platform/Base/Parsing.h"

namespace server {
namespace {

constexpr Millis HandshakeTime = 30 * Second;
constexpr std::size_t MaxStickerBytes = 64;
constexpr std::string_view ChannelPrefix = "f/";

/// -1 when the text is not a number.
int IdFrom(std::string_view text) {
    return engine::ParseNumber<int>(text).value_or(-1);
}

Rules RulesFrom(const Dynamic& parameters) {
    return {LongIn(parameters, "bet").value_or(0), IntIn(parameters, "tsc").value_or(0),
            IntIn(parameters, "tf").value_or(0)};
}

} // namespace

Gateway::Gateway(World& world) : _world(world) {
    world.sockets.onOpened = [this](int connection) { OnOpened(connection); };
    world.sockets.onFrame = [this](int connection, std::string_view body) {
        Guarded("a command", [&] { OnFrame(connection, body); });
    };
    world.sockets.onClosed = [this](int connection) { Guarded("a disconnection", [&] { OnClosed(connection); }); };
}

void Gateway::OnOpened(int connection) {
    // The timer is not cancelled when a handshake succeeds; it looks again when it fires.
    // Connection ids count upwards, so a late timer for a closed connection finds no player and
    // closes nothing. A handshake held during silence does not stop the clock.
    _world.clock.After(HandshakeTime, [this, connection] {
        if (_world.sessions.PlayerOn(connection) == 0) {
            _world.sockets.Close(connection);
        }
    });
}

void Gateway::OnFrame(int connection, std::string_view body) {
    const std::optional<Dynamic> message = DecodeBody(body);
    int playerId = _world.sessions.PlayerOn(connection);
    if (_world.levers.closeAfterHandshake && playerId == 0) {
        _world.sockets.Close(connection);
        return;
    }
    if (_world.levers.silent) {
        if (playerId == 0) {
            // Only the first frame is kept, as try_emplace leaves an existing entry alone. A
            // malformed one is held as an empty message, which Admit later refuses for want of a
            // "c".
            _heldHandshakes.try_emplace(connection, message.value_or(Dynamic()));
        }
        // Commands from players already admitted are dropped here, not queued.
        return;
    }
    // The frame that finds the server awake first brings in the held handshake, and then counts as
    // a command itself. A ping sent after a held handshake is thus answered, provided that Admit
    // accepts the handshake.
    if (const auto held = _heldHandshakes.find(connection); held != _heldHandshakes.end()) {
        // Copied out, since the erase destroys the entry.
        const Dynamic handshake = held->second;
        _heldHandshakes.erase(held);
        Admit(connection, handshake);
        if ((playerId = _world.sessions.PlayerOn(connection)) == 0) {
            return;
        }
    }
    if (playerId == 0) {
        Admit(connection, message.value_or(Dynamic()));
    } else if (message) {
        // Recorded before it is handled, so a command that ends up doing nothing is listed too;
        // handshakes and malformed frames are not.
        _world.levers.commands.Add({playerId, *message});
        Dispatch(playerId, *message);
    } else {
        engine::Log::Warning("Server: ignored a malformed frame from player {}", playerId);
    }
}

void Gateway::OnClosed(int connection) {
    _heldHandshakes.erase(connection);
    // Detach gives 0 for a connection that was never admitted, and for one that Attach has
    // replaced. In the second case the player is still connected elsewhere, and must not be
    // treated as gone.
    if (const int playerId = _world.sessions.Detach(connection); playerId != 0) {
        _world.floor.OnDisconnected(playerId);
        _world.friends.PublishOnline(playerId);
    }
}

void Gateway::Admit(int connection, const Dynamic& handshake) {
    const int playerId = IntIn(handshake, "player").value_or(0);
    const std::string session = TextIn(handshake, "session").value_or("");
    // A missing "c" is refused too: an empty optional differs from Command::Get, even though that
    // is 0.
    if (IntIn(handshake, "c") != Command::Get ||
        !_world.sessions.IsValid(playerId, session, TextIn(handshake, "mk").value_or(""))) {
        engine::Log::Warning("Server: refused a handshake for player {}", playerId);
        _world.sessions.Kill(connection);
        return;
    }
    // This comes before the sends below, because Sessions::Send drops messages for a player
    // without a connection.
    _world.sessions.Attach(playerId, connection);
    _world.profiles.SendRecord(playerId, session);
    _world.floor.Welcome(playerId);
    _world.bonuses.Send(playerId);
    _world.missions.Send(playerId);
    // A client that reconnects does not ask for these again.
    _world.friends.SendLists(playerId);
    if (!_world.levers.withholdAcceptance) {
        _world.sessions.Send(playerId, UpdateMessage(Target::Event, {{"TYPE", "AfterAuthenticate"}}));
    }
    _world.friends.PublishOnline(playerId);
    if (_world.options.sociableHouse) {
        _world.house.Greet(playerId);
    }
}

void Gateway::Dispatch(int playerId, const Dynamic& message) {
    switch (IntIn(message, "c").value_or(-1)) {
    case Command::Get:
        OnGet(playerId, message);
        break;
    case Command::Update:
        OnUpdate(playerId, message);
        break;
    case Command::SignOut:
    case Command::Kill:
        // Close only marks the connection. The next Flush that finds its output sent calls
        // OnClosed, which does the same work as for a lost line.
        _world.sockets.Close(_world.sessions.ConnectionOf(playerId));
        break;
    case Command::FriendList:
        _world.friends.SendLists(playerId);
        break;
    case Command::Friendship:
        _world.friends.Apply(playerId, static_cast<Friends::Operation>(IntIn(message, "op").value_or(0)),
                             IntIn(message, "target").value_or(0));
        break;
    case Command::Nudge:
        // "f/12" nudges player 12; a channel without the prefix is ignored.
        if (const std::string channel = TextIn(message, "s").value_or(""); channel.starts_with(ChannelPrefix)) {
            _world.friends.Nudge(playerId, IdFrom(channel.substr(ChannelPrefix.size())));
        }
        break;
    case Command::Ping:
        // The answer tells the client that the line is alive.
        _world.sessions.Send(playerId, {{"c", Command::Ping}});
        break;
    default:
        // The client's own presence needs no answer: the server knows where it is.
        break;
    }
}

void Gateway::OnGet(int playerId, const Dynamic& message) {
    Floor& floor = _world.floor;
    const std::optional<std::string> target = TextIn(message, "target");
    if (!target) {
        return;
    }
    const Dynamic& parameters = message["params"].Entries();
    const std::vector<std::string_view> path = engine::Split(*target, '/');
    // The fixed words are tested before the paths, since a target of one part is otherwise read as
    // a lobby: "3" and "3/standup" both join lobby 3, and "3/create" opens a table there.
    if (target == "lobby-list") {
        floor.SendLobbyList(playerId);
    } else if (target == "table-list") {
        floor.SendTableList(playerId);
    } else if (target == "invite-list") {
        floor.SendInviteList(playerId);
    } else if (target == "*") {
        // The presence of the number decides, not its value: a "bot" of 0 also asks for a house
        // player.
        floor.PlayNow(playerId, IntIn(parameters, "bot").has_value());
    } else if (path.size() == 1 || path[1] == "standup") {
        floor.JoinLobby(playerId, IdFrom(path[0]));
    } else if (path[1] == "create") {
        floor.CreateTable(playerId, IdFrom(path[0]), RulesFrom(parameters));
    } else if (path.size() > 2 && IdFrom(path.back()) >= 0) {
        // "3/101/0" sits down at table 101. The last part must be a number from 0 up but is not
        // passed on, so it does not choose the seat. "3/101" alone falls through to the error.
        floor.SitDown(playerId, IdFrom(path[1]));
    } else {
        _world.sessions.Send(playerId, ErrorMessage(ErrorType::Unexpected, "Tables cannot be watched"));
    }
}

void Gateway::OnUpdate(int playerId, const Dynamic& message) {
    switch (static_cast<Target>(IntIn(message, "t").value_or(-1))) {
    case Target::Table:
        OnTableMessage(playerId, message);
        break;
    case Target::Player:
        // One message changes one thing: when it has both a name and an avatar, the avatar is
        // ignored.
        if (const auto name = TextIn(message, "name")) {
            _world.profiles.Rename(playerId, *name);
        } else if (const auto avatar = LongIn(message, "avatar")) {
            _world.shop.WearAvatar(playerId, *avatar, BetKept(playerId));
        }
        break;
    case Target::Event:
        OnPlayerEvent(playerId, message);
        break;
    case Target::Invite:
        _world.floor.Invite(playerId, IntIn(message, "player").value_or(0));
        break;
    default:
        break;
    }
}

void Gateway::OnTableMessage(int playerId, const Dynamic& message) {
    Table* table = _world.floor.TableOf(playerId);
    if (!table) {
        // A client that asks for a snapshot waits behind its curtain until it is told something.
        if (IntIn(message, "a") == Action::Refresh) {
            _world.floor.Refuse(playerId, ErrorType::Timeout, "You are not at a table");
        }
    } else if (const auto sticker = TextIn(message, "chat")) {
        // Counted in bytes, not characters. A longer sticker is dropped without an answer.
        if (sticker->size() <= MaxStickerBytes) {
            table->ShowSticker(playerId, *sticker);
        }
    } else if (const auto giftId = IntIn(message, "gift")) {
        // A gift needs both seats taken, and its receiver must be the opponent; a missing receiver
        // matches nobody. Otherwise the message ends here and does not reach Act.
        if (table->PlayerCount() == 2 && IntIn(message, "receiver") == table->OpponentOf(playerId)) {
            OnGift(*table, playerId, *giftId);
        }
    } else {
        table->Act(playerId, message);
    }
}

std::int64_t Gateway::BetKept(int playerId) {
    // The table's bet stays for the match, whether or not one is under way; the client keeps it back too.
    const Table* table = _world.floor.TableOf(playerId);
    return table ? table->GetRules().bet : 0;
}

void Gateway::OnGift(Table& table, int playerId, int giftId) {
    if (_world.shop.BuyGift(playerId, giftId, BetKept(playerId))) {
        table.ShowGift(playerId, giftId);
    } else {
        _world.sessions.Send(playerId, ErrorMessage(ErrorType::Unexpected, "That gift is out of reach"));
    }
}

void Gateway::OnPlayerEvent(int playerId, const Dynamic& message) {
    // A missing type equals none of the names below, so such an event is ignored. Missing
    // parameters become empty text, which is how the claims tell whether one was given.
    const std::optional<std::string> type = TextIn(message, "y");
    const std::string first = TextIn(message, "p1").value_or("");
    const std::string second = TextIn(message, "p2").value_or("");
    // A claim names the video's zone when one was watched for it.
    if (type == "BonusClaim") {
        _world.bonuses.Claim(playerId, first, !second.empty());
    } else if (type == "ClaimLevelBonus") {
        _world.bonuses.ClaimLevelReward(playerId, !first.empty());
    } else if (type == "ClaimEvent") {
        _world.missions.Claim(playerId, IdFrom(first));
    } else if (type == "UpdateEvent") {
        _world.missions.Send(playerId);
    }
}

} // namespace server
