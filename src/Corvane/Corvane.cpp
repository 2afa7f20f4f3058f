#include "Corvane/Corvane.h"

#include "Corvane/Managers/AudioManager.h"
#include "Corvane/SettingsManager.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Services/Vibration.h"
#include "Platform/Text/Localization.h"

namespace KW {
namespace {

constexpr int NeverSleep = -1;

} // namespace

Corvane::Corvane() = default;
Corvane::~Corvane() = default;

const GameConfiguration& Corvane::Configuration() {
    static const GameConfiguration defaults;
    return Instance && Instance->gameConfiguration ? *Instance->gameConfiguration : defaults;
}

void Corvane::OnCreate() {
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Scenes::KeepAcrossLoads(GetNode());
    Instance = this;
    audioManager = GetNode().Add<AudioManager>();
    CreateManagers();
}

/// Each registers itself as its class's instance; the login scene starts them later.
void Corvane::CreateManagers() {
    _settingsManager = std::make_unique<SettingsManager>(Configuration().sharedKey);
}

void Corvane::OnStart() {
    if (Instance != this) {
        return;
    }
    if (gameConfiguration) {
        SetGameConfiguration();
    } else {
        Log::Warning("Corvane needs a game configuration!");
    }
}

void Corvane::SetGameConfiguration() const {
    Application::Settings& settings = Application::CurrentSettings();
    settings.runInBackground = gameConfiguration->runInBackground;
    settings.targetFrameRate = gameConfiguration->targetFrameRate;
    settings.verticalSync = gameConfiguration->vSyncCount > 0;
    settings.multiTouch = gameConfiguration->multiTouchEnabled;
    settings.screenMaySleep = gameConfiguration->sleepTimeout != NeverSleep;
    Vibration::Init();
    Localization::SelectLocale(gameConfiguration->selectedLocale);
}

void Corvane::OnApplicationPause(bool paused) {
    if (paused) {
        SaveSettings();
    }
}

void Corvane::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveSettings();
    }
}

void Corvane::OnApplicationQuit() {
    SaveSettings();
}

void Corvane::SaveSettings() const {
    if (_settingsManager) {
        _settingsManager->Save();
    }
}

} // namespace KW
