/*
 * Signs in with the stored login type where it can be used, and otherwise shows the panel and
 * waits for a choice. A guest goes straight to the request, while Facebook and Apple first obtain
 * a token, whose callback leads into the same Login. A success fills in what the later prompts and
 * the connecting state read, and only then moves on. A failure or a cancelled social login brings
 * the panel back under an error.
 */
#include "Game/Scripts/Login/States/AuthenticationState.h"

#include "Corvane/DeviceKey/DeviceKey.h"
#include "Corvane/Http.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AppleManager.h"
#include "Corvane/Managers/FacebookManager.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Login/LoginErrorManager.h"
#include "Game/Scripts/Login/LoginManager.h"
#include "Game/Scripts/Login/LoginTypeName.h"
#include "Game/Scripts/Login/States/NewVersionState.h"
#include "Game/Scripts/Login/States/PrivacyState.h"
#include "Platform/Services/Services.h"

namespace {

constexpr double PauseBeforeRequest = 0.2;

} // namespace

Task<> AuthenticationState::Enter() {
    appleButton->SetActive(AppleManager::IsCurrentPlatformSupported());
    AnalyticEvents::SetUserId(DeviceKey::Value());

    // A stored type is used only if its service is ready here; a Facebook login whose SDK is not
    // initialised falls through to the panel.
    const LoginType stored = SettingsManager::LastLoginType();
    if (stored == LoginType::Guest) {
        LoginGuest();
    } else if (stored == LoginType::Facebook && Services::Social().IsInitialized()) {
        LoginFacebook();
    } else if (stored == LoginType::Apple && AppleManager::IsCurrentPlatformSupported()) {
        LoginApple();
    } else {
        ShowLoading(false);
    }
    return {};
}

void AuthenticationState::LoginGuest() {
    Login(LoginType::Guest, std::nullopt).Forget();
}

void AuthenticationState::LoginFacebook() {
    ShowLoading(true);
    FacebookManager::Login(LoginWithToken(), FailWith(LoginErrorType::CancelFbLogin),
                           FailWith(LoginErrorType::InvalidFbToken));
}

void AuthenticationState::LoginApple() {
    ShowLoading(true);
    AppleManager::SignInWithApple(LoginWithToken(), FailWith(LoginErrorType::InvalidAppleLogin));
}

Callback<LoginType, const std::string&> AuthenticationState::LoginWithToken() {
    return {this, [this](LoginType loginType, const std::string& token) { Login(loginType, token).Forget(); }};
}

Callback<> AuthenticationState::FailWith(LoginErrorType error) {
    return {this, [this, error] { ShowError(error); }};
}

Task<> AuthenticationState::Login(LoginType loginType, std::optional<std::string> result) {
    ShowLoading(true);
    // A guest adds no field of its own, so the post data stays empty.
    Dynamic postData;
    if (loginType == LoginType::Apple) {
        postData.Set("appleauthcode", result);
    } else if (loginType == LoginType::Facebook) {
        postData.Set("fbtoken", result);
    }
    co_await Delay(PauseBeforeRequest);
    const LoginResult answer = co_await Http::Auth(std::move(postData));

    // The retry is a fresh run of Login that shows the loader again. This run ends here, so only
    // the last attempt reports to analytics and changes the state.
    if (!answer.Success && _tryCount < _maxTryCount) {
        ++_tryCount;
        Login(loginType, std::move(result)).Forget();
        co_return;
    }
    // This has to come before OnSuccess, which stores the type. From then on the stored type is no
    // longer None, and later automatic sign-ins are not counted as clicks.
    if (SettingsManager::LastLoginType() == LoginType::None) {
        AnalyticEvents::LoginClick(NameOf(loginType));
    }
    if (answer.Success) {
        OnSuccess(loginType, answer);
    } else {
        OnFailure(loginType, answer);
    }
}

void AuthenticationState::OnSuccess(LoginType loginType, const LoginResult& answer) {
    // The prompts read these fields when they are entered, so they must be set before MoveOn. With
    // client version 41, an available 42 shows the version prompt and 41 skips it.
    privacyState->playerId = answer.PlayerId;
    privacyState->show = answer.Privacy == 0;
    newVersionState->show = answer.AvailableVersion > R::ClientVersionCode();
    loginManager->Player = answer;
    SettingsManager::SetLastLoginType(loginType);
    // The key is all that leads back to a guest's account, so an answer without one must not erase it.
    SettingsManager::SetLastDeviceKey(answer.DeviceKey.empty() ? SettingsManager::LastDeviceKey() : answer.DeviceKey);
    Me::Player.IsNewPlayer = answer.IsNew == "1";
    MoveOn();
}

void AuthenticationState::OnFailure(LoginType loginType, const LoginResult& answer) {
    // The social credentials are dropped so that the next attempt starts with a new sign-in at the
    // service.
    if (loginType == LoginType::Apple) {
        SettingsManager::SetAppleIdentityToken(std::nullopt);
        SettingsManager::SetAppleUserId(std::nullopt);
    } else if (loginType == LoginType::Facebook) {
        Services::Social().LogOut();
    }
    const LoginErrorType error = answer.LoginError();
    ShowError(error);
    AnalyticEvents::LoginError(NameOf(loginType), std::to_string(static_cast<int>(error)), answer.InternalError);
}

void AuthenticationState::ShowError(LoginErrorType error) {
    ShowLoading(false);
    loginError->Show(error);
}

void AuthenticationState::ShowLoading(bool show) {
    loader->SetActive(show);
    loginPanel->SetActive(!show);
    privacyText->SetActive(!show);
}
