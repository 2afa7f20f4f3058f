#pragma once

#include <algorithm>
#include <span>
#include <vector>

/// The rules of gin rummy. They work on card numbers and hand positions; their entry points take a list of anything
/// that is a card number or points to something with a `No()`.
namespace Brindlewood {

inline constexpr int RankCount = 13;
inline constexpr int SuitCount = 4;
inline constexpr int KingRank = RankCount - 1;
/// Numbers below it are suit * 13 + rank, from the ace (0) to the king (12).
inline constexpr int JokerNo = RankCount * SuitCount;
inline constexpr int AbsentNo = -1;
inline constexpr int ShortestMeld = 3;
/// What a ten, a court card or a joker costs as deadwood.
inline constexpr int HighestDeadwoodValue = 10;

constexpr int RankOf(int no) {
    return no % RankCount;
}

constexpr int SuitOf(int no) {
    return no / RankCount;
}

constexpr bool IsNatural(int no) {
    return no >= 0 && no < JokerNo;
}

constexpr int DeadwoodValueOfRank(int rank) {
    return std::min(rank + 1, HighestDeadwoodValue);
}

constexpr int NumberOf(int no) {
    return no;
}

template <class Handle>
int NumberOf(const Handle& card) {
    return card ? card->No() : AbsentNo;
}

/// An arrangement of a hand: its positions, each once, in their new order.
using Order = std::vector<int>;

/// The cards in the order that `arrange` finds for their numbers.
template <class Handle>
std::vector<Handle> Arranged(const std::vector<Handle>& cards, Order (*arrange)(std::span<const int>)) {
    std::vector<int> numbers(cards.size());
    std::ranges::transform(cards, numbers.begin(), [](const Handle& card) { return NumberOf(card); });
    std::vector<Handle> arranged;
    arranged.reserve(cards.size());
    for (const int position : arrange(numbers)) {
        arranged.push_back(cards[position]);
    }
    return arranged;
}

} // namespace Brindlewood
