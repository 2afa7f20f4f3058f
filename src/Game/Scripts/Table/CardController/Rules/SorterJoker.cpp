/*
 * Sorts a hand by trying every numbered set of options on the same cards. Play first parts natural
 * cards and jokers from strays, then builds a JokerTrial for each number below TrialCount and
 * keeps the result with the lowest score. That result is turned back into positions in the hand,
 * with the strays behind it.
 */
#include "Game/Scripts/Table/CardController/Rules/SorterJoker.h"

#include <bitset>
#include <limits>

namespace Brindlewood {

JokerTrial::Options SorterJoker::OptionsOfTrial(int trial) {
    // A trial's number spells its options in binary. Earlier trials win ties, so the order of the digits matters.
    const auto digit = [trial](int place) { return (trial >> place & 1) != 0; };
    // Trial 21 is 0010101 in binary: rankFirst is set, rankOrder is 2, and collectJoker is off
    // because its digit counts inverted.
    return {.reverseSort = digit(6),
            .appendJokerRight = digit(5),
            .rankFirst = digit(4),
            .rankReverseSort = digit(3),
            .rankOrder = trial >> 1 & 3,
            .collectJoker = !digit(0)};
}

Order SorterJoker::Play(std::span<const int> numbers) {
    JokerTrial::Cards naturals;
    std::bitset<JokerNo> seen;
    std::array<int, JokerNo> positionOf{};
    Order jokers;
    // What one deck cannot hold goes to the end.
    Order strays;
    for (int position = 0; position < std::ssize(numbers); ++position) {
        const int no = numbers[position];
        if (no == JokerNo && jokers.size() < JokerTrial::MostJokers) {
            jokers.push_back(position);
        } else if (IsNatural(no) && !seen[no]) {
            seen[no] = true;
            positionOf[no] = position;
            naturals.Add(JokerTrial::Card::Natural(no));
        } else {
            strays.push_back(position);
        }
    }

    JokerTrial::Cards best;
    int bestScore = std::numeric_limits<int>::max();
    for (int number = 0; number < TrialCount; ++number) {
        const JokerTrial trial(naturals, static_cast<int>(jokers.size()), OptionsOfTrial(number));
        if (const int score = trial.Score(); score < bestScore) {
            bestScore = score;
            best = trial.Result();
        }
    }

    Order order;
    for (const JokerTrial::Card card : best) {
        // A trial knows its cards only by number or joker index, so these two tables lead back to
        // where each card lay in the hand.
        order.push_back(card.IsJoker() ? jokers[card.JokerIndex()] : positionOf[card.No()]);
    }
    order.insert(order.end(), strays.begin(), strays.end());
    return order;
}

} // namespace Brindlewood
