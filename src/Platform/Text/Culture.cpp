#include "Platform/Text/Culture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr size_t GroupLength = 3;
constexpr size_t ShortNameLength = 3;
constexpr int HoursInHalfDay = 12;

std::string InsertGroups(std::string number, const Culture& culture) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    size_t end = std::min(number.find(culture.decimalSeparator), number.size());
    while (end > firstDigit + GroupLength) {
        end -= GroupLength;
        number.insert(end, 1, culture.groupSeparator);
    }
    return number;
}

std::string Padded(int64_t number, size_t width) {
    return fmt::format("{:0{}}", number, width);
}

std::string NumberOrName(unsigned number, std::string_view name, size_t length) {
    if (length < ShortNameLength) {
        return Padded(number, length);
    }
    return std::string(length == ShortNameLength ? name.substr(0, ShortNameLength) : name);
}

/// What a run of `length` times `letter` stands for.
std::string DateField(const Culture& culture, std::chrono::local_seconds time, char letter, size_t length) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    const int64_t hour = clock.hours().count();
    switch (letter) {
    case 'd':
        return NumberOrName(unsigned(date.day()), culture.weekdays[std::chrono::weekday(day).c_encoding()], length);
    case 'M':
        return NumberOrName(unsigned(date.month()), culture.months[unsigned(date.month()) - 1], length);
    case 'y':
        return Padded(length <= 2 ? int(date.year()) % 100 : int(date.year()), length);
    case 'H':
        return Padded(hour, length);
    case 'h':
        return Padded((hour + HoursInHalfDay - 1) % HoursInHalfDay + 1, length);
    case 'm':
        return Padded(clock.minutes().count(), length);
    case 's':
        return Padded(clock.seconds().count(), length);
    case 't':
        return std::string(culture.halvesOfDay[hour / HoursInHalfDay].substr(0, length));
    default:
        return std::string(length, letter);
    }
}

} // namespace

const Culture& Culture::English() {
    static constexpr Culture english{
        .code = "en",
        .groupSeparator = ',',
        .decimalSeparator = '.',
        .defaultDecimals = 2,
        .weekdays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        .months = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                   "November", "December"},
        .halvesOfDay = {"AM", "PM"},
    };
    return english;
}

std::string Culture::Grouped(int64_t number, int decimals) const {
    std::string text = InsertGroups(fmt::to_string(number), *this);
    if (decimals > 0) {
        text += decimalSeparator;
        text.append(decimals, '0');
    }
    return text;
}

std::string Culture::Grouped(double number, int decimals) const {
    return InsertGroups(Fixed(number, decimals), *this);
}

std::string Culture::Fixed(double number, int decimals) const {
    // Halves round away from zero, as people expect. The nudge is for those that a double holds a hair too low.
    const double scale = std::pow(10, decimals);
    const double rounded = std::round(std::nextafter(number * scale, 2 * number * scale)) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    std::ranges::replace(text, '.', decimalSeparator);
    return text;
}

std::string Culture::Date(std::chrono::local_seconds time, std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        if (letter == '\'') {
            const size_t close = std::min(pattern.find('\'', 1), pattern.size());
            text += pattern.substr(1, close - 1);
            pattern.remove_prefix(std::min(close + 1, pattern.size()));
        } else {
            const size_t length = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += DateField(*this, time, letter, length);
            pattern.remove_prefix(length);
        }
    }
    return text;
}

} // namespace engine
