#pragma once

#include <vector>

namespace server {

/// A deal fixed by a test. Whatever it leaves open is filled from the shuffled rest of the deck.
struct StackedDeal {
    /// Up to ten cards for the person at the table; of two people, for the one who sat down first.
    std::vector<int> player;
    std::vector<int> opponent;
    int upCard = -1;
    /// The top of the stock, first drawn first.
    std::vector<int> stock;
    bool playerStarts = true;
    /// Above 0, the stock is cut down to that many cards.
    int stockSize = 0;
};

} // namespace server
