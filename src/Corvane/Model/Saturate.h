#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace KW {

/// The nearest int. Sums and differences of the server's numbers are worked out wide and narrowed with this.
constexpr int Saturate(std::int64_t wide) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(wide, Limits::min(), Limits::max()));
}

} // namespace KW
