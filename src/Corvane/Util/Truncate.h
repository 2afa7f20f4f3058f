#pragma once

#include <concepts>
#include <limits>

namespace KW {

/// Rounds toward zero. What does not fit, infinities and not-a-number included, gives the smallest T.
template <std::signed_integral T>
T Truncate(double number) {
    constexpr T Smallest = std::numeric_limits<T>::min();
    constexpr double Limit = -static_cast<double>(Smallest);
    return number > -Limit && number < Limit ? static_cast<T>(number) : Smallest;
}

} // namespace KW
