#pragma once

#include <optional>
#include <string>

#include "Game/Prelude.h"

namespace engine {
class Label;
}

class Avatar;
class LevelProgressBar;
class Locale;
class MissionCoinAnimation;
class PurchaseCoinAnimation;

/// The player's panel. It shows the acknowledged balance and level; only its effects move them up to the server's.
class LobbyMeManager final : public Component {
public:
    Ref<Label> nickLabel;
    Ref<Locale> moneyLabel;
    Ref<LevelProgressBar> levelBar;
    Ref<Avatar> avatar;
    Ref<Node> moneyPanel;
    Ref<Node> levelPanel;
    Ref<PurchaseCoinAnimation> purchaseCoinAnimation;
    Ref<MissionCoinAnimation> missionCoinAnimation;

    void Refresh();
    /// Acknowledges the level progress and moves the bar up to it.
    void UpdateLevel();

    /// Acknowledges the balance; a gain bursts out of a chest.
    void PlayDefaultCoinAnimation();
    /// Acknowledges the balance; a gain flies from `position` in the world.
    void PlayMissionCoinAnimation(Vec3 position);
    /// Once the lobby is at rest, brings the shown balance to the server's: a difference that no claim waits for, such
    /// as one that came by itself or too late for its claim, is counted up then, and a fall is shown at once.
    void Reconcile();

    void ShowMoneyPanel() { ShowPanels(true, false); }
    void ShowLevelPanel() { ShowPanels(false, true); }
    void ShowAllPanels() { ShowPanels(true, true); }
    void HideAllPanels() { ShowPanels(false, false); }

private:
    void ShowPanels(bool money, bool level);
    bool IsCounting() const;
};
