#pragma once

#include <initializer_list>
#include <iosfwd>

#include "Corvane/Util/Value.h"

namespace KW {

/// The loose map in which every message travels: `Dynamic{{"c", 1}, {"p", Dynamic{{"loc", "2"}}}}`.
/// Entries keep the order in which they were added. A missing key reads as null, and storing null removes the key.
class Dynamic {
public:
    struct Entry {
        std::string key;
        Value value;
    };

    Dynamic() = default;
    Dynamic(std::initializer_list<Entry> entries);

    const Value& operator[](std::string_view key) const;
    /// A replaced entry keeps its place.
    Dynamic& Set(std::string_view key, Value value);
    bool Remove(std::string_view key);
    Dynamic& AddAll(const Dynamic& source);
    /// Shallow, like any copy: nested maps and lists are shared.
    Dynamic Clone() const { return *this; }
    void Reserve(std::size_t count) { _entries.reserve(count); }

    bool ContainsKey(std::string_view key) const { return !(*this)[key].IsNull(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    int ToInt(std::string_view key) const { return (*this)[key].ToInt(); }
    std::int64_t ToLong(std::string_view key) const { return (*this)[key].ToLong(); }
    float ToFloat(std::string_view key) const { return (*this)[key].ToFloat(); }
    double ToDouble(std::string_view key) const { return (*this)[key].ToDouble(); }
    bool ToBool(std::string_view key) const { return (*this)[key].ToBool(); }
    /// Nothing when the key is absent; `map[key].ToString()` gives the empty text instead.
    std::optional<std::string> ToString(std::string_view key) const;
    /// Null when the entry is absent or of another kind.
    const Dynamic* ToDynamic(std::string_view key) const { return (*this)[key].AsDynamic(); }
    const ValueList* ToList(std::string_view key) const { return (*this)[key].AsList(); }
    std::vector<int> ToIntList(std::string_view key) const;

    /// The same entries, in any order.
    bool operator==(const Dynamic& other) const;

private:
    // Messages hold a handful of short keys, where a linear search beats hashing.
    std::vector<Entry> _entries;
};

using Map = Dynamic;

/// Both print as JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);
std::ostream& operator<<(std::ostream& stream, const Dynamic& map);

} // namespace KW
