/*
 * Passes a component's changes on to `Lifecycle`, which calls the hooks and puts destruction off.
 */
#include "Platform/Core/Component.h"

#include "Platform/Core/Lifecycle.h"
#include "Platform/Core/TypeName.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // An `OnEnable` or `OnDisable` that this brings about runs before the call returns.
    Lifecycle::Sync(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

std::string Component::TypeName() const {
    return engine::TypeName(typeid(*this));
}

} // namespace engine
