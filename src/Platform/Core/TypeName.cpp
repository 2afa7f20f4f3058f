/*
 * Demangles a type's name and cuts off its namespaces.
 */
#include "Platform/Core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free`; it gives null on failure, and
    // then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching backwards from the first '<' passes over any "::" in the template arguments:
    // "a::List<b::Item>" becomes "List<b::Item>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace engine
