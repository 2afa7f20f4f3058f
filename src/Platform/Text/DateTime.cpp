#include "Platform/Text/DateTime.h"

#include <ctime>

#include "Platform/Base/Parsing.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr std::string_view Digits = "0123456789";
constexpr int GreatestOffsetHours = 14;

/// Walks along a text. One thing that is not as expected spoils the whole reading.
class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    /// Passes the next character if it is one of these.
    bool Skip(std::string_view characters) {
        const bool found = !_rest.empty() && characters.find(_rest.front()) != std::string_view::npos;
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(std::string_view characters) { _sound &= Skip(characters); }

    int Number(size_t length, int greatest) {
        int number = 0;
        for (size_t index = 0; index < length; ++index) {
            const char digit = _rest.empty() ? '0' : _rest.front();
            Expect(Digits);
            number = number * 10 + (digit - '0');
        }
        _sound &= number <= greatest;
        return number;
    }

    bool AtEnd() const { return _rest.empty(); }
    bool ReadWhole() const { return _sound && AtEnd(); }

private:
    std::string_view _rest;
    bool _sound = true;
};

year_month_day ReadDate(Reader& reader) {
    const year inYear(reader.Number(4, 9999));
    reader.Expect("-");
    const month inMonth(reader.Number(2, 12));
    reader.Expect("-");
    return {inYear, inMonth, day(reader.Number(2, 31))};
}

seconds ReadTimeOfDay(Reader& reader) {
    seconds time = hours(reader.Number(2, 23));
    reader.Expect(":");
    time += minutes(reader.Number(2, 59));
    if (reader.Skip(":")) {
        time += seconds(reader.Number(2, 59));
    }
    if (reader.Skip(".")) {
        while (reader.Skip(Digits)) {
        }
    }
    return time;
}

std::optional<seconds> ReadOffset(Reader& reader) {
    reader.Skip(" ");
    if (reader.Skip("Z")) {
        return 0s;
    }
    const bool west = reader.Skip("-");
    if (!west && !reader.Skip("+")) {
        return std::nullopt;
    }
    seconds offset = hours(reader.Number(2, GreatestOffsetHours));
    if (reader.Skip(":") || !reader.AtEnd()) {
        offset += minutes(reader.Number(2, 59));
    }
    return west ? -offset : offset;
}

seconds LocalOffset(sys_seconds time) {
    const std::time_t moment = time.time_since_epoch().count();
    std::tm local{};
    ::localtime_r(&moment, &local);
    return seconds(local.tm_gmtoff);
}

} // namespace

std::optional<DateTimeOffset> ParseDateTimeOffset(std::string_view text) {
    Reader reader(Trimmed(text));
    const year_month_day date = ReadDate(reader);
    const seconds timeOfDay = reader.Skip("T ") ? ReadTimeOfDay(reader) : 0s;
    const std::optional<seconds> offset = ReadOffset(reader);
    if (!reader.ReadWhole() || !date.ok()) {
        return std::nullopt;
    }
    const sys_seconds written = sys_days(date) + timeOfDay;
    const sys_seconds moment = written - (offset ? *offset : LocalOffset(written - LocalOffset(written)));
    return DateTimeOffset{moment, local_seconds(written.time_since_epoch())};
}

std::optional<sys_seconds> ParseDateTime(std::string_view text) {
    const auto parsed = ParseDateTimeOffset(text);
    return parsed ? std::optional(parsed->moment) : std::nullopt;
}

local_seconds ToLocalTime(sys_seconds time) {
    return local_seconds(time.time_since_epoch() + LocalOffset(time));
}

} // namespace engine
