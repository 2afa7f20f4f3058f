/*
 * Turns variables in format strings into readable times, dates and numbers. Each formatter reads
 * the loosely typed variable, passes it to a helper above that builds the text, and appends that
 * to the output. Two tables drive the work: `AgoSteps` picks the wording for an age in minutes,
 * and `SpanUnits` gives both the names and the scales of the time spans.
 * `RegisterLocaleFormatters` has to run before the formats are used.
 */
#include "Game/Scripts/Util/LocaleFormatters.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Corvane/Util/Value.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Core/Time.h"
#include "Platform/Text/Culture.h"
#include "Platform/Text/DateTime.h"

using namespace engine;
namespace chrono = std::chrono;

namespace {

std::string Word(std::string_view key) {
    return Text("Format", key).Format();
}

KW::Value Loose(const TextValue& value) {
    return std::visit([](const auto& held) { return KW::Value(held); }, value);
}

// All three are in minutes.
constexpr int Hour = 60;
constexpr int Day = 24 * Hour;
constexpr int Week = 7 * Day;

/// From `minutes` on, the text is `key`, after a count of `unit` where there is one.
struct AgoStep {
    int minutes;
    std::string_view key;
    int unit = 0;
};

// Must stay sorted from the largest down, since the first step that is reached wins. 150 minutes
// pass over the steps for days and stop at 2 * Hour, which gives 150 / 60 = 2 before the word.
constexpr AgoStep AgoSteps[] = {
    {60 * Day, "moreThanAMonth"}, {4 * Week, "aMonthAgo"}, {2 * Week, "weeksAgo", Week}, {Week, "aWeekAgo"},
    {2 * Day, "daysAgo", Day},    {Day, "aDayAgo"},        {2 * Hour, "hoursAgo", Hour}, {Hour, "anHourAgo"},
    {2, "minutesAgo", 1},         {1, "aMinuteAgo"},       {0, "lessMinuteAgo"},
};

std::string RelativeDate(chrono::local_seconds time) {
    const auto day = chrono::floor<chrono::days>(time);
    // Today is taken in local time like the date itself, so days change at local midnight: 23:00
    // seen at 01:00 is already yesterday.
    const auto today = chrono::floor<chrono::days>(ToLocalTime(chrono::floor<chrono::seconds>(Time::Wall())));
    if (day == today) {
        return Word("format_Today");
    }
    if (day == today - chrono::days(1)) {
        return Word("format_Yesterday");
    }
    const Culture& culture = Localization::SelectedCulture();
    if (day >= today - chrono::weeks(1)) {
        return culture.Date(time, "dddd");
    }
    const bool thisYear = chrono::year_month_day(day).year() == chrono::year_month_day(today).year();
    return culture.Date(time, thisYear ? "dd MMMM" : "dd MMMM yyyy");
}

std::string ShortNumber(double number) {
    const Culture& culture = Localization::SelectedCulture();
    // Takes the largest divisor that the number reaches. 1500000 is no multiple of a million but
    // is one of 100000, so it gets one decimal: 1.5 and the unit's word. 2000000 gets none, and
    // 1234567 the culture's default.
    for (const int divisor : {1'000'000'000, 1'000'000, 1'000, 1}) {
        if (number < divisor) {
            continue;
        }
        int decimals = culture.defaultDecimals;
        if (std::fmod(number, divisor) == 0) {
            decimals = 0;
        } else if (std::fmod(number, divisor / 10.0) == 0) {
            decimals = 1;
        }
        const std::string unit = divisor > 1 ? Word(fmt::format("format_{}", divisor)) : "";
        return culture.Grouped(number / divisor, decimals) + unit;
    }
    return number == 0 ? "0" : "";
}

constexpr int64_t SecondsPerDay = 86'400;
constexpr int64_t TicksPerSecond = 10'000'000;

/// `per` of this unit last `seconds`.
struct SpanUnit {
    std::string_view name;
    int64_t seconds;
    int64_t per = 1;
};

constexpr SpanUnit SpanUnits[] = {
    {"fromSeconds", 1},          {"fromMinutes", 60},           {"fromHours", 3600},
    {"fromDays", SecondsPerDay}, {"fromMilliseconds", 1, 1000}, {"fromTicks", 1, TicksPerSecond},
};

template <class Integer>
int64_t CountOrZero(const TextValue& value) {
    // `std::get_if` does not convert, so a variable of another integer width gives null here, and
    // thus 0.
    const Integer* count = std::get_if<Integer>(&value);
    return count ? *count : 0;
}

/// [-][d.]hh:mm:ss[.fffffff]
std::string SpanText(int64_t count, const SpanUnit& unit) {
    // Whole seconds and the rest are split before the sign is dropped, which keeps even the lowest
    // `int64_t` count of ticks in range. 90061500 milliseconds give 90061 seconds and 500 * 10000
    // ticks, so the text is "1.01:01:01.5000000".
    const int64_t seconds = std::abs(count / unit.per) * unit.seconds;
    const int64_t ticks = std::abs(count % unit.per) * (TicksPerSecond / unit.per);
    const chrono::hh_mm_ss clock(chrono::seconds(seconds % SecondsPerDay));

    std::string text = count < 0 ? "-" : "";
    if (seconds >= SecondsPerDay) {
        text += fmt::format("{}.", seconds / SecondsPerDay);
    }
    text += fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (ticks != 0) {
        text += fmt::format(".{:07}", ticks);
    }
    return text;
}

} // namespace

