#pragma once

#include <memory>
#include <string>

#include "Corvane/GameConfiguration.h"
#include "Game/Prelude.h"

/// The debug panel's companion in the scenes: it holds the configuration record and switches between the test and the
/// production server. One survives every scene load; later copies remove themselves.
class BrinSr final : public Component {
public:
    static inline Ref<BrinSr> Instance;

    std::shared_ptr<GameConfiguration> gameConfiguration;

    /// Makes the first one, in the kept nodes.
    static void Create();

    /// What the analytics service was told about the player, once it has started.
    std::string GetUserProperties() const;
    /// Restarts the login against the other server. Open dialogs close and running tweens stop first, as when signing
    /// out, so that nothing of the old scene plays on into the new one.
    void ChangeServer(bool isTest);
    void ShowMediationDebugger();

protected:
    void OnCreate() override;
};
