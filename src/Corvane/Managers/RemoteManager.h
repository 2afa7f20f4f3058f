#pragma once

#include "Corvane/Managers/ServiceManager.h"
#include "Corvane/Model/RemoteConfig.h"
#include "Platform/Services/RemoteValues.h"

namespace KW {

/// Keeps `RemoteConfig` in step with the remote-configuration service.
class RemoteManager : public ServiceManager<RemoteManager> {
public:
    /// All defaults until the first values arrive.
    static inline ::RemoteConfig RemoteConfig;
    static inline RemoteValueService::Values Defaults;

    RemoteManager() { _instance = this; }

    /// Whether the first fetch succeeded. Its values apply a frame later.
    static Task<bool> Init() { return _instance->Start(); }

private:
    Task<bool> Start();
    Task<> ActivateAndApply();
    void UpdateRemoteConfig(const RemoteUpdate& update);
};

} // namespace KW
