#pragma once

#include "Platform/Services/SignIn.h"
#include "Platform/Services/StandIns/StandIn.h"

namespace engine {

/// Signs in as one of three test accounts, which the local server knows. The sign-in outlasts the process.
class SocialStandIn : public StandIn, public SocialService {
public:
    Task<> Initialize(Callback<bool> onGameShown) override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    Task<LoginAnswer> LogIn(std::vector<std::string> readPermissions) override;
    std::optional<AccessToken> CurrentToken() const override;
    void LogOut() override;
    Task<GraphResult> Get(std::string path) override;

private:
    bool _initialized = false;
    Callback<bool> _onGameShown;
};

/// Signs in as the one test account that the local server knows.
class AppleSignInStandIn : public StandIn, public AppleSignInService {
public:
    bool supported = false;

    bool IsSupported() const override { return supported; }
    Task<std::optional<CredentialState>> GetCredentialState(std::string userId) override;
    Task<std::optional<AppleCredential>> LogIn(int options) override;
    void Update() override;

private:
    Task<> NextUpdate();

    std::vector<TaskSource<>> _waiting;
};

} // namespace engine
