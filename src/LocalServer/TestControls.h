#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LocalServer/Game/Move.h"
#include "LocalServer/Game/StackedDeal.h"
#include "LocalServer/Web/HttpFault.h"

namespace KW {
class Dynamic;
}

namespace server {

struct Account;
struct World;

/// A table as one seated player's journey wants to see it: nothing is hidden.
struct TableView {
    int id = 0;
    int lobby = 0;
    std::int64_t bet = 0;
    std::int64_t jackpot = 0;
    int flags = 0;
    int targetScore = 0;
    int seat = 0;
    /// 0 while the other seat is empty.
    int opponentId = 0;
    int score = 0;
    int opponentScore = 0;
    /// Whether a hand is being played. Between hands, the cards below are those of the last one.
    bool playing = false;
    bool myTurn = false;
    std::vector<int> hand;
    std::vector<int> opponentHand;
    /// Bottom first.
    std::vector<int> discards;
    int stockCount = 0;
    int nextStockCard = -1;
    /// What the bot would do in this player's place; nothing when it is not the player's turn.
    std::optional<Move> advice;
};

struct LoggedPost {
    std::string endpoint;
    /// For the sign-in, the fields inside the cipher text.
    std::map<std::string, std::string> fields;
};

/// Levers and windows for tests, and for the debug panel. None can be reached over the network. Any thread may use a
/// free-running server's.
class TestControls {
public:
    /// Runs a job where the server's state may be touched, and waits for it.
    using Runner = std::function<void(const std::function<void()>&)>;

    TestControls(World& world, Runner run) : _world(world), _run(std::move(run)) {}

    // Accounts. A player who is online hears of the change at once.

    /// Whoever signed in last; 0 before anyone has.
    int LastPlayerId() const;
    void SetMoney(int playerId, std::int64_t chips);
    /// Puts the player at the start of that level, with no reward.
    void SetLevel(int playerId, int level);
    /// As if earned at a table: a new level brings its reward. Level 2 starts at 100, level 3 at 300.
    void AddExperience(int playerId, int points);
    void SetBotGames(int playerId, int count);
    /// Makes the bonus "time", "lobbyad" or "playcount" claimable now.
    void RipenBonus(int playerId, const std::string& bonusId);
    void AdvanceMission(int playerId, int missionId, int steps);

    // Tables.

    /// The next hands dealt, at whichever table, use these cards, in the order queued.
    void QueueDeal(StackedDeal deal);
    /// The seat, 0 or 1, of a person who opens a table from now on.
    void SetOpeningSeat(int seat);
    /// Whether house players fill empty seats without being invited. They do by default.
    void SetHouseJoins(bool joins);
    /// Changes the running match's scores. The client sees them with the next snapshot or end report.
    void SetScores(int playerId, int score, int opponentScore);
    /// The bot's next moves; afterwards, or in place of an illegal one, it plays for itself.
    void ScriptBot(const std::vector<Move>& moves);
    /// An idle bot does nothing, so its turns time out.
    void SetBotIdle(bool idle);
    void MakeOpponentQuit(int playerId);
    void OpponentSendsSticker(int playerId, const std::string& sticker);
    void OpponentSendsGift(int playerId, int giftId);

    // House players. Those that pick one return its id.

    /// Opens a private table in the first lobby and invites the player to it.
    int HouseInvites(int playerId);
    int HouseAsksFriendship(int playerId);
    int HouseBefriends(int playerId);
    /// `houseId` must be the player's friend.
    void HouseMessages(int houseId, int playerId, const std::string& text);
    void SetHouseOnline(int houseId, bool online);

    // Sign-in and connection.

    void SetBanned(bool banned);
    /// The newest client version, as the sign-in answer names it.
    void SetNewestVersion(int versionCode);
    /// The sign-in answer lists a port that refuses connections before the real one.
    void SetDeadFirstPort(bool dead);
    /// While false, the realtime port refuses new connections.
    void SetReachable(bool reachable);
    /// Leaves "AfterAuthenticate" out of the welcome.
    void WithholdAcceptance(bool withhold);
    /// While silent, the server ignores every frame and sends none.
    void SetSilent(bool silent);
    /// While set, the server closes each new connection as soon as its handshake arrives, without a word.
    void CloseAfterHandshake(bool closes);
    /// Sends at most that many bytes to a connection each time the clock moves; 0 lifts the limit.
    void SplitFrames(int bytesPerTick);
    /// A slow line: sends at most that many bytes a second to a connection; 0 lifts the limit.
    void SetLineRate(int bytesPerSecond);
    /// Sees, and may change, every message before it is sent. Returning false withholds it.
    void SetOutgoingHook(std::function<bool(int playerId, KW::Dynamic& message)> hook);
    /// Closes the player's connection without a word.
    void Drop(int playerId);
    /// Sends the kill command, then closes.
    void Kill(int playerId);
    void Send(int playerId, const KW::Dynamic& message);
    void SendBytes(int playerId, const std::string& bytes);

    // HTTP. An endpoint is named as the client does ("auth/mobile", "leaderboard"); "offer2" covers all artwork.

    void SetFault(const std::string& endpoint, HttpFault fault);
    /// Ends every fault, and answers the requests being held.
    void ClearFaults();

    // Inspection.

    bool IsOnline(int playerId) const;
    std::int64_t Money(int playerId) const;
    std::string Name(int playerId) const;
    int Avatar(int playerId) const;
    bool AreFriends(int playerId, int otherId) const;
    std::optional<TableView> TableOf(int playerId) const;
    /// The latest commands that the player sent after the handshake, oldest first.
    std::vector<KW::Dynamic> Commands(int playerId) const;
    /// The latest requests to that endpoint, or to any, oldest first.
    std::vector<LoggedPost> Posts(const std::string& endpoint = {}) const;
    /// One line for each illegal move that a client has sent.
    std::vector<std::string> RefusedMoves() const;

private:
    void ChangeProgress(int playerId, const std::function<void(Account&)>& change);

    World& _world;
    Runner _run;
};

} // namespace server
