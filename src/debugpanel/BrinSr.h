#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Corvane/GameConfiguration.h"
#include "Game/Prelude.h"

/// The debug panel's companion in the scenes: it holds the configuration record and switches between the test and the
/// production server. One survives every scene load; later copies remove themselves.
class BrinSr final : public Component {
public:
    /// What the panel may set on the game's own server, so that a person meets the paths of a refused sign-in.
    struct ServerLevers {
        std::function<void(bool)> banSignIns;
        std::function<void(bool)> offerUpdate;
    };

    static inline Ref<BrinSr> Instance;

    std::shared_ptr<GameConfiguration> gameConfiguration;
    /// Empty when the game plays on a server elsewhere.
    std::optional<ServerLevers> serverLevers;
    bool signInsBanned = false;
    bool updateOffered = false;

    /// Makes the first one, in the kept nodes.
    static void Create(std::optional<ServerLevers> levers = std::nullopt);

    /// Open dialogs close and running tweens stop first, so that nothing of the old scene plays on into the login;
    /// the connection says goodbye, and the login shows its panel.
    static void RestartLogin();

    /// What the analytics service was told about the player, once it has started.
    std::string GetUserProperties() const;
    /// Restarts the login against the other server.
    void ChangeServer(bool isTest);
    void ShowMediationDebugger();
    /// Each sets its lever on the game's own server, which the next sign-in meets, and restarts the login.
    void BanSignIns(bool banned);
    void OfferUpdate(bool offered);

protected:
    void OnCreate() override;
};
