#pragma once

#include "Game/Prelude.h"

// Markers that the drag test scene carries; they have no behaviour of their own.

class drg final : public Component {};

class str final : public Component {};

namespace Brindlewood {

class FPSCounter final : public Component {};

} // namespace Brindlewood
