#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name as it is written in the source, without its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace engine
