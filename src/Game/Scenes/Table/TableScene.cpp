/*
 * Assembles the table scene under one root node: first the card world, the canvases and a manager
 * with its game states, then the seats, dialogs, toast and other pieces that hang on them. A
 * TableLayout carries the shared references from one builder to the next. The order of the calls
 * counts, because later steps read what has been put into the layout, the manager or its states by
 * then.
 */
#include "Game/Scenes/Table/TableScene.h"

#include "Game/Scenes/Missions/MissionWidgets.h"
#include "Game/Scenes/Profile/ProfileDialog.h"
#include "Game/Scenes/Shared/Curtain.h"
#include "Game/Scenes/Store/TableShop.h"
#include "Game/Scenes/Table/HandEndShow.h"
#include "Game/Scenes/Table/SeatWidgets.h"
#include "Game/Scenes/Table/TableDialogs.h"
#include "Game/Scenes/Table/TableHud.h"
#include "Game/Scenes/Table/TableLife.h"
#include "Game/Scenes/Table/TableProps.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/Theme.h"
#include "Game/Scripts/Missions/MissionProgressNotification.h"
#include "Game/Scripts/SceneLoader/SceneLoader.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "Game/Scripts/Table/States/CheckState.h"
#include "Game/Scripts/Table/States/DealingState.h"
#include "Game/Scripts/Table/States/GameOverState.h"
#include "Game/Scripts/Table/States/InitialState.h"
#include "Game/Scripts/Table/States/MeldingState.h"
#include "Game/Scripts/Table/States/OpponentTurnState.h"
#include "Game/Scripts/Table/States/PlayerTurnState.h"
#include "Game/Scripts/Table/States/RushTimerEndState.h"
#include "Game/Scripts/Table/States/StartingState.h"
#include "Game/Scripts/Table/States/TableExitState.h"
#include "Game/Scripts/Table/States/WaitingState.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"
#include "Game/Scripts/Table/TableController.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "Platform/UI/Canvas.h"

namespace {

// The states share the manager's own node, so AddMissionToast can find two of them again by type.
void AddStates(TableManager& manager) {
    Node& node = manager.GetNode();
    manager.initialState = node.Add<InitialState>();
    manager.startingState = node.Add<StartingState>();
    auto& waiting = node.Add<WaitingState>();
    // Read back from the manager, so StartingState has to be added and stored before this line.
    waiting.startingState = manager.startingState;
    manager.waitingState = waiting;
    manager.dealingState = node.Add<DealingState>();
    manager.playerTurnState = node.Add<PlayerTurnState>();
    manager.opponentTurnState = node.Add<OpponentTurnState>();
    manager.rushTimerEndState = node.Add<RushTimerEndState>();
    manager.checkState = node.Add<CheckState>();
    manager.meldingState = node.Add<MeldingState>();
    manager.gameOverState = node.Add<GameOverState>();
    manager.exitState = node.Add<TableExitState>();
    manager.exitState->sceneLoader = manager.sceneLoader;
}

TableLayout BuildLayout(Node& root) {
    TableLayout layout;
    layout.world = BuildCardWorld(root);
    layout.hud = Canvas::Create(root, "Hud", theme::Layer::Hud).GetNode();
    layout.dialogs = Canvas::Create(root, "Dialogs", theme::Layer::Dialogs).GetNode();
    layout.toasts = Canvas::Create(root, "Toasts", theme::Layer::Toasts).GetNode();
    // The UI layer sits on the Hud canvas's own node, not on a child of it.
    layout.ui = layout.hud->Add<UILayer>();

    auto& manager = root.AddChild("TableManager").Add<TableManager>();
    manager.cardLayer = layout.world.cardLayer;
    manager.uiLayer = layout.ui;
    // This has to come before AddStates, which hands the loader on to the exit state.
    manager.sceneLoader = BuildCurtain(root);
    AddStates(manager);
    root.AddChild("TableController").Add<TableController>().tableManager = manager;
    layout.manager = manager;
    return layout;
}

/// Between hands, just under the opponent's seat and the piggy bank: any lower, and on a wide screen it lies on the
/// cloth's logo.
void AddMissionToast(const TableLayout& layout) {
    constexpr Vec2 Place{-theme::Margin, -160};
    // The offset counts from the top right corner: in by the margin and 160 units down. The toast
    // hangs on the Toasts canvas, apart from the HUD.
    MissionProgressNotification& toast =
        BuildMissionToast(*layout.toasts, ui::At(Anchor::TopRight, Place, MissionToastSize));
    // Both states get the same toast, not one each.
    Node& states = layout.manager->GetNode();
    states.Get<WaitingState>()->missionProgressNotification = toast;
    states.Get<StartingState>()->missionProgressNotification = toast;
}

} // namespace

void BuildTableScene(Node& root) {
    TableLayout layout = BuildLayout(root);
    BuildSeats(layout);
    BuildTableProps(layout);
    BuildTableHud(layout);
    BuildTableDialogs(layout);
    BuildTableLife(layout);
    // Takes the reference that the melding state holds at this moment, so whatever fills it in has
    // to run earlier. The cast to a reference throws std::bad_cast if the manager's melding state
    // is of another type.
    layout.manager->initialState->stickerNGifts =
        dynamic_cast<MeldingState&>(*layout.manager->meldingState).stickerNGifts;
    BuildProfileDialog(layout);
    AddMissionToast(layout);
    AddStoreAndMissions(layout);
    // Both seats and their scores are dereferenced here, and BuildLayout sets neither seat, so
    // this cannot move up to just after it.
    BuildHandEndShow(layout.world, *layout.manager->playerSeat->seatScore, *layout.manager->opponentSeat->seatScore);
}
