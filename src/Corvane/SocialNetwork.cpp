/*
 * Turns friend and presence calls into messages that carry their command number under "c", and
 * routes incoming packets by the same field to the connection's controller. The static senders go
 * through the one Instance, which also holds the properties published so far and the flag that
 * limits OnConnect to one run. Without a GameNetwork a message is dropped, not queued.
 */
#include "Corvane/SocialNetwork.h"

#include <utility>

#include "Corvane/GameNetworkController.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Platform/Base/Parsing.h"

namespace KW {
namespace {

constexpr std::string_view ChannelPrefix = "f/";

void DispatchChannelUpdate(GameNetworkController& controller, const Dynamic& message) {
    const std::string channel = message["s"].ToString();
    if (!channel.starts_with(ChannelPrefix)) {
        return;
    }
    // "f/42" gives friend 42; a remainder that does not parse as an int is ignored.
    const std::optional<int> friendId = ParseNumber<int>(channel.substr(ChannelPrefix.size()));
    if (!friendId) {
        return;
    }
    // A channel message without a map under "p" means that the friend is gone.
    if (const Dynamic* changes = message.ToDynamic("p")) {
        controller.OnUpdateFriend(*friendId, *changes, message);
    } else {
        controller.OnRemoveFriend(*friendId);
    }
}

} // namespace

SocialNetwork SocialNetwork::Instance;

std::string SocialNetwork::ChannelOf(std::int64_t playerId) {
    return std::string(ChannelPrefix) + std::to_string(playerId);
}

void SocialNetwork::SendFriendListRequest(Dynamic request) {
    SendByInstance(CmdFriendList, std::move(request));
}

void SocialNetwork::SendPropertyUpdate(const std::string& channel, const Dynamic& properties) {
    SendByInstance(CmdChannelProperty, {{"p", properties}, {"s", channel}});
}

void SocialNetwork::SendTargetPropertyUpdate(const std::string& channel, const Dynamic& properties) {
    SendByInstance(CmdTargetProperty, {{"p", properties}, {"s", channel}});
}

void SocialNetwork::SendPropertyUpdateForFriends(const Dynamic& properties) {
    const Dynamic modified = GetModifiedProperties(properties);
    if (!modified.IsEmpty()) {
        // Remembered before sending and whether or not a connection exists, so that OnConnect can
        // publish what was dropped here.
        Instance._sentProps.AddAll(modified);
        SendPropertyUpdate(ChannelOf(Me::Player.Id), modified);
    }
}

Dynamic SocialNetwork::GetModifiedProperties(const Dynamic& properties) {
    Dynamic modified;
    // Only the given keys are compared, so a published key that is absent here is not reported as
    // removed.
    for (const auto& [key, value] : properties) {
        if (!value.IsSameObject(Instance._sentProps[key])) {
            modified.Set(key, value);
        }
    }
    return modified;
}

void SocialNetwork::SendFriendshipUpdate(std::int64_t targetId, int operation) {
    SendByInstance(CmdUpdateFriendship, {{"op", operation}, {"target", targetId}});
}

// CmdMsg shares its number with CmdTargetProperty; the two differ in their fields, "op" and
// "target" here, "p" and "s" there.
void SocialNetwork::Message(std::int64_t targetId, int operation) {
    SendByInstance(CmdMsg, {{"op", operation}, {"target", targetId}});
}

void SocialNetwork::SendByInstance(int command, Dynamic message) {
    Instance.SendCommand(command, std::move(message));
}

void SocialNetwork::SendCommand(int command, Dynamic message) const {
    if (GameNetwork::Instance) {
        GameNetwork::Instance->Write(message.Set("c", command));
    }
}

void SocialNetwork::OnConnect() {
    // The flag is set before anything is sent, so a reconnect stops here until ResetListRequests
    // clears it.
    if (std::exchange(_sentFriendListRequest, true)) {
        return;
    }
    SendFriendListRequest();
    Dynamic presence = _sentProps;
    // The current lobby only fills a gap; a remembered "loc" text takes precedence.
    if (!presence["loc"].AsText() && Lobbies::CurrentLobbyId) {
        presence.Set("loc", *Lobbies::CurrentLobbyId);
    }
    // The player's own record has not arrived yet, or is still the previous account's.
    SendPropertyUpdate(ChannelOf(GameNetwork::PlayerId()), presence);
}

void SocialNetwork::OnPacket(const Dynamic& message) const {
    GameNetworkController* controller = GameNetwork::Instance ? GameNetwork::Instance->Controller().Get() : nullptr;
    if (!controller) {
        return;
    }
    switch (message.ToInt("c")) {
    case CmdBlockedFriendList:
        return controller->OnUpdateBlockedFriendList(message.ToList("bf"), message);
    case CmdFriendList:
        return controller->OnUpdateFriendList(message);
    case CmdChannelProperty:
        return DispatchChannelUpdate(*controller, message);
    default:
        return;
    }
}

} // namespace KW
