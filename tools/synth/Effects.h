#pragma once

#include <map>
#include <string>

#include "Signal.h"

namespace synth {

/// Every sound effect by the name of its clip, each at the loudness at which it is played.
std::map<std::string, Signal> MakeEffects();

} // namespace synth
