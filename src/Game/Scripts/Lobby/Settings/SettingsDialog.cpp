/*
 * Runs the settings drawer: opening reads the stored options into the toggles and slides the panel
 * in, closing slides it out and then hides it. A flipped option toggle goes through ChangeOption
 * straight into SettingsManager, so there is nothing left to save on closing. Sign-in, logout, web
 * pages and support are handed to other services. Both slides share _slide, so that one direction
 * can interrupt the other.
 */
#include "Game/Scripts/Lobby/Settings/SettingsDialog.h"

#include "Corvane/Corvane.h"
#include "Corvane/Http.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Managers/HelpShiftManager.h"
#include "Corvane/Managers/PushNotificationManager.h"
#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Settings/FacebookLink.h"
#include "Platform/Services/Outreach.h"
#include "Platform/Services/Services.h"
#include "Platform/UI/Toggle.h"

namespace {

constexpr float SlideTime = 0.15f;

} // namespace

void SettingsDialog::OnOpen() {
    Refresh();
    container->SetActive(true);
    // The closing slide may still be running, and its completion would hide the drawer that has
    // just been opened.
    _slide.Stop();
    _slide = Tween::AnchoredPositionX(dialogRectTransform, 0, {SlideTime, Ease::OutSine});
}

void SettingsDialog::OnClose() {
    loader->SetActive(false);
    _slide.Stop();
    _slide = Tween::AnchoredPositionX(dialogRectTransform, ClosedX, {SlideTime, Ease::InSine});
    // The container is hidden only once the panel has reached ClosedX, or the slide would not be
    // seen.
    _slide.OnComplete([this] { container->SetActive(false); });
}

void SettingsDialog::OnApplicationPause(bool paused) {
    // The status is asked for again on return to the app, for the player may come from the device
    // settings that OnPushNotificationToggle opens.
    if (!paused) {
        PushNotificationManager::UpdateNotificationStatus();
    }
}

void SettingsDialog::Refresh() {
    soundToggle->SetIsOn(SettingsManager::Get(Options::SoundEffect));
    musicToggle->SetIsOn(SettingsManager::Get(Options::Music));
    vibrateToggle->SetIsOn(SettingsManager::Get(Options::Vibration));
    gameRequestsToggle->SetIsOn(SettingsManager::Get(Options::GameRequest));
    friendRequestToggle->SetIsOn(SettingsManager::Get(Options::FriendRequest));

    const bool notifies = PushNotificationManager::NotificationEnabled;
    pushNotificationParent->SetActive(!notifies);
    // A drawer that reopens while it slides out is still active, so the handler would take this for a tap.
    pushNotificationToggle->SetIsOnWithoutNotify(notifies);
    CheckLoginType();
}

void SettingsDialog::CheckLoginType() {
    fbConnect->SetActive(!FacebookLink::IsLinked());
    fbDisconnect->SetActive(FacebookLink::IsLinked());
}

void SettingsDialog::ChangeOption(Options option, bool value) {
    // Stored first: PlayMusic is called for on and off alike, with no argument that tells them
    // apart.
    SettingsManager::Set(option, value);
    if (option == Options::Music) {
        AudioManager::PlayMusic();
    }
}

void SettingsDialog::OnPushNotificationToggle(bool /*on*/) {
    if (container->ActiveSelf()) {
        PushNotificationManager::OpenDeviceSettingsPage();
        Close();
    }
}

void SettingsDialog::FacebookConnect() {
    FacebookLink::Connect(*this, loader);
}

void SettingsDialog::FacebookDisconnect() {
    LobbyManager::Logout();
}

void SettingsDialog::OpenAccountDeletionForm() {
    Services::Links().Open(fmt::format("{}/dr/index.html?t=0&g=7&psid={}&pid={}",
                                       Corvane::Configuration().accountDeletionHost, Http::Escape(Me::Player.SessionId),
                                       Me::Player.Id));
}

void SettingsDialog::OpenPrivacyPolicy() {
    Services::Links().Open(RemoteManager::RemoteConfig.SupportConfig().PrivacyPolicy);
}

void SettingsDialog::GetSupport() {
    HelpShiftManager::ShowFaQs();
}

void SettingsDialog::GiveFeedback() {
    HelpShiftManager::ShowConversation();
}
