#pragma once

#include <cstdint>

namespace server {

/// What is agreed before a match.
struct Rules {
    /// The protocol's table kind bits.
    enum Flag { Straight = 1, Private = 2, Rush = 4, Jokers = 8, AllFlags = 15 };

    std::int64_t bet = 0;
    int targetScore = 0;
    int flags = 0;

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    /// The most deadwood that a player may finish with.
    int KnockLimit() const { return Has(Straight) ? 0 : 10; }
};

/// Seats are numbered 0 and 1.
constexpr int Other(int seat) {
    return 1 - seat;
}

} // namespace server
