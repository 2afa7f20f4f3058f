#pragma once

#include <string>

#include "Corvane/Util/Dynamic.h"
#include "roam/Dice.h"

namespace roam {

/// Changes one value somewhere in the message, as a faulty server might: a number made another, a key removed, a
/// value of another kind in its place, a text or list cut short. Returns where and what, for the trail.
std::string Mutate(KW::Dynamic& message, Dice& dice);

} // namespace roam
