/*
 * Builds the lobby's node tree under a root node and wires its parts together. BuildScreen makes
 * the state machine first, then three canvases, then the visible widgets, and each step records
 * what it made in one LobbyLayout. BuildLobbyScene hands the filled layout to the builders of
 * rewards, start-up steps, dialogs and toasts, which take their buttons, places and managers from
 * it. The order of the calls matters, because later builders dereference pointers that earlier
 * ones set.
 */
#include "Game/Scenes/Lobby/LobbyScene.h"

#include "Game/Scenes/Lobby/HowToPlayDialog.h"
#include "Game/Scenes/Lobby/LobbyScreen.h"
#include "Game/Scenes/Lobby/LobbyTables.h"
#include "Game/Scenes/Lobby/NotificationToasts.h"
#include "Game/Scenes/Lobby/PlayNowButton.h"
#include "Game/Scenes/Lobby/StartUpFlow.h"
#include "Game/Scenes/Profile/ProfileDialog.h"
#include "Game/Scenes/Rewards/LobbyRewards.h"
#include "Game/Scenes/Settings/SettingsDrawer.h"
#include "Game/Scenes/Shared/Curtain.h"
#include "Game/Scenes/Social/ChatDialog.h"
#include "Game/Scenes/Social/FriendsDialog.h"
#include "Game/Scenes/Social/LeaderBoardDialog.h"
#include "Game/Scenes/Social/ReferralDialog.h"
#include "Game/Scenes/Social/RequestBanners.h"
#include "Game/Scripts/Lobby/LobbyController.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageManager.h"
#include "Game/Scripts/Lobby/States/DialogState.h"
#include "Game/Scripts/Lobby/States/IdleState.h"
#include "Game/Scripts/Lobby/States/LevelUpState.h"
#include "Game/Scripts/Lobby/States/LobbyExitState.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"

