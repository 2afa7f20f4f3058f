#pragma once

#include <memory>

#include "Corvane/GameConfiguration.h"
#include "Corvane/Prelude.h"
#include "Platform/Core/Component.h"

namespace KW {

class AudioManager;
class SettingsManager;

/// The framework's entry point. The first one keeps its node across scene loads, builds the service managers, applies
/// the configuration and saves the settings whenever the player might be leaving; a later one removes itself.
class Corvane : public Component {
public:
    static inline Ref<Corvane> Instance;

    std::shared_ptr<GameConfiguration> gameConfiguration = GameConfiguration::Installed();
    Ref<AudioManager> audioManager;

    Corvane();
    ~Corvane() override;

    /// The instance's record, or one of defaults while there is none.
    static const GameConfiguration& Configuration();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void CreateManagers();
    void SetGameConfiguration() const;
    void SaveSettings() const;

    std::unique_ptr<SettingsManager> _settingsManager;
};

} // namespace KW
