/*
 * Times the hand evaluator and the card sorters over generated hands and prints microseconds per
 * hand for each case. Hands are dealt, and sorted where the evaluator needs it, before the timing
 * begins, so a figure covers the named operation alone.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"
#include "Game/Scripts/Table/CardController/Rules/SorterDefault.h"
#include "Game/Scripts/Table/CardController/Rules/SorterJoker.h"
#include "Measure.h"
#include "support/RandomHands.h"

namespace {

using namespace Brindlewood;
using Hands = std::vector<std::vector<int>>;

constexpr int Rounds = 20;
constexpr int DealtHands = 20000;
constexpr int HandSize = 10;
constexpr int LargestHand = HandSize + 1;

void Report(const std::string& name, const Hands& hands, auto operation) {
    const double total = BestMicroseconds(Rounds, [&] {
        for (const std::vector<int>& hand : hands) {
            // The result is otherwise unused, and an optimiser could then drop the call being
            // timed.
            benchmark::DoNotOptimize(operation(hand));
        }
    });
    // A round covers the whole set, so 20000 hands in 50000 us print as 2.50 us. The set must not
    // be empty.
    fmt::print("{} {:.2f} us\n", name, total / static_cast<double>(hands.size()));
}

Hands SortedByDefault(const Hands& hands) {
    Hands sorted;
    std::ranges::transform(hands, std::back_inserter(sorted), SorterDefault::Sort<int>);
    return sorted;
}

/// The table sorts a dealt hand and then evaluates the order that the sorter found.
void ReportDealt(const std::string& suffix, int size) {
    const Hands dealt = UniformHands(DealtHands, size);
    Report("rules.evaluate" + suffix, SortedByDefault(dealt), HandEvaluator::SplitIntoMelds<int>);
    Report("rules.sort" + suffix, dealt, SorterDefault::Sort<int>);
}

} // namespace

int main() {
    ReportDealt("", HandSize);
    ReportDealt("_eleven", LargestHand);
    // Sorted hands of five neighbouring ranks have the most melds: the evaluator's slowest case.
    Report("rules.evaluate_crowded", SortedByDefault(RandomHands(4000, LargestHand, 0)),
           HandEvaluator::SplitIntoMelds<int>);
    // Half of the 200 hands are made with 1 as the last argument and half with 2, so the figure
    // averages both kinds.
    Hands withJokers = RandomHands(100, LargestHand, 1);
    std::ranges::copy(RandomHands(100, LargestHand, 2), std::back_inserter(withJokers));
    Report("rules.sort_joker", withJokers, SorterJoker::Sort<int>);
}
