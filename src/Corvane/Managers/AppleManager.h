#pragma once

#include <string>

#include "Corvane/Managers/ServiceManager.h"
#include "Corvane/SettingsManager.h"

namespace engine {
class AppleSignInService;
}

namespace KW {

/// Gets the player's Apple identity token: the stored one while it is still authorised, else a new one by the prompt.
class AppleManager : public ServiceManager<AppleManager> {
public:
    AppleManager() { _instance = this; }

    /// False where the platform has no such sign-in. The facade calls it as it starts.
    static Task<bool> Init();
    static bool IsCurrentPlatformSupported();

    /// Runs one of the callbacks, possibly after the caller's scene has gone, so give them an owner.
    static void SignInWithApple(Callback<LoginType, const std::string&> onAuthenticate, Callback<> onError);

    /// Lets the service deliver its answers.
    void Update();

private:
    Task<> SignIn(Callback<LoginType, const std::string&> onAuthenticate, Callback<> onError);

    AppleSignInService* _appleAuthManager = nullptr;
};

} // namespace KW
