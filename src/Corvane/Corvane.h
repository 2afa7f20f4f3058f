#pragma once

#include <memory>

#include "Corvane/GameConfiguration.h"
#include "Corvane/Prelude.h"
#include "Platform/Core/Component.h"

namespace KW {

class AdsManager;
class AnalyticEvents;
class AnalyticsManager;
class AppleManager;
class AudioManager;
class FacebookManager;
class HelpShiftManager;
class IAPManager;
class PushNotificationManager;
class RemoteManager;
class SettingsManager;

/// The framework's entry point. The first one keeps its node across scene loads, builds the service managers, applies
/// the configuration and saves the settings whenever the player might be leaving; a later one removes itself.
class Corvane : public Component {
public:
    static inline Ref<Corvane> Instance;

    std::shared_ptr<GameConfiguration> gameConfiguration = GameConfiguration::Installed();
    Ref<AudioManager> audioManager;
    std::unique_ptr<IAPManager> IAP;

    Corvane();
    ~Corvane() override;

    /// The instance's record, or one of defaults while there is none.
    static const GameConfiguration& Configuration();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void CreateManagers();
    void SetGameConfiguration() const;
    void SaveSettings() const;

    std::unique_ptr<FacebookManager> _facebookManager;
    std::unique_ptr<AppleManager> _appleManager;
    std::unique_ptr<AnalyticsManager> _analyticsManager;
    std::unique_ptr<RemoteManager> _remoteManager;
    std::unique_ptr<PushNotificationManager> _pushNotificationManager;
    std::unique_ptr<AdsManager> _adsManager;
    std::unique_ptr<SettingsManager> _settingsManager;
    std::unique_ptr<AnalyticEvents> _analyticEvents;
    std::unique_ptr<HelpShiftManager> _helpShiftManager;
};

} // namespace KW
