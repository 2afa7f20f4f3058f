/*
 * Converts a moment between the system clock, a 64-bit stored form and an English text. The class
 * counts in UTC from the year 1 and the system clock from 1970, so the constructors add
 * `YearOneToEpoch` and `ToInvariantText` takes it off again. The text holds whole seconds only,
 * while the stored form keeps the 100 ns ticks.
 */
#include "Corvane/Model/DateTime.h"

#include <fmt/format.h>

#include "Platform/Base/Parsing.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/Culture.h"
#include "Platform/Text/DateTime.h"

namespace KW {
namespace {

namespace chrono = std::chrono;

constexpr chrono::seconds YearOneToEpoch = chrono::days(719'162);
constexpr std::uint64_t LocalMark = 1ULL << 63;
constexpr std::uint64_t TicksMask = (1ULL << 62) - 1;

} // namespace

DateTime::DateTime(chrono::system_clock::time_point time)
    : _sinceYearOne(chrono::floor<Ticks>(time.time_since_epoch()) + YearOneToEpoch) {}

DateTime::DateTime(chrono::sys_seconds time) : _sinceYearOne(time.time_since_epoch() + YearOneToEpoch) {}

DateTime DateTime::Now() {
    return DateTime(engine::Time::Wall());
}

std::int64_t DateTime::ToBinary() const {
    return static_cast<std::int64_t>(LocalMark | (static_cast<std::uint64_t>(_sinceYearOne.count()) & TicksMask));
}

DateTime DateTime::FromBinary(std::int64_t encoded) {
    DateTime moment;
    // The mask drops the two top bits; otherwise the local mark would be read as part of the
    // count.
    moment._sinceYearOne = Ticks(static_cast<std::uint64_t>(encoded) & TicksMask);
    return moment;
}

std::string DateTime::ToInvariantText() const {
    const chrono::sys_seconds moment(chrono::floor<chrono::seconds>(_sinceYearOne) - YearOneToEpoch);
    return engine::Culture::English().Date(engine::ToLocalTime(moment), "MM/dd/yyyy HH:mm:ss");
}

std::optional<DateTime> DateTime::FromInvariantText(std::string_view text) {
    const auto words = engine::Split(text, ' ');
    const auto date = engine::Split(words[0], '/');
    if (words.size() != 2 || date.size() != 3) {
        return std::nullopt;
    }
    // Puts the year first for the parser: "12/20/2026 05:10:24" becomes "2026-12-20T05:10:24".
    const auto moment = engine::ParseDateTime(fmt::format("{}-{}-{}T{}", date[2], date[0], date[1], words[1]));
    return moment ? std::optional(DateTime(*moment)) : std::nullopt;
}

} // namespace KW
