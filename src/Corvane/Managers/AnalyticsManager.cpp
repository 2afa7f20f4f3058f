/*
 * Runs the dependency check of the analytics service and switches collection on or off by its
 * result.
 */
#include "Corvane/Managers/AnalyticsManager.h"

#include "Platform/Services/Services.h"

namespace KW {

Task<bool> AnalyticsManager::Init() {
    // Read before the check starts, because the check overwrites the flag.
    const bool wasInitialised = IsInitialised();
    const Task<bool> check = _instance->CheckDependencies();
    co_return wasInitialised || co_await check;
}

Task<bool> AnalyticsManager::CheckDependencies() {
    _isInitialised = co_await Services::Analytics().CheckDependencies();
    Services::Analytics().SetCollectionEnabled(_isInitialised);
    co_return _isInitialised;
}

} // namespace KW
