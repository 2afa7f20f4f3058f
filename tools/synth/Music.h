#pragma once

#include <vector>

#include "Signal.h"

namespace synth {

/// A slow bossa nova that repeats without a seam: the left channel and the right.
std::vector<Signal> MakeLobbyMusic();

} // namespace synth
