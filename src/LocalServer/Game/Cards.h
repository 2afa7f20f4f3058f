#pragma once

#include <algorithm>
#include <vector>

namespace server {

/// Suit × 13 + rank, the ace being rank 0; or `Joker`.
using Card = int;
using Cards = std::vector<Card>;

constexpr Card NoCard = -1;
constexpr Card Joker = 52;
constexpr int RankCount = 13;
constexpr int SuitCount = 4;
constexpr int HandSize = 10;

constexpr int RankOf(Card card) {
    return card % RankCount;
}
constexpr int SuitOf(Card card) {
    return card / RankCount;
}

/// What the card counts as deadwood.
constexpr int ValueOf(Card card) {
    return card == Joker ? 10 : std::min(RankOf(card) + 1, 10);
}

inline bool Holds(const Cards& cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

/// Takes one such card out. False when there is none.
inline bool Remove(Cards& cards, Card card) {
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end()) {
        return false;
    }
    cards.erase(found);
    return true;
}

inline Cards Without(Cards cards, Card card) {
    Remove(cards, card);
    return cards;
}

inline Cards With(Cards cards, Card card) {
    cards.push_back(card);
    return cards;
}

} // namespace server
