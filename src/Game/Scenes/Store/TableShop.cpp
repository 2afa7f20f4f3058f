/*
 * Builds the store and missions dialogs under the table's dialogs node, then a button with a badge
 * at the place that the layout reserves for missions. The layout's `dialogs`, `toasts`,
 * `missionsPlace` and `manager` are all dereferenced here, so they have to be set before the call.
 */
#include "Game/Scenes/Store/TableShop.h"

#include "Game/Scenes/Missions/MissionWidgets.h"
#include "Game/Scenes/Shared/CoinEffects.h"
#include "Game/Scenes/Store/StoreDialog.h"
#include "Game/Scenes/Table/TableLayout.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Missions/MissionManager.h"
#include "Game/Scripts/Missions/MissionNotification.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Table/TableManager.h"

using namespace ui;

namespace {

void AddMissions(const TableLayout& layout) {
    MissionManager& missions = BuildMissionsDialog(*layout.dialogs);
    missions.missionTableCoinAnimation = BuildMissionTableCoinAnimation(*layout.toasts);

    Node& place = *layout.missionsPlace;
    Button& button = AddIconButton(place, "MissionsButton", "assignment_turned_in", Tone::Glass, Sized(place.Size()));
    // The handler is bound to the dialog itself, so the dialog has to be built first.
    button.onClick.Add(missions, &DialogBase::Open);
    auto& badge = button.GetNode().Add<MissionNotification>();
    badge.missionBadge = AddBadge(button.GetNode());
    layout.manager->missionNotification = badge;
}

} // namespace

void AddStoreAndMissions(const TableLayout& layout) {
    BuildStoreDialog(*layout.dialogs);
    AddMissions(layout);
}
