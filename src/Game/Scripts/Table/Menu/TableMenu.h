#pragma once

#include "Corvane/SettingsManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Platform/UI/Toggle.h"

class SureToExit;

/// The drawer with the sound switches and the way out. While a hand is being played, leaving asks first.
class TableMenu : public DialogBase {
public:
    static constexpr float ClosedX = -580;

    /// Leaving forfeits nothing now.
    bool safeToLeave = false;
    Ref<SureToExit> sureToExit;
    Ref<Node> dialogRectTransform;
    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Toggle> vibrateToggle;

    void Refresh();
    void OnSoundToggle(bool on) { ChangeOption(Options::SoundEffect, on); }
    void OnMusicToggle(bool on) { ChangeOption(Options::Music, on); }
    void OnVibrateToggle(bool on) { ChangeOption(Options::Vibration, on); }
    static void ChangeOption(Options option, bool value) { SettingsManager::Set(option, value); }
    Task<> Leave();

private:
    void OnOpen() override;
    void OnClose() override;

    Tween _slide;
};
