/*
 * Signs the player in with the stored Apple token while the service still authorises the stored
 * user, and by the prompt otherwise. Init keeps a pointer to the service only where the platform
 * supports it; without that pointer a sign-in ends in onError and Update does nothing.
 */
#include "Corvane/Managers/AppleManager.h"

#include "Platform/Services/Services.h"

namespace KW {

Task<bool> AppleManager::Init() {
    if (IsCurrentPlatformSupported()) {
        _instance->_appleAuthManager = &Services::AppleSignIn();
    }
    co_return _instance->_appleAuthManager != nullptr;
}

bool AppleManager::IsCurrentPlatformSupported() {
    return Services::AppleSignIn().IsSupported();
}

void AppleManager::SignInWithApple(Callback<LoginType, const std::string&> onAuthenticate, Callback<> onError) {
    if (_instance->_appleAuthManager) {
        _instance->SignIn(std::move(onAuthenticate), std::move(onError)).Forget();
    } else {
        onError();
    }
}

void AppleManager::Update() {
    if (_appleAuthManager) {
        _appleAuthManager->Update();
    }
}

Task<> AppleManager::SignIn(Callback<LoginType, const std::string&> onAuthenticate, Callback<> onError) {
    using Service = AppleSignInService;
    const std::string userId = SettingsManager::AppleUserId().value_or("");
    const std::string storedToken = SettingsManager::AppleIdentityToken().value_or("");
    // Both are needed: the id to ask for the state, and the token to hand over. Any state but
    // Authorized goes on to the prompt.
    if (!userId.empty() && !storedToken.empty()) {
        if (co_await _appleAuthManager->GetCredentialState(userId) == Service::CredentialState::Authorized) {
            onAuthenticate(LoginType::Apple, storedToken);
            co_return;
        }
    }

    const auto credential = co_await _appleAuthManager->LogIn(Service::IncludeFullName | Service::IncludeEmail);
    // A failed login leaves the stored id and token as they were.
    if (!credential || credential->kind != AppleCredential::Kind::AppleId) {
        onError();
        co_return;
    }
    SettingsManager::SetAppleUserId(credential->userId);
    SettingsManager::SetAppleIdentityToken(credential->identityToken);
    onAuthenticate(LoginType::Apple, credential->identityToken);
}

} // namespace KW
