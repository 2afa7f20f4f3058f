/*
 * Cuts a slash-separated location into parts, so "3/17/500/0" has table id 17, while a lobby id
 * alone gives 0.
 */
#include "Corvane/Model/Location.h"

#include "Corvane/Util/TypeExtensions.h"
#include "Platform/Base/Parsing.h"

namespace KW {

std::optional<std::string> PartOf(const std::optional<std::string>& location, LocationPart part) {
    if (!location) {
        return std::nullopt;
    }
    const auto parts = engine::Split(*location, '/');
    // The enumerators serve as indexes, so their order must stay that of the parts.
    const auto index = static_cast<std::size_t>(part);
    return index < parts.size() ? std::optional<std::string>(parts[index]) : std::nullopt;
}

int TableIdOf(const std::optional<std::string>& location) {
    return TypeExtensions::ToInt(PartOf(location, LocationPart::Table).value_or(""));
}

} // namespace KW
