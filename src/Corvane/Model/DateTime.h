#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KW {

/// A moment on the wall clock. The default, the start of the year 1, is so long ago that every interval has passed.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::chrono::system_clock::time_point time);
    explicit DateTime(std::chrono::sys_seconds time);

    static DateTime Now();

    /// The stored form: the top bit marks a local time, and the low 62 bits count 100 ns of UTC since the year 1.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t encoded);

    /// Local time as "12/20/2026 05:10:24".
    std::string ToInvariantText() const;
    static std::optional<DateTime> FromInvariantText(std::string_view text);

    /// The seconds from `earlier` to `later`.
    friend std::chrono::duration<double> operator-(DateTime later, DateTime earlier) {
        return later._sinceYearOne - earlier._sinceYearOne;
    }
    auto operator<=>(const DateTime&) const = default;

private:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    Ticks _sinceYearOne{};
};

} // namespace KW
