/*
 * Changes a single value inside a message. CollectPaths lists the way to every value in it, Mutate
 * picks one way by the dice and follows it to the value, Changed makes a replacement, and Rewrite
 * builds the message anew around it. The message is assigned only at the end, from containers
 * copied along the way, so nested maps and lists are not edited in place.
 */
#include "roam/Mutation.h"

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include <fmt/format.h>

namespace roam {
namespace {

using KW::Dynamic;
using KW::Value;
using KW::ValueList;

/// A key in a map or an index in a list.
using Step = std::variant<std::string, std::size_t>;
using Path = std::vector<Step>;

// Lists containers as well as what they hold, but not the root: {c: 13, p: {hand: [1, 2]}} yields
// c, p, p.hand, p.hand[0] and p.hand[1]. One path is lent down the whole recursion, so each step
// added must be taken off again after its subtree.
void CollectPaths(const Value& value, Path& path, std::vector<Path>& paths) {
    if (const Dynamic* map = value.AsDynamic()) {
        for (const auto& entry : *map) {
            path.emplace_back(entry.key);
            paths.push_back(path);
            CollectPaths(entry.value, path, paths);
            path.pop_back();
        }
    } else if (const ValueList* list = value.AsList()) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            path.emplace_back(i);
            paths.push_back(path);
            CollectPaths((*list)[i], path, paths);
            path.pop_back();
        }
    }
}

std::string Describe(const Path& path) {
    std::string text;
    for (const Step& step : path) {
        if (const auto* key = std::get_if<std::string>(&step)) {
            text += (text.empty() ? "" : ".") + *key;
        } else {
            text += fmt::format("[{}]", std::get<std::size_t>(step));
        }
    }
    return text;
}

Value OtherNumber(Dice& dice) {
    switch (dice.Below(9)) {
    case 0:
        return 0;
    case 1:
        return -1;
    case 2:
        return std::numeric_limits<int>::max();
    case 3:
        return std::numeric_limits<int>::min();
    case 4:
        // Beyond 2 to the 53rd a double no longer holds every whole number. The shift is made in
        // 64 bits because an int is too narrow for it.
        return std::int64_t{1} << 53;
    case 5:
        return 0.5;
    case 6:
        return std::nan("");
    case 7:
        return 1e300;
    default:
        return dice.Between(-1000, 1000);
    }
}

Value OtherKind(const Value& value, Dice& dice) {
    switch (dice.Below(6)) {
    case 0:
        // A number becomes a text that starts like it, 13 giving "13x", and anything else becomes
        // a number.
        return value.IsNumeric() ? Value(value.ToString() + "x") : Value(dice.Between(-5, 100));
    case 1:
        return true;
    case 2:
        return ValueList{};
    case 3:
        return Dynamic{};
    case 4:
        return ValueList{value};
    default:
        return "?";
    }
}

Value CutShort(const Value& value, Dice& dice) {
    if (const std::string* text = value.AsText()) {
        // Keeps at most half: for 5 bytes the draw is 0 to 5, and halved 0 to 2.
        return text->substr(0, dice.Below(text->size() + 1) / 2);
    }
    if (const ValueList* list = value.AsList()) {
        return ValueList(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(list->size() / 2));
    }
    if (const Dynamic* map = value.AsDynamic()) {
        Dynamic half;
        for (int i = 0; const auto& entry : *map) {
            if (i++ < map->Count() / 2) {
                half.Set(entry.key, entry.value);
            }
        }
        return half;
    }
    return OtherNumber(dice);
}

Value ChangedOrSame(const Value& value, Dice& dice, std::string& what) {
    const std::size_t kind = dice.Below(4);
    // A number has nothing to cut short, so it takes the last draw too: half of all numbers become
    // another number, against a quarter of other values.
    if (kind == 0 || (kind == 3 && value.IsNumeric())) {
        what = "a number";
        return OtherNumber(dice);
    }
    if (kind == 1) {
        what = "removed";
        return {};
    }
    if (kind == 2) {
        what = "another kind";
        return OtherKind(value, dice);
    }
    what = "cut short";
    return CutShort(value, dice);
}

/// The value in place of the old one, never equal to it; null removes it.
Value Changed(const Value& value, Dice& dice, std::string& what) {
    const Value changed = ChangedOrSame(value, dice, what);
    // A draw can hit on the old value, as 0 for 0, which then becomes 1. The kind in what stays as
    // drawn.
    return changed == value ? Value(value.ToLong() + 1) : changed;
}

Value Rewrite(const Value& value, const Path& path, std::size_t depth, const Value& replacement) {
    if (depth == path.size()) {
        return replacement;
    }
    if (const auto* key = std::get_if<std::string>(&path[depth])) {
        Dynamic map = value.Entries();
        map.Set(*key, Rewrite(value[*key], path, depth + 1, replacement));
        return map;
    }
    ValueList list = value.Items();
    const std::size_t index = std::get<std::size_t>(path[depth]);
    // Only at the last step does null take the item out of the list: [1, 2, 3] without index 1
    // becomes [1, 3]. Higher up, the null is passed on down.
    if (depth + 1 == path.size() && replacement.IsNull()) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        list[index] = Rewrite(list[index], path, depth + 1, replacement);
    }
    return list;
}

} // namespace

std::string Mutate(Dynamic& message, Dice& dice) {
    const Value whole(message);
    std::vector<Path> paths;
    Path path;
    CollectPaths(whole, path, paths);
    if (paths.empty()) {
        return "nothing to change";
    }
    const Path& chosen = paths[dice.Below(paths.size())];
    Value target = whole;
    for (const Step& step : chosen) {
        if (const auto* key = std::get_if<std::string>(&step)) {
            // Made a Value of its own first, as the element may live inside the very target that
            // is being replaced.
            target = Value(target[*key]);
        } else {
            target = Value(target.Items()[std::get<std::size_t>(step)]);
        }
    }
    std::string what;
    const Value replacement = Changed(target, dice, what);
    message = Rewrite(whole, chosen, 0, replacement).Entries();
    return fmt::format("{}: {}", Describe(chosen), what);
}

} // namespace roam
