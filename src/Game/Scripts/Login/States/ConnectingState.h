#pragma once

#include <string>

#include "Game/Scripts/Login/States/LoginStateBase.h"
#include "Game/Scripts/Login/States/Splash.h"

class LoginErrorManager;
class LoginManager;

/// The last step of the login: opens the realtime connection, waits to be accepted, preloads what the lobby needs and
/// loads the next scene.
class ConnectingState final : public LoginStateBase {
public:
    Splash splash;
    Ref<Node> connectingText;
    /// Entered when the connection fails.
    Ref<StateBase> previousState;
    /// The controller rewrites it as the server says where the player is.
    std::string nextScene = "LobbyScene";
    Ref<LoginManager> loginManager;
    Ref<LoginErrorManager> loginError;

    Task<> Enter() override;

    /// The server has accepted the player. Counts once for each entry.
    Task<> AfterAuthenticate();
    Task<> WaitForAfterAuthenticate();
    void AuthenticationFailed();
    Task<> GoToScene(std::string sceneName);
    Sequence MoveLogo();

private:
    bool _awaitsAcceptance = false;
    CancellationSource _watchdog;
};
