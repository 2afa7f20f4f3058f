#pragma once

#include <vector>

#include "Corvane/Model/Player.h"

namespace KW {

/// The three rankings, each in the server's order.
struct LeaderBoards {
    std::vector<Player> Daily;
    std::vector<Player> General;
    std::vector<Player> Experienced;

    JsonFields JsonNames() { return {{"daily", Daily}, {"general", General}, {"xp", Experienced}}; }
};

} // namespace KW
