#pragma once

#include <string_view>

#include "LocalServer/Storage/Accounts.h"

namespace server {

class Profiles;
class Sessions;

/// The day's missions. Progress and unclaimed rewards lapse at midnight, UTC.
class Missions {
public:
    /// A mission's id is its position in `All`, and also picks its icon in the client.
    enum Id { PlayHands, WinMatches, GoGin, Knock, Undercut, SendGift };

    struct Definition {
        std::string_view name;
        std::string_view description;
        int goal;
        std::int64_t reward;
    };

    static constexpr Definition All[] = {
        {"Pull up a chair", "Play 5 hands.", 5, 750},
        {"On a roll", "Win 3 matches.", 3, 2'500},
        {"Gin!", "Go gin twice.", 2, 2'000},
        {"Knock, knock", "Win 4 hands by knocking.", 4, 1'500},
        {"Turn the tables", "Undercut an opponent.", 1, 1'500},
        {"A kind gesture", "Send a gift at the table.", 1, 500},
    };

    Missions(const Clock& clock, Database& database, Accounts& accounts, Sessions& sessions, Profiles& profiles)
        : _clock(clock), _database(database), _accounts(accounts), _sessions(sessions), _profiles(profiles) {}

    /// Sends the whole list.
    void Send(int playerId);
    /// Only stores the progress; follow it with `Send`.
    void Advance(int playerId, int missionId, int steps = 1);
    /// Pays a completed mission once, and answers with the list either way.
    void Claim(int playerId, int missionId);

private:
    struct State {
        int progress = 0;
        bool claimed = false;
    };

    State Load(int playerId, int missionId);
    void Store(int playerId, int missionId, State state);

    const Clock& _clock;
    Database& _database;
    Accounts& _accounts;
    Sessions& _sessions;
    Profiles& _profiles;
};

} // namespace server
