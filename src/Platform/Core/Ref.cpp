/*
 * Raises the logic_error for using an unset or destroyed Ref.
 */
#include "Platform/Core/Ref.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Core/TypeName.h"

namespace engine {

void ThrowMissingObject(const std::type_info& pointerType, bool destroyed) {
    std::string name = TypeName(pointerType);
    // The type is a pointer, so its trailing star is cut off.
    name.pop_back();
    throw std::logic_error(fmt::format("A reference to a {} is {}", name, destroyed ? "destroyed" : "not set"));
}

} // namespace engine