bool LocaleDateAgoFormatter::TryEvaluateFormat(const FormattingInfo& info) const {
    info.output += MinutesToAgo(KW::Value(Loose(info.value).ToLong()).ToInt());
    return true;
}

std::string LocaleDateAgoFormatter::MinutesToAgo(int minutes) {
    for (const AgoStep& step : AgoSteps) {
        if (minutes >= step.minutes) {
            return (step.unit > 0 ? fmt::to_string(minutes / step.unit) : "") + Word(step.key);
        }
    }
    // Reached only by a negative count, as the last step starts at 0.
    return " ";
}

bool LocaleGroupDateFormatter::TryEvaluateFormat(const FormattingInfo& info) const {
    const std::string text = PlainText(info.value);
    const auto moment = ParseDateTime(text);
    if (!moment) {
        Log::Error("Failed to parse date: {}", text);
        return false;
    }
    std::string pattern(info.options);
    // Works on a copy of the options: "HH;mm" becomes "HH:mm".
    std::ranges::replace(pattern, ';', ':');
    const chrono::local_seconds time = ToLocalTime(*moment);
    info.output += pattern.empty() ? RelativeDate(time) : Localization::SelectedCulture().Date(time, pattern);
    return true;
}

bool LocaleShortNumberFormatter::TryEvaluateFormat(const FormattingInfo& info) const {
    const std::string text = PlainText(info.value);
    // A negative value is shown as 0. Text that is no finite number goes out unchanged.
    const std::optional<double> number = Loose(info.value).ToLong() < 0 ? 0.0 : ParseNumber<double>(text);
    info.output += number && std::isfinite(*number) ? ShortNumber(*number) : text;
    return true;
}

std::vector<std::string> LocaleTimeSpanFormatter::DefaultNames() const {
    std::vector<std::string> names;
    // The names come from the table that `TryEvaluateFormat` searches, so a new row is registered
    // and understood at once.
    for (const SpanUnit& unit : SpanUnits) {
        names.emplace_back(unit.name);
    }
    return names;
}

bool LocaleTimeSpanFormatter::TryEvaluateFormat(const FormattingInfo& info) const {
    const SpanUnit* named = std::ranges::find(SpanUnits, info.formatterName, &SpanUnit::name);
    // An unknown name counts as seconds, so that row must stay first.
    const SpanUnit& unit = named == std::end(SpanUnits) ? SpanUnits[0] : *named;
    // Only the row for ticks has this scale, and its variable is read as 64 bits wide.
    const bool inTicks = unit.per == TicksPerSecond;
    info.output += SpanText(inTicks ? CountOrZero<int64_t>(info.value) : CountOrZero<int32_t>(info.value), unit);
    return true;
}

void RegisterLocaleFormatters() {
    Localization::AddFormatter(std::make_shared<LocaleDateAgoFormatter>());
    Localization::AddFormatter(std::make_shared<LocaleGroupDateFormatter>());
    Localization::AddFormatter(std::make_shared<LocaleShortNumberFormatter>());
    Localization::AddFormatter(std::make_shared<LocaleTimeSpanFormatter>());
}
