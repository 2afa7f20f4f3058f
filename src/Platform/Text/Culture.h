#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// How a locale writes numbers and dates. The process's own locale plays no part.
struct Culture {
    std::string_view code;
    char groupSeparator;
    char decimalSeparator;
    int defaultDecimals;
    /// From Sunday.
    std::array<std::string_view, 7> weekdays;
    std::array<std::string_view, 12> months;
    std::array<std::string_view, 2> halvesOfDay;

    static const Culture& English();

    /// Thousands grouped: 1,234,567.
    std::string Grouped(int64_t number, int decimals = 0) const;
    std::string Grouped(double number, int decimals) const;
    /// Not grouped: 1234.50.
    std::string Fixed(double number, int decimals) const;

    /// Replaces the pattern's runs of d, M, y, H, h, m, s and t; "dddd dd MMMM yyyy HH:mm" gives
    /// "Monday 05 March 2029 09:30". Text in single quotes is copied.
    std::string Date(std::chrono::local_seconds time, std::string_view pattern) const;
};

} // namespace engine
