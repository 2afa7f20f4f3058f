#pragma once

#include "Corvane/Prelude.h"
#include "Platform/Core/Component.h"

namespace KW {

/// Marks a node as an invitation. It has no behaviour.
class Invite : public Component {};

} // namespace KW
