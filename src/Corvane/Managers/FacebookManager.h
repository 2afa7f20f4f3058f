#pragma once

#include <string>

#include "Corvane/Managers/ServiceManager.h"
#include "Corvane/SettingsManager.h"

namespace KW {

/// Gets the player's social access token. Signing in to the game's server with it is the caller's business.
class FacebookManager : public ServiceManager<FacebookManager> {
public:
    FacebookManager() { _instance = this; }

    static Task<bool> Init() { return _instance->Start(); }
    bool IsInitialised() const { return _isInitialised; }

    /// Runs one of the callbacks, possibly at once. They are kept until the next call, so give them an owner.
    static void Login(Callback<LoginType, const std::string&> onAuthenticate, Callback<> onCancel, Callback<> onError);

private:
    Task<bool> Start();
    Task<> AskPlayer();

    bool _isInitialised = false;
    Callback<LoginType, const std::string&> _onAuthenticate;
    Callback<> _onCancel;
    Callback<> _onError;
};

} // namespace KW
