#pragma once

#include "LocalServer/Game/Move.h"

namespace server {

class Round;

/// The house's way of playing. It looks only at its own hand, the discard pile and what the opponent took from it.
namespace Bot {

/// A legal move for the seat whose turn it is.
Move Choose(const Round& round);

/// The move made for a player whose time has run out: it never takes from the pile and never finishes.
Move ChooseForAbsent(const Round& round);

} // namespace Bot
} // namespace server
