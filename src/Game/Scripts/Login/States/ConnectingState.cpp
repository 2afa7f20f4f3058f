/*
 * Connects to the game host with the answer of the HTTP sign-in, then gives the server a few
 * seconds to accept the player. Acceptance arrives through AfterAuthenticate, which stops the
 * timer, reports the sign-in, preloads the lobby's data and leaves for the next scene. A refused
 * connection or a timeout ends in AuthenticationFailed, which closes the connection and returns to
 * the earlier state. The flag _awaitsAcceptance decides whether an acceptance still counts.
 */
#include "Game/Scripts/Login/States/ConnectingState.h"

#include "Corvane/Api.h"
#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SettingsManager.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferBundles.h"
#include "Game/Scripts/Login/LoginErrorManager.h"
#include "Game/Scripts/Login/LoginManager.h"
#include "Game/Scripts/Login/LoginTypeName.h"
#include "Platform/Services/Services.h"

namespace {

constexpr double AcceptanceSeconds = 5;

void ReportSignIn() {
    const Me& me = Me::Player;
    const std::string playerId = std::to_string(me.Id);
    const std::string loginType = NameOf(SettingsManager::LastLoginType());
    // The day count is widened to 64 bits before 1 is added, so even the largest int cannot
    // overflow. A count of 6 is reported as "7".
    AnalyticEvents::SetUserProperties(playerId, loginType, SettingsManager::LastDeviceKey().value_or(""), "production",
                                      me.IsNewPlayer ? "True" : "False", Services::Attribution().InstallationId(),
                                      std::to_string(me.RegisteredDaysCount),
                                      std::to_string(int64_t{me.LoginDayCount} + 1));
    if (me.RegisteredDaysCount == 0) {
        AnalyticEvents::DayZeroRetention();
    } else if (me.RegisteredDaysCount == 1) {
        AnalyticEvents::DayOneRetention();
    }
    AnalyticEvents::LoginSuccess(playerId, loginType);
    if (me.IsNewPlayer) {
        AnalyticEvents::LevelStart(1);
    }
}

/// The lobby can start without any one of them.
template <class T>
Task<> Preload(std::string_view what, Task<T> load) {
    // A failed load is logged and swallowed here, so the loads after it still run and the scene
    // still opens.
    try {
        co_await load;
    } catch (const std::exception& failure) {
        Log::Warning("Going on without the {}: {}", what, failure.what());
    }
}

} // namespace

Task<> ConnectingState::Enter() {
    Log::Info("ConnectingState");
    // Set before connecting, because AfterAuthenticate ignores an acceptance that comes while this
    // is false.
    _awaitsAcceptance = true;
    // Throws if no sign-in has succeeded yet, so this state must come after one that has set
    // Player.
    const LoginResult& player = loginManager->Player.value();
    const Callback<bool> onInitialize(this, [this](bool connected) {
        if (connected) {
            WaitForAfterAuthenticate().Forget();
        } else {
            AuthenticationFailed();
        }
    });
    // The stored key is the answer's, unless that had none.
    GameNetwork::Connect(player.GameHost, player.GamePorts(), player.PlayerId, SettingsManager::LastDeviceKey(),
                         player.PlayerSessionId, onInitialize);
    return {};
}

Task<> ConnectingState::WaitForAfterAuthenticate() {
    // AfterAuthenticate cancels this wait; if it runs its full length, the attempt counts as
    // failed.
    co_await Delay(AcceptanceSeconds, _watchdog.Renew());
    AuthenticationFailed();
}

void ConnectingState::AuthenticationFailed() {
    // Cleared first, so an acceptance that arrives late cannot start the preloads after the state
    // has been left.
    _awaitsAcceptance = false;
    GameNetwork::Close();
    loginError->Show(LoginErrorType::GameServerError);
    stateMachine->ChangeState(previousState);
}

Task<> ConnectingState::AfterAuthenticate() {
    // The exchange reads and clears the flag in one step, so a repeated acceptance stops here
    // instead of reporting and loading twice.
    if (!std::exchange(_awaitsAcceptance, false)) {
        co_return;
    }
    _watchdog.Cancel();
    ReportSignIn();
    co_await Preload("leaderboards", Api::GetLeaderBoard());
    co_await Preload("missions", Api::GetMissionsInfo());
    co_await Preload("gifts", Api::GetGifts());
    co_await Preload("store", IAPManager::Init());
    co_await Preload("offers", LobbyOfferBundles::Get());
    // The scene is read only after the preloads, so a lobby or table update that arrives during
    // them still counts.
    GoToScene(nextScene).Forget();
}

Task<> ConnectingState::GoToScene(std::string sceneName) {
    connectingText->SetActive(false);
    co_await MoveLogo();
    Scenes::Load(sceneName);
}

Sequence ConnectingState::MoveLogo() {
    constexpr float FadeDuration = 0.2f;
    constexpr float LogoScale = 0.8f;
    constexpr float LogoY = 28;
    const TweenSettings settle{0.4f, Ease::OutBack};
    const auto fade = [this](double value) {
        const auto alpha = static_cast<float>(value);
        splash.backgroundImage->SetAlpha(alpha);
        // One index serves both arrays, so there must be at least as many suits as cards.
        for (size_t i = 0; i < splash.cards.size(); ++i) {
            splash.cards[i]->SetAlpha(alpha);
            splash.suits[i]->SetAlpha(alpha);
        }
    };
    return Sequence::Create(this)
        .Group(Tween::Value(this, 1, 0, {FadeDuration}, fade))
        .Group(Tween::Scale(splash.logoContainer, LogoScale, settle))
        .Group(Tween::LocalPositionY(splash.logoContainer, LogoY, settle));
}
