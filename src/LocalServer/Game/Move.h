#pragma once

namespace server {

/// One step of a turn.
struct Move {
    /// The values are the protocol's action codes.
    enum class Kind { DrawStock = 1, DrawDiscard = 2, Throw = 3, Finish = 5, Pass = 10 };

    Kind kind = Kind::Pass;
    /// The card to throw.
    int card = -1;
};

} // namespace server
