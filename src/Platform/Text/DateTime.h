#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

/// A moment, and what the clock of whoever wrote it down showed then.
struct DateTimeOffset {
    std::chrono::sys_seconds moment;
    std::chrono::local_seconds written;
};

/// Reads "2029-03-05T09:30:00.250+02:00". A space may stand for the T and Z for the offset. The fraction, the seconds
/// or the whole time may be left out; without an offset the time is local.
std::optional<DateTimeOffset> ParseDateTimeOffset(std::string_view text);
std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text);

/// What the clocks in this machine's time zone show at that moment.
std::chrono::local_seconds ToLocalTime(std::chrono::sys_seconds time);

} // namespace engine
