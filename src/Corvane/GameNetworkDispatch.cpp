// Which handler of the scene's controller gets which message.

#include <utility>

#include "Corvane/GameNetwork.h"
#include "Corvane/GameNetworkController.h"
#include "Corvane/SocialNetwork.h"
#include "Platform/Base/Log.h"

namespace KW {
namespace {

// `l` wins when both keys are present, and a message with neither is dropped.
void DispatchLobby(GameNetworkController& controller, const Dynamic& message) {
    if (message.ContainsKey("l")) {
        controller.OnUpdateLobby(message);
    } else if (message.ContainsKey("pl")) {
        controller.OnUpdateTableList(message);
    }
}

// The kind of message is worked out from the entries it holds, and the first match wins. One with
// both a table and a seat counts as a table update, and its seat goes unread.
void DispatchTable(GameNetworkController& controller, const Dynamic& message) {
    const Value& seat = message["seat"];
    if (message.ToDynamic("table")) {
        controller.OnUpdateTable(message);
    } else if (message.ContainsKey("table")) {
        Log::Warning("Ignored a table that is not a map");
    } else if (seat.IsInt()) {
        // A bare number is a seat given up and a map is a seat taken: `seat` 3 calls `OnStandUp(3,
        // message)`. A null seat counts as absent and falls through to the later tests.
        controller.OnStandUp(seat.ToInt(), message);
    } else if (seat.AsDynamic()) {
        controller.OnSitDown(seat.AsDynamic(), message);
    } else if (!seat.IsNull()) {
        Log::Warning("Ignored a seat that is neither a number nor a map");
    } else if (message.ContainsKey("guest")) {
        // Spectators are not shown.
    } else if (message.ContainsKey("chat")) {
        controller.OnTableChat(message.ToDynamic("chat"));
    } else if (message.ContainsKey("gift")) {
        controller.OnReceiveGift(message.ToDynamic("gift"));
    } else if (!message.ContainsKey("gifttable")) {
        // Whatever matched nothing above counts as a game update, so a new kind of table message
        // needs its own test before this one.
        controller.OnUpdateGame(message);
    }
}

/// One message may carry bonuses, missions and an event together.
void DispatchEvent(GameNetworkController& controller, const Dynamic& message) {
    // Bonuses are handed over one at a time: two entries make two calls, and an entry that is no
    // map arrives as null.
    for (const auto& [bonusId, information] : message["bonusinfo"].Entries()) {
        controller.OnUpdateBonus(bonusId, information.AsDynamic());
    }
    // Both keys are needed; an `event` without a `start` is no mission.
    if (message.ContainsKey("event") && message.ContainsKey("start")) {
        controller.OnUpdateMission(message);
    }
    if (const std::optional<std::string> type = message.ToString("TYPE")) {
        controller.OnEvent(*type, message);
    }
}

void DispatchInvite(GameNetworkController& controller, const Dynamic& message) {
    if (message.ContainsKey("list")) {
        controller.OnInvitablePlayersReceived(message);
    } else if (message.ContainsKey("from")) {
        controller.OnTableInvite(message.ToDynamic("from"));
    }
}

} // namespace

void GameNetwork::Dispatch(const Dynamic& message) {
    if (!message.ContainsKey("c")) {
        return;
    }
    const int command = message.ToInt("c");
    // Commands from `CmdChannelProperty` upwards belong to the social network and go there whole.
    // The game's own commands must therefore stay below that value.
    if (command >= SocialNetwork::CmdChannelProperty) {
        SocialNetwork::Instance.OnPacket(message);
        return;
    }
    // Runs for each game command, not just the first, and before the controller's handler.
    SocialNetwork::Instance.OnConnect();
    if (command == Update) {
        DispatchUpdate(message);
    } else if (command == Error) {
        _controller->OnError(message);
    } else if (command == Custom) {
        _controller->OnCustomEvent(message.ToInt("type"), message.ToDynamic("m"));
    }
}

void GameNetwork::DispatchUpdate(const Dynamic& message) {
    switch (message.ToInt("t")) {
    case TargetLobbies:
        return _controller->OnUpdateLobbyList(message);
    case TargetLobby:
        // The server sends the lobby that it has put the player in: asked for, or its welcome.
        if (message.ContainsKey("l") && message.ContainsKey("id")) {
            // Set before the handler runs, so the controller already finds the new lobby here.
            joinedLobby = message["id"].ToString();
        }
        return DispatchLobby(*_controller, message);
    case TargetTable:
        return DispatchTable(*_controller, message);
    case TargetPlayer:
        return DispatchPlayer(message);
    case TargetEvent:
        return DispatchEvent(*_controller, message);
    case TargetInvite:
        return DispatchInvite(*_controller, message);
    default:
        return;
    }
}

void GameNetwork::DispatchPlayer(const Dynamic& message) {
    // The exchange sets the flag and yields its old value, so the event goes out with the first
    // player message and not again while the flag stays set. That holds even if the message has no
    // player id.
    if (!std::exchange(_loginSuccessSent, true)) {
        SendLoginSuccessEvent();
    }
    const Dynamic& player = message["player"].Entries();
    if (!player.ContainsKey("id")) {
        return;
    }
    const int id = player.ToInt("id");
    const std::optional<std::string> reason = message.ToString("reason");
    // News of this player calls both handlers, first `OnUpdateMe` and then `OnUpdatePlayer`. With
    // the reason `gameback`, `OnRivalLeft` comes before both; another player's id reaches only
    // `OnUpdatePlayer`.
    if (id == PlayerId()) {
        if (reason == "gameback") {
            _controller->OnRivalLeft();
        }
        _controller->OnUpdateMe(player, reason);
    }
    _controller->OnUpdatePlayer(id, player, reason);
}

} // namespace KW
