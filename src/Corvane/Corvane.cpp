/*
 * Holds the one facade of the game: it owns the managers, keeps its node across scene loads and
 * hands out the configuration. OnCreate settles which instance counts and builds the managers,
 * OnStart applies the configuration to the application, and OnFrame drives the Apple manager.
 * Pausing, losing focus and quitting all lead to SaveSettings. A second facade destroys its node
 * in OnCreate and never owns managers, which is why later calls check for them.
 */
#include "Corvane/Corvane.h"

#include "Corvane/Api.h"
#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AnalyticsManager.h"
#include "Corvane/Managers/AppleManager.h"
#include "Corvane/Managers/AppsflyerManager.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Managers/CrashlyticsManager.h"
#include "Corvane/Managers/DormantManagers.h"
#include "Corvane/Managers/FacebookManager.h"
#include "Corvane/Managers/GDPRManager.h"
#include "Corvane/Managers/HelpShiftManager.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Managers/PushNotificationManager.h"
#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/SettingsManager.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Services/StandIns/StandIns.h"
#include "Platform/Services/Vibration.h"
#include "Platform/Text/Localization.h"

namespace KW {
namespace {

constexpr int NeverSleep = -1;

/// What a phone and the operators' console would decide comes from the settings.
void ConfigureStandIns(const GameConfiguration& config) {
    StandIns& standIns = StandIns::Get();
    standIns.appleSignIn.supported = config.appleSignIn;
    for (const auto& [key, value] : config.remote) {
        // A null setting is not published at all, so the remote values have no entry from it.
        if (!value.IsNull()) {
            const auto* text = value.If<std::string>();
            // A text goes in as it is, because dumping it would add quotation marks. Other values
            // become their JSON text: true gives "true" and 5 gives "5".
            standIns.remoteValues.published[key] = text ? *text : value.Dump();
        }
    }
}

} // namespace

// Both are defined here, where the manager types are complete, as the owning pointers need in
// order to delete them.
Corvane::Corvane() = default;
Corvane::~Corvane() = default;

// Can be called at any time: without a facade, or with one that has no configuration, it gives the
// defaults.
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
    Api::ForgetAnswers();
    audioManager = GetNode().Add<AudioManager>();
    ConfigureStandIns(Configuration());
    CreateManagers();
}

/// Each registers itself as its class's instance; the login scene starts them later.
void Corvane::CreateManagers() {
    _facebookManager = std::make_unique<FacebookManager>();
    _appleManager = std::make_unique<AppleManager>();
    _analyticsManager = std::make_unique<AnalyticsManager>();
    _remoteManager = std::make_unique<RemoteManager>();
    _pushNotificationManager = std::make_unique<PushNotificationManager>();
    _adsManager = std::make_unique<AdsManager>();
    IAP = std::make_unique<IAPManager>();
    _settingsManager = std::make_unique<SettingsManager>(Configuration().sharedKey);
    _analyticEvents = std::make_unique<AnalyticEvents>();
    _helpShiftManager = std::make_unique<HelpShiftManager>();

    GetNode().Add<AppsflyerManager>();
    GetNode().Add<CrashlyticsManager>();
    GetNode().Add<GDPRManager>();
    GetNode().Add<IDFAManager>();
}

void Corvane::OnStart() {
    // A facade that OnCreate turned away must not apply its own configuration over the first
    // one's.
    if (Instance != this) {
        return;
    }
    // Not awaited, so the settings below do not wait for it to finish.
    AppleManager::Init().Forget();
    if (gameConfiguration) {
        SetGameConfiguration();
    } else {
        // The application's settings then stay as they were, while Configuration() goes on giving
        // the defaults.
        Log::Warning("Corvane needs a game configuration!");
    }
}

void Corvane::OnFrame() {
    if (_appleManager) {
        _appleManager->Update();
    }
}

// Reads `gameConfiguration` without a check, so the caller must have made sure that there is one.
void Corvane::SetGameConfiguration() const {
    Application::Settings& settings = Application::CurrentSettings();
    settings.runInBackground = gameConfiguration->runInBackground;
    settings.targetFrameRate = gameConfiguration->targetFrameRate;
    // The setting is a count, but only on or off is kept: 0 is off, 1 and 2 are both on.
    settings.verticalSync = gameConfiguration->vSyncCount > 0;
    settings.multiTouch = gameConfiguration->multiTouchEnabled;
    // Only -1 keeps the screen awake. Any other value lets it sleep, and the length of the timeout
    // is not passed on.
    settings.screenMaySleep = gameConfiguration->sleepTimeout != NeverSleep;
    Vibration::Init();
    Localization::SelectLocale(gameConfiguration->selectedLocale);
}

void Corvane::OnApplicationPause(bool paused) {
    if (paused) {
        // A phone may end a paused application without telling it to quit, so this can be the last
        // chance to save.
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
    // Null in a facade that OnCreate turned away, which can still be told of a pause or a quit.
    if (_settingsManager) {
        _settingsManager->Save();
    }
}

} // namespace KW
