/*
 * Starts the social service, stopping game time while its window covers the game, and turns a
 * login into one of three callbacks. Login keeps the callbacks on the instance and answers at once
 * from an unexpired token; without one, AskPlayer waits for the player and chooses the callback.
 */
#include "Corvane/Managers/FacebookManager.h"

#include "Corvane/Corvane.h"
#include "Platform/Services/Services.h"

namespace KW {

Task<bool> FacebookManager::Start() {
    SocialService& social = Services::Social();
    if (!social.IsInitialized()) {
        co_await social.Initialize([](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); });
    }
    _isInitialised = social.IsInitialized();
    if (_isInitialised) {
        social.ActivateApp();
    }
    co_return _isInitialised;
}

void FacebookManager::Login(Callback<LoginType, const std::string&> onAuthenticate, Callback<> onCancel,
                            Callback<> onError) {
    if (!Services::Social().IsInitialized()) {
        onError();
        return;
    }
    _instance->_onAuthenticate = std::move(onAuthenticate);
    _instance->_onCancel = std::move(onCancel);
    _instance->_onError = std::move(onError);

    const auto token = Services::Social().CurrentToken();
    if (token && token->expiry > Time::Wall()) {
        _instance->_onAuthenticate(LoginType::Facebook, token->text);
    } else {
        _instance->AskPlayer().Forget();
    }
}

Task<> FacebookManager::AskPlayer() {
    SocialService& social = Services::Social();
    if (co_await social.LogIn(Corvane::Configuration().fbPermissions) == SocialService::LoginAnswer::Cancelled) {
        _onCancel();
    } else if (const auto token = social.CurrentToken()) {
        // An answer other than Cancelled counts as a login only if a token exists afterwards, so a
        // failed login ends in _onError.
        _onAuthenticate(LoginType::Facebook, token->text);
    } else {
        _onError();
    }
}

} // namespace KW
