#pragma once

#include <vector>

#include "Game/Prelude.h"

namespace engine {
class Button;
}

class IdleState;
class LevelUpState;
class LobbyExitState;
class LobbyManager;
class LobbyMeManager;

/// The lobby screen as the builders of its features find it. They bind the buttons, fill the empty places, put their
/// dialogs under `dialogs`, and hand their scripts to the manager and its states.
struct LobbyLayout {
    // The measures of the two side columns.
    static constexpr float ColumnWidth = 330;
    static constexpr float ColumnGap = 16;
    static constexpr float EntryHeight = 104;

    /// The states of the start-up flow belong on its node.
    Ref<LobbyManager> manager;
    Ref<IdleState> idleState;
    Ref<LevelUpState> levelUpState;
    Ref<LobbyExitState> exitState;
    Ref<LobbyMeManager> me;

    // Canvases, from the back.
    Ref<Node> hud;
    Ref<Node> dialogs;
    /// For toasts and banners.
    Ref<Node> toasts;
    /// What a dialog hides while it covers the scene: all but the room and the player's panel.
    std::vector<Ref<Node>> objectsToHide;

    // Finished buttons.
    Ref<Button> profileButton;
    Ref<Button> storeButton;
    Ref<Button> referralButton;
    Ref<Button> settingsButton;
    Ref<Button> leadersButton;
    Ref<Button> friendsButton;
    Ref<Button> missionsButton;
    Ref<Button> createButton;
    Ref<Button> playNowButton;
    Ref<Button> tablesButton;

    // Empty places, at their final sizes.
    /// 340 x 44, beside the avatar and under the name.
    Ref<Node> levelBarPlace;
    /// 330 x 310, at the top of the right column.
    Ref<Node> offerPlace;
    /// 330 x 104, under the offers.
    Ref<Node> timeBonusPlace;
    /// 330 x 104, under the time bonus.
    Ref<Node> adBonusPlace;

    /// The chip beside the balance, to which coins fly.
    Ref<Node> moneyIcon;
    /// The cards of the stake levels.
    Ref<Node> pager;
};