namespace {

constexpr float TopBarHeight = 132;
/// All below the top bar. On a taller screen it floats in the middle of the room that is left.
constexpr float StageHeight = 612;
constexpr float PlayButtonsHeight = 136;

// Built on the first call and then shared, so that the stage, the request banners and the notice
// line up though they sit on different canvases. The offset is 4 - 132 / 2 = -62: half the bar's
// height down, to the middle of the room below it, and 4 back up.
const ui::Spot& StageSpot() {
    static const ui::Spot spot = ui::Band(Anchor::Center, 4 - TopBarHeight / 2, StageHeight);
    return spot;
}

// Has to run before any other builder here: the play buttons, the player panel and the start-up
// flow all dereference `lobby.manager` or `lobby.idleState`.
void BuildStateMachine(Node& root, LobbyLayout& lobby) {
    Node& node = root.AddChild("LobbyManager");
    node.SetTag(std::string(DialogBase::ManagerTag));
    auto& manager = node.Add<LobbyManager>();
    lobby.manager = manager;
    // The chained assignments give the manager and the layout the same state object, so a later
    // builder can hand widgets straight to a state.
    manager.idleState = lobby.idleState = node.Add<IdleState>();
    manager.levelUpState = lobby.levelUpState = node.Add<LevelUpState>();
    manager.exitState = lobby.exitState = node.Add<LobbyExitState>();
    manager.dialogState = node.Add<DialogState>();
    // One curtain serves both the manager and the exit state.
    manager.sceneLoader = lobby.exitState->sceneLoader = BuildCurtain(root);
    root.AddChild("LobbyController").Add<LobbyController>().lobbyManager = manager;
}

void BuildPlayButtons(Node& stage, LobbyLayout& lobby) {
    const ui::Spot side = ui::Sized({250, 100});
    Node& row = ui::AddRow(stage, "PlayButtons", ui::Band(Anchor::Bottom, 0, PlayButtonsHeight));
    lobby.createButton = ui::AddButton(row, "CreateButton", "add_circle", Text("Lobby.create"), ui::Tone::Blue, side);
    lobby.playNowButton = AddPlayNowButton(row, *lobby.manager, ui::Sized({390, PlayButtonsHeight}));
    lobby.tablesButton =
        ui::AddButton(row, "TablesButton", "view_carousel", Text("Lobby.tables"), ui::Tone::Blue, side);
    // Searches below the button for the `Locale` that AddPlayNowButton puts on its online label.
    // The manager and the idle state both get that same one, so a second `Locale` in the button
    // would make this search ambiguous.
    lobby.manager->playNowOnlinePlayersLocale = lobby.playNowButton->GetNode().GetInChildren<Locale>();
    lobby.idleState->playNowOnlinePlayersLocale = lobby.manager->playNowOnlinePlayersLocale;
}

// Makes empty nodes of fixed size and records them in the layout; their contents come from whoever
// reads the layout later.
void BuildRewardPlaces(Node& stage, LobbyLayout& lobby) {
    constexpr float Width = LobbyLayout::ColumnWidth;
    const ui::Spot spot = ui::At(Anchor::TopRight, {-theme::Margin, 0}, {Width, StageHeight});
    Node& column = ui::AddColumn(stage, "Rewards", spot, LobbyLayout::ColumnGap);
    lobby.offerPlace = ui::AddNode(column, "OfferPlace", ui::Sized({Width, 310}));
    lobby.timeBonusPlace = ui::AddNode(column, "TimeBonusPlace", ui::Sized({Width, LobbyLayout::EntryHeight}));
    lobby.adBonusPlace = ui::AddNode(column, "AdBonusPlace", ui::Sized({Width, LobbyLayout::EntryHeight}));
}

void BuildCornerButtons(Node& parent, LobbyLayout& lobby) {
    const ui::Spot size = ui::Sized({80, 84});
    // Placed against `parent`, which is the full-screen Widgets node and not the stage, so the row
    // stays in the top corner when a tall screen lets the stage float lower.
    const ui::Spot corner = ui::At(Anchor::TopRight, {-theme::Margin, -26}, {LobbyLayout::ColumnWidth, 84});
    Node& row = ui::AddRow(parent, "CornerButtons", corner, LobbyLayout::ColumnGap, Anchor::Right);

    HowToPlayManager& howToPlay = BuildHowToPlayDialog(*lobby.dialogs);
    // BuildScreen has to fill this list before it calls here, or the dialog would be given an
    // empty one.
    howToPlay.objectsToHide = lobby.objectsToHide;
    ui::AddIconButton(row, "HowToPlayButton", "help", ui::Tone::Glass, size).onClick.Add(howToPlay, &DialogBase::Open);
    lobby.settingsButton = ui::AddIconButton(row, "SettingsButton", "settings", ui::Tone::Glass, size);
}

LobbyLayout BuildScreen(Node& root) {
    LobbyLayout lobby;
    BuildStateMachine(root, lobby);
    lobby.hud = Canvas::Create(root, "Hud", theme::Layer::Hud).GetNode();
    lobby.dialogs = Canvas::Create(root, "Dialogs", theme::Layer::Dialogs).GetNode();
    lobby.toasts = Canvas::Create(root, "Toasts", theme::Layer::Toasts).GetNode();

    ui::AddRoom(*lobby.hud);
    Node& widgets = ui::AddNode(*lobby.hud, "Widgets");
    // Only Widgets is listed. The room and the player panel hang from the hud itself, so hiding
    // the listed objects leaves both in view.
    lobby.objectsToHide = {widgets};
    Node& stage = ui::AddNode(widgets, "Stage", StageSpot());
    BuildLobbyPager(stage, lobby);
    BuildLobbyMenu(stage, lobby);
    BuildRewardPlaces(stage, lobby);
    BuildPlayButtons(stage, lobby);
    BuildCornerButtons(widgets, lobby);
    BuildPlayerPanel(lobby);
    return lobby;
}

} // namespace

void BuildLobbyScene(Node& root) {
    const LobbyLayout lobby = BuildScreen(root);
    AddRewardsAndStore(lobby);
    // The flow looks up the mission manager below the dialogs and dereferences the manager's
    // `bonusManager`, so both must exist by now.
    AddStartUpFlow(lobby);
    // AddTablesAndInvitations checks `friendsManager` and skips the challenge binding without an
    // error when it is unset, so swapping these two calls would fail silently.
    BuildFriendsDialog(lobby);
    AddTablesAndInvitations(lobby);
    BuildReferralDialog(lobby);
    BuildLeaderBoardDialog(lobby);
    lobby.manager->privateMessageManager = BuildChatDialog(*lobby.dialogs);
    BuildRequestBanners(*lobby.toasts, StageSpot());
    // Just above the play buttons, which stay in sight for the next try.
    Node& noticePlace = ui::AddNode(*lobby.toasts, "NoticePlace", StageSpot());
    // Measured from the bottom of the place, which matches the stage: the row's 136 plus one gap
    // puts the notice clear of the buttons.
    lobby.manager->notice = ui::AddErrorPulse(noticePlace, "LobbyNotice", {},
                                              ui::At(Anchor::Bottom, {0, PlayButtonsHeight + theme::GapM}, {860, 76}));
    BuildProfileDialog(lobby);
    BuildSettingsDrawer(lobby);
}
