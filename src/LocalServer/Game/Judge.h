#pragma once

#include <array>
#include <vector>

#include "LocalServer/Game/Cards.h"

namespace server {

/// A hand split into melds and deadwood. Runs are in ascending order, with each joker where it stands in.
struct Arrangement {
    std::vector<Cards> melds;
    Cards deadwood;
    int points = 0;
};

/// A defender's card added to one of the finisher's melds.
struct LayOff {
    Card card = NoCard;
    int meld = 0;
    /// Where it goes in that meld, once the lay-offs listed before it are in.
    int position = 0;
};

/// The values are the protocol's.
enum class Ending { Gin = 1, Knock = 2, Undercut = 3, TimeUp = 4 };

struct HandResult {
    Ending ending = Ending::Knock;
    int finisher = 0;
    int winner = 0;
    int points = 0;
    /// The finisher's last discard; none when time ran out.
    Card finishCard = NoCard;
    /// By seat. Laid-off cards stay listed in the defender's deadwood, but not in its points.
    std::array<Arrangement, 2> hands;
    std::vector<LayOff> layOffs;
};

/// Finds the best that can be made of a hand, and scores a finished one.
/// Aces are low. A joker stands in for any card of a meld, but is never laid off.
namespace Judge {

constexpr int GinBonus = 25;
constexpr int UndercutBonus = 25;

/// Three or four of a rank, or three or more in sequence in a suit; the order of `cards` does not matter.
bool IsMeld(const Cards& cards);

/// The split with the least deadwood.
Arrangement Arrange(const Cards& hand);

struct Finish {
    Card discard = NoCard;
    Arrangement rest;
};

/// The discard that leaves the least deadwood; a joker when that does as well, since it doubles the defender's.
Finish BestFinish(const Cards& hand);

HandResult ScoreFinish(int finisher, const Finish& finish, const Cards& defenderHand);

/// The lower deadwood wins the difference; a tie goes to `favoured`, for no points.
HandResult ScoreTimeUp(const std::array<Cards, 2>& hands, int favoured);

} // namespace Judge
} // namespace server
