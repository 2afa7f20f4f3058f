#pragma once

#include <string_view>

#include "LocalServer/Storage/Accounts.h"

namespace server {

class Profiles;
class Sessions;

/// The free chips: the time bonus, the lobby's video bonus, the piggy bank and level rewards.
class Bonuses {
public:
    Bonuses(const Clock& clock, Accounts& accounts, Sessions& sessions, Profiles& profiles)
        : _clock(clock), _accounts(accounts), _sessions(sessions), _profiles(profiles) {}

    /// Sends all three bonuses.
    void Send(int playerId);
    /// Pays the bonus if it is due, and answers with the fresh bonuses either way.
    void Claim(int playerId, std::string_view bonusId, bool watchedVideo);
    void ClaimLevelReward(int playerId, bool watchedVideo);

    /// Drops one played hand into the piggy bank.
    static void CountHand(Account& account);
    static void MakeDue(Account& account, std::string_view bonusId);

private:
    /// Moves the bonus on and returns its reward; 0, with nothing changed, when it is not due.
    std::int64_t Take(Account& account, std::string_view bonusId, bool watchedVideo) const;

    const Clock& _clock;
    Accounts& _accounts;
    Sessions& _sessions;
    Profiles& _profiles;
};

} // namespace server
