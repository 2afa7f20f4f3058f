#pragma once

#include "Game/Scripts/Util/Locale.h"

/// A player's presence line: when they were last seen, or where they are now.
class FriendStatus final : public Component {
public:
    Ref<Locale> lastSeenLocaleText;
    Ref<Locale> locationLocaleText;
    Ref<Node> locationContainer;

    /// `lastLogin` is in minutes, and below 0 when it is not known. `tableBet` is 0 in a lobby.
    void Set(bool online, int lastLogin, int64_t tableBet) {
        const int lastSeen = online ? -1 : lastLogin;
        lastSeenLocaleText->Set(lastSeen);
        lastSeenLocaleText->GetNode().SetActive(lastSeen >= 0);
        locationContainer->SetActive(online);
        if (online) {
            locationLocaleText->Set(tableBet);
        }
    }
};
