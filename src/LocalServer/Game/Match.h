#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "LocalServer/Game/Round.h"

namespace server {

/// The chips that a finished match moves: the bet from the loser, and the jackpot from the house.
struct Payout {
    int winner = 0;
    std::int64_t bet = 0;
    std::int64_t jackpot = 0;
};

/// The matches played at one table: hands up to a target score, and a jackpot that carries over.
/// The jackpot starts at the bet, grows with every hand, and goes to whoever clinches a match with a gin.
class Match {
public:
    explicit Match(const Rules& rules) : _rules(rules), _jackpot(rules.bet) {}

    /// Deals the next hand, and starts a match when none is running. The loser of the last hand starts.
    void DealHand(Random& random);
    void DealHand(Deal deal);
    /// Books the finished hand. Gives the payout when that ends the match.
    std::optional<Payout> ScoreHand();
    /// Ends the running match against that seat.
    Payout Forfeit(int seat);

    const Rules& GetRules() const { return _rules; }
    bool IsRunning() const { return _running; }
    /// Whether any hand has been dealt; `CurrentRound` needs one.
    bool HasRound() const { return _round.has_value(); }
    Round& CurrentRound() { return *_round; }
    const Round& CurrentRound() const { return *_round; }
    std::int64_t Jackpot() const { return _jackpot; }

    /// By seat; those of the last match while none is running.
    std::array<int, 2> scores{};

private:
    friend struct TableRecord;

    Rules _rules;
    std::int64_t _jackpot;
    bool _running = false;
    std::optional<Round> _round;
};

} // namespace server
