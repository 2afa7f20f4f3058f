#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"
#include "Platform/Core/Time.h"
#include "Platform/Data/JsonValue.h"

namespace engine {

struct AccessToken {
    std::string text;
    Time::WallTime expiry;
};

struct GraphResult {
    /// Empty when the request succeeded.
    std::string error;
    JsonValue body;
};

/// The social network: sign-in and the player's friends there.
class SocialService {
public:
    enum class LoginAnswer { Finished, Cancelled };

    virtual ~SocialService() = default;

    /// `onGameShown` hears false when a screen of the service covers the game, and true when it has gone.
    virtual Task<> Initialize(Callback<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// A sign-in that finished without a token has failed.
    virtual Task<LoginAnswer> LogIn(std::vector<std::string> readPermissions) = 0;
    /// Nothing while nobody is signed in. It may have expired.
    virtual std::optional<AccessToken> CurrentToken() const = 0;
    virtual void LogOut() = 0;

    /// A graph request, such as "/me/friends".
    virtual Task<GraphResult> Get(std::string path) = 0;
};

struct AppleCredential {
    enum class Kind { AppleId, Password };

    Kind kind = Kind::AppleId;
    std::string userId;
    std::string identityToken;
};

/// Sign in with Apple. Its answers arrive only inside `Update`; an empty one is an error.
class AppleSignInService {
public:
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

    static constexpr int IncludeFullName = 1;
    static constexpr int IncludeEmail = 2;

    virtual ~AppleSignInService() = default;

    virtual bool IsSupported() const = 0;
    virtual Task<std::optional<CredentialState>> GetCredentialState(std::string userId) = 0;
    virtual Task<std::optional<AppleCredential>> LogIn(int options) = 0;
    virtual void Update() = 0;
};

} // namespace engine
