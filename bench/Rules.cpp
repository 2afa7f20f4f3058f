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
constexpr int HandSize = 11;

void Report(const char* name, const Hands& hands, auto operation) {
    const double total = BestMicroseconds(Rounds, [&] {
        for (const std::vector<int>& hand : hands) {
            benchmark::DoNotOptimize(operation(hand));
        }
    });
    fmt::print("{} {:.2f} us\n", name, total / static_cast<double>(hands.size()));
}

} // namespace

int main() {
    const Hands plain = RandomHands(4000, HandSize, 0);
    // A sorted hand has the most melds, and so is the evaluator's slowest case.
    Hands sorted;
    std::ranges::transform(plain, std::back_inserter(sorted), SorterDefault::Sort<int>);
    Hands withJokers = RandomHands(100, HandSize, 1);
    std::ranges::copy(RandomHands(100, HandSize, 2), std::back_inserter(withJokers));

    Report("rules.evaluate", sorted, HandEvaluator::SplitIntoMelds<int>);
    Report("rules.sort", plain, SorterDefault::Sort<int>);
    Report("rules.sort_joker", withJokers, SorterJoker::Sort<int>);
}
