#pragma once

#include <optional>
#include <string>

#include "Corvane/Model/LoginResult.h"
#include "Corvane/SettingsManager.h"
#include "Game/Scripts/Login/States/LoginStateBase.h"

class LoginErrorManager;
class LoginManager;
class NewVersionState;
class PrivacyState;

/// Signs the player in over HTTP: the way that worked last time, or the one picked on the panel.
class AuthenticationState final : public ChainedLoginState {
public:
    Ref<Node> loginPanel;
    Ref<Node> privacyText;
    Ref<Node> appleButton;
    Ref<Node> loader;
    Ref<LoginManager> loginManager;
    Ref<PrivacyState> privacyState;
    Ref<NewVersionState> newVersionState;
    Ref<LoginErrorManager> loginError;

    Task<> Enter() override;

    void LoginGuest();
    void LoginFacebook();
    void LoginApple();
    /// `result` is the social service's token.
    Task<> Login(LoginType loginType, std::optional<std::string> result);
    /// The loader, or else the panel.
    void ShowLoading(bool show);

private:
    Callback<LoginType, const std::string&> LoginWithToken();
    Callback<> FailWith(LoginErrorType error);
    void OnSuccess(LoginType loginType, const LoginResult& answer);
    void OnFailure(LoginType loginType, const LoginResult& answer);
    void ShowError(LoginErrorType error);

    /// Only the process's first failure is tried again unasked.
    static constexpr int _maxTryCount = 1;
    static inline int _tryCount = 0;
};
