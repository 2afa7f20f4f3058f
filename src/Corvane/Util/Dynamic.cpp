#include "Corvane/Util/Dynamic.h"

#include <algorithm>
#include <ostream>

#include "Corvane/Util/Json.h"

namespace KW {
namespace {

/// Most keys of a message differ in length or first letter, which spares the library call.
bool SameKey(std::string_view left, std::string_view right) {
    return left.size() == right.size() && (left.empty() || (left.front() == right.front() && left == right));
}

} // namespace

Dynamic::Dynamic(std::initializer_list<Entry> entries) {
    Reserve(entries.size());
    for (const Entry& entry : entries) {
        Set(entry.key, entry.value);
    }
}

const Value& Dynamic::operator[](std::string_view key) const {
    for (const Entry& entry : _entries) {
        if (SameKey(entry.key, key)) {
            return entry.value;
        }
    }
    static const Value absent{};
    return absent;
}

Dynamic& Dynamic::Set(std::string_view key, Value value) {
    if (value.IsNull()) {
        Remove(key);
        return *this;
    }
    for (Entry& entry : _entries) {
        if (SameKey(entry.key, key)) {
            entry.value = std::move(value);
            return *this;
        }
    }
    _entries.emplace_back(std::string(key), std::move(value));
    return *this;
}

bool Dynamic::Remove(std::string_view key) {
    const auto found = std::ranges::find(_entries, key, &Entry::key);
    if (found == _entries.end()) {
        return false;
    }
    _entries.erase(found);
    return true;
}

Dynamic& Dynamic::AddAll(const Dynamic& source) {
    // The source may be nested in an entry that is about to be replaced.
    for (const Entry& entry : source.Clone()) {
        Set(entry.key, entry.value);
    }
    return *this;
}

std::optional<std::string> Dynamic::ToString(std::string_view key) const {
    const Value& value = (*this)[key];
    return value.IsNull() ? std::nullopt : std::optional(value.ToString());
}

std::vector<int> Dynamic::ToIntList(std::string_view key) const {
    std::vector<int> numbers;
    for (const Value& item : (*this)[key].Items()) {
        numbers.push_back(item.ToInt());
    }
    return numbers;
}

bool Dynamic::operator==(const Dynamic& other) const {
    return Count() == other.Count() &&
           std::ranges::all_of(_entries, [&](const Entry& entry) { return entry.value == other[entry.key]; });
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << Json::stringify(value);
}

std::ostream& operator<<(std::ostream& stream, const Dynamic& map) {
    return stream << Value(map);
}

} // namespace KW
