#pragma once

#include "Platform/Graphics/Bitmap.h"

namespace engine {

/// A small, soft copy of an opaque picture, which looks like frosted glass when it is stretched back.
Bitmap Blurred(const Bitmap& picture);

} // namespace engine
