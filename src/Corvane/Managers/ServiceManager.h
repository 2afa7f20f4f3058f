#pragma once

#include "Corvane/Prelude.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

namespace KW {

/// A manager that the facade builds once and the game reaches through static functions. Its tasks belong to it and not
/// to the scene that asked, so they run to their end across scene loads.
template <class Manager>
class ServiceManager : public Object {
protected:
    static inline Ref<Manager> _instance;
};

} // namespace KW
