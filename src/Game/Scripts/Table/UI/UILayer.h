#pragma once

#include "Game/Prelude.h"

namespace engine {
class WorldText;
}

class DeadwoodPanel;
class PassStartAnimation;
class GameActionButton;
class GameButtons;
class GameOver;
class PiggyBank;
class StatusLabelPanel;
class TableInfoPanel;
class TableMenu;
class TableTop;

/// The table's heads-up display behind one face, so that the game states never touch a widget.
/// Switching something to the state that it is in does nothing.
class UILayer : public Component {
public:
    // The table's facts, as of the last snapshot.
    std::int64_t tableBet = 0;
    std::int64_t jackpot = 0;
    int tableScore = 0;
    int lobbyId = 0;
    bool isPrivate = false;
    bool straight = false;
    bool joker = false;
    bool rush = false;

    Ref<TableTop> tableTop;
    Ref<GameOver> gameOver;
    /// Holds the missions badge.
    Ref<Node> missionNotification;
    Ref<TableInfoPanel> tableInfoPanel;
    Ref<GameButtons> gameButtons;
    Ref<StatusLabelPanel> statusLabelPanel;
    Ref<GameActionButton> gameActionButton;
    Ref<Node> youStartAnimation;
    Ref<PassStartAnimation> passStartLabel;
    Ref<Node> oppStartAnimation;
    Ref<Node> timeIsUpAnimation;
    Ref<Node> rivalIsLeftAnimation;
    Ref<DeadwoodPanel> deadwoodPanel;
    Ref<WorldText> deckCountLabel;
    /// Rides on the top of the stock.
    Ref<Node> deckCountLabelTransform;
    Ref<TableMenu> tableMenu;
    Ref<Node> tableMenuButton;
    Ref<PiggyBank> piggyBank;

    /// Shows the facts above.
    void Refresh();

    void InfoOn();
    void InfoOff();
    void SmokeOn();
    void SmokeOff();
    void ExtraInfoOn();
    void ExtraInfoOff();
    /// `index` is one of `StatusLabelPanel`'s.
    void SetStatusLabel(int index, float rem);
    void TableTopOn();
    void TableTopOff();

    /// `index` is one of `GameButtons`'.
    void StartButtonsOn(int index);
    void StartButtonsOff();
    void SortButtonOn();
    void SortButtonOff();
    void ChatButtonOn();
    void ChatButtonOff();
    /// See `GameActionButton::Refresh`.
    void ActionButtonOn(int deadwood);
    void ActionButtonOff();
    void MenuButtonOn() { tableMenuButton->SetActive(true); }
    void MenuButtonOff() { tableMenuButton->SetActive(false); }
    void MissionsOn() { missionNotification->SetActive(true); }
    void MissionsOff() { missionNotification->SetActive(false); }
    void PiggyOn();
    void PiggyOff();
    void PiggyButtonIdle();
    void PiggyButtonProgress();

    /// With the hint of what the pass phase asks, when the scene has one.
    void YouStartAnimation();
    void OppStartAnimation() { FlashBanner(*oppStartAnimation); }
    void RivalIsLeftAnimation() { FlashBanner(*rivalIsLeftAnimation); }
    void TimeIsUpAnimationOn() { timeIsUpAnimation->SetActive(true); }
    void TimeIsUpAnimationOff() { timeIsUpAnimation->SetActive(false); }

    void DeadwoodPanelOn();
    void DeadwoodPanelOff();
    void UpdateDeadWoodLabel(int deadWoodValue);
    void OnUpdateDeckCount(int deckCount, Vec3 localPosition);
    void DeckCountLabelOn();
    void DeckCountLabelOff();

    void GameOverOn(bool amIWinner);
    void GameOverOff();
    /// Leaving forfeits nothing now.
    bool SafeToLeave() const;
    void SetSafeToLeave(bool isSafe);
    void ExitToLobby();

private:
    static void FlashBanner(Node& banner);
};
