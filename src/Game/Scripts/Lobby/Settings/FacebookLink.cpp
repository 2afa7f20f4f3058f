/*
 * Signs the player in with Facebook and moves the game connection over to that account. Connect
 * shows the loader and asks for a token, and Login trades the token for a session with the server.
 * Only after the server accepts is the old connection closed and the new one opened.
 */
#include "Game/Scripts/Lobby/Settings/FacebookLink.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Http.h"
#include "Corvane/Managers/FacebookManager.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SettingsManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

namespace FacebookLink {
namespace {

/// Lets the server see the old connection go first.
constexpr double ReconnectDelay = 0.2;

void Hide(const Ref<Node>& loader) {
    // The loader may be gone by the time an answer arrives.
    if (loader) {
        loader->SetActive(false);
    }
}

Task<> Login(Ref<DialogBase> dialog, Ref<Node> loader, std::string token) {
    const LoginResult result = co_await Http::Auth(Dynamic{{"fbtoken", token}});
    Hide(loader);
    // A refusal leaves the dialog open and the present connection and stored login type as they
    // were.
    if (!result.Success) {
        Log::Warning("The sign-in with Facebook failed with code {}.", result.ErrorCode);
        co_return;
    }
    if (dialog) {
        dialog->Close();
    }
    GameNetwork::Close();
    SettingsManager::SetLastLoginType(LoginType::Facebook);
    co_await Delay(ReconnectDelay);

    // The account's own balance and level are no gain to celebrate.
    Me::Player.OldMoney = -1;
    Me::Player.OldLevelProgress = -1;
    GameNetwork::Connect(result.GameHost, result.GamePorts(), result.PlayerId, result.DeviceKey,
                         result.PlayerSessionId);
}

} // namespace

bool IsLinked() {
    return SettingsManager::LastLoginType() == LoginType::Facebook;
}

bool IsPossibleHere() {
    return Scenes::ActiveName() != "TableScene";
}

void Connect(DialogBase& dialog, Ref<Node> loader) {
    loader->SetActive(true);
    // The callback holds a Ref rather than the plain reference, so that Login can test whether the
    // dialog still exists.
    const auto signIn = [dialog = Ref(dialog), loader](LoginType, const std::string& token) {
        Login(dialog, loader, token).Forget();
    };
    // Serves both of the other outcomes, which only take the loader away.
    const auto giveUp = [loader] { Hide(loader); };
    FacebookManager::Login(signIn, giveUp, giveUp);
}

} // namespace FacebookLink
