#pragma once

#include <functional>
#include <string_view>

#include "LocalServer/Realtime/Protocol.h"
#include "LocalServer/Storage/Accounts.h"

namespace server {

class Sessions;

/// How an account is shown to its owner and to others, and the news of its changes.
/// Announce a change only once it is committed.
class Profiles {
public:
    Profiles(const Clock& clock, Accounts& accounts, Sessions& sessions)
        : _clock(clock), _accounts(accounts), _sessions(sessions) {}

    /// Who sits across from the player, or 0. That one hears of the player's chips, name and avatar too.
    std::function<int(int playerId)> opponentOf;

    /// What anyone may know of a player.
    Dynamic Card(int playerId) const;

    /// The whole record, to its owner.
    void SendRecord(int playerId, std::string_view session);
    void AnnounceMoney(const Account& account, std::string_view reason);
    /// Level, experience, the waiting level reward and the game counts.
    void AnnounceProgress(const Account& account);
    /// Name, avatar, and the chips that an avatar may have cost.
    void AnnounceLook(const Account& account);

    /// Answers with the change or with an error.
    void Rename(int playerId, std::string_view name);

private:
    void Announce(int playerId, const Dynamic& changes, std::string_view reason);

    const Clock& _clock;
    Accounts& _accounts;
    Sessions& _sessions;
};

/// Adds experience, and the reward of every level that it reaches.
void GainExperience(Account& account, int points);

} // namespace server
