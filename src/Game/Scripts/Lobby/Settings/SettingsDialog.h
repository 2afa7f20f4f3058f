#pragma once

#include "Corvane/SettingsManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

namespace engine {
class Toggle;
}

/// The drawer of options, account and help that slides in from the lobby's side.
class SettingsDialog final : public DialogBase {
public:
    /// The drawer's anchored x while it is off the screen.
    static constexpr float ClosedX = 716;

    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> vibrateToggle;
    Ref<Toggle> gameRequestsToggle;
    Ref<Toggle> friendRequestToggle;
    Ref<Toggle> pushNotificationToggle;
    Ref<Node> pushNotificationParent;
    Ref<Node> dialogRectTransform;
    Ref<Node> loader;
    Ref<Node> fbConnect;
    Ref<Node> fbDisconnect;

    void Refresh();
    void CheckLoginType();

    void ChangeOption(Options option, bool value);
    void OnSoundToggle(bool on) { ChangeOption(Options::SoundEffect, on); }
    void OnMusicToggle(bool on) { ChangeOption(Options::Music, on); }
    void OnVibrateToggle(bool on) { ChangeOption(Options::Vibration, on); }
    void OnGameRequestsToggle(bool on) { ChangeOption(Options::GameRequest, on); }
    void OnFriendRequestToggle(bool on) { ChangeOption(Options::FriendRequest, on); }
    /// Only the device can allow notifications, so this leads to its settings.
    void OnPushNotificationToggle(bool on);

    void FacebookConnect();
    void FacebookDisconnect();
    void OpenAccountDeletionForm();
    void OpenPrivacyPolicy();
    void GetSupport();
    void GiveFeedback();

private:
    void OnOpen() override;
    void OnClose() override;
    void OnApplicationPause(bool paused) override;

    Tween _slide;
};
