#pragma once

#include "Corvane/Managers/ServiceManager.h"

namespace KW {

/// Starts the analytics service and knows whether it is usable.
class AnalyticsManager : public ServiceManager<AnalyticsManager> {
public:
    AnalyticsManager() { _instance = this; }

    /// Checks the service's dependencies again each time, but waits for that only until it has once succeeded.
    static Task<bool> Init();
    static bool IsInitialised() { return _instance && _instance->_isInitialised; }

private:
    Task<bool> CheckDependencies();

    bool _isInitialised = false;
};

} // namespace KW
