/*
 * Loads the remote values into the shared RemoteConfig. Start registers for updates, sets the
 * defaults and fetches; a successful fetch and each later update both go through ActivateAndApply,
 * which activates the values and converts them by way of JSON.
 */
#include "Corvane/Managers/RemoteManager.h"

#include "Platform/Base/Log.h"
#include "Platform/Services/Services.h"

namespace KW {

Task<bool> RemoteManager::Start() {
    RemoteValueService& service = Services::RemoteValues();
    // Removing first keeps a repeated Start from registering the handler twice.
    service.onUpdate.Remove(this);
    service.onUpdate.Add(this, &RemoteManager::UpdateRemoteConfig);
    co_await service.SetDefaults(Defaults);
    const bool fetched = co_await service.Fetch();
    if (service.LastFetchStatus() == RemoteValueService::FetchStatus::Success) {
        ActivateAndApply().Forget();
    }
    co_return fetched;
}

Task<> RemoteManager::ActivateAndApply() {
    RemoteValueService& service = Services::RemoteValues();
    co_await service.Activate();
    try {
        // The assignment happens only after the whole conversion has succeeded, so values of a
        // wrong type leave the previous configuration in force.
        RemoteConfig = FromJson<::RemoteConfig>(JsonConverter<RemoteValueService::Values>::Write(service.AllValues()));
    } catch (const JsonError& error) {
        Log::Warning("The remote configuration was not applied: {}", error.what());
    }
}

void RemoteManager::UpdateRemoteConfig(const RemoteUpdate& update) {
    ActivateAndApply().Forget();
    if (!update.error.empty()) {
        Log::Info("Remote config update value failed reason  => {}", update.error);
    }
    for (const std::string& key : update.updatedKeys) {
        Log::Info("Remote Config =>{} updated !", key);
    }
    Log::Info("TestRemoteConfig =>  {}", RemoteConfig.TestConfigValue);
}

} // namespace KW
