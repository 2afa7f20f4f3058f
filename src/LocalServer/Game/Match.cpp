/*
 * Strings hands into matches: DealHand opens one when none is running, and ScoreHand or Forfeit
 * closes it. The jackpot outlives the match.
 */
#include "LocalServer/Game/Match.h"

#include <utility>

namespace server {
namespace {

/// Every scored hand adds the bet divided by this to the jackpot.
constexpr int JackpotGrowthDivisor = 10;

} // namespace

void Match::DealHand(Random& random) {
    const bool followsResult = _running && _round->Result();
    const int starter = followsResult ? Other(_round->Result()->winner) : random.Between(0, 1);
    DealHand(Deal::Shuffle(_rules, random, {}, starter));
}

void Match::DealHand(Deal deal) {
    if (!std::exchange(_running, true)) {
        scores = {};
    }
    _round.emplace(_rules, std::move(deal));
}

std::optional<Payout> Match::ScoreHand() {
    // Needs a finished round, and must be called once for it, since scores and jackpot add up.
    const HandResult& result = *_round->Result();
    scores[result.winner] += result.points;
    _running = scores[result.winner] < _rules.targetScore;
    // With a bet of 1000, this pays the jackpot and restarts it at 1000; any other scored hand
    // adds 100.
    if (!_running && result.ending == Ending::Gin) {
        return Payout{result.winner, _rules.bet, std::exchange(_jackpot, _rules.bet)};
    }
    _jackpot += _rules.bet / JackpotGrowthDivisor;
    return _running ? std::nullopt : std::optional(Payout{result.winner, _rules.bet});
}

Payout Match::Forfeit(int seat) {
    _running = false;
    return {Other(seat), _rules.bet};
}

} // namespace server
