#pragma once

#include "Corvane/Util/Dynamic.h"

namespace KW {

/// Friends and presence over the realtime connection. Each player publishes properties, above all "loc", on a channel
/// of their own, and hears those of their friends.
class SocialNetwork {
public:
    static constexpr int CmdChannelProperty = 232, CmdFriendList = 233, CmdUpdateFriendship = 234;
    static constexpr int CmdTargetProperty = 237, CmdMsg = 237, CmdBlockedFriendList = 238;

    static constexpr int OpSendFriendRequest = 1, OpAcceptFriendRequest = 2, OpBlockPlayer = 3;
    static constexpr int OpDenyFriendRequest = -1, OpRemoveFriend = -2, OpUnblockPlayer = -3;

    static SocialNetwork Instance;

    /// "f/" and the id.
    static std::string ChannelOf(std::int64_t playerId);

    static void SendFriendListRequest(Dynamic request = {});
    static void SendPropertyUpdate(const std::string& channel, const Dynamic& properties);
    static void SendTargetPropertyUpdate(const std::string& channel, const Dynamic& properties);
    /// Publishes the modified ones on the player's own channel, and remembers them for the next connection.
    static void SendPropertyUpdateForFriends(const Dynamic& properties);
    /// All but the very values that were published last; an equal text built anew counts as modified.
    static Dynamic GetModifiedProperties(const Dynamic& properties);
    static void SendFriendshipUpdate(std::int64_t targetId, int operation);
    static void Message(std::int64_t targetId, int operation);
    static void SendByInstance(int command, Dynamic message = {});

    /// Goes out whenever there is a connection, even one that is being closed.
    void SendCommand(int command, Dynamic message = {}) const;
    /// Asks for the friend list and publishes the presence, once for each sign-in.
    void OnConnect();
    void OnPacket(const Dynamic& message) const;
    void ResetListRequests() { _sentFriendListRequest = false; }

private:
    Dynamic _sentProps;
    bool _sentFriendListRequest = false;
};

} // namespace KW
