#pragma once

#include <string>
#include <string_view>

#include "Platform/Text/Text.h"

namespace engine {

/// Fills the placeholders of `format` (see `Text`) with the variables of `text`.
std::string ExpandFormatString(std::string_view format, const Text& text);

} // namespace engine
