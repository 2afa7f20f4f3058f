/*
 * Fills an already laid out lobby with its reward features and its store. Widgets go into the
 * places that the layout names, dialogs go under its shared dialogs node, and the references are
 * stored in the managers and states that use them. Button clicks are then bound to the dialogs, so
 * after this code has run, control passes through those events. The layout itself is const, but
 * the objects it refers to are changed.
 */
#include "Game/Scenes/Rewards/LobbyRewards.h"

#include "Game/Scenes/Lobby/LobbyLayout.h"
#include "Game/Scenes/Missions/MissionWidgets.h"
#include "Game/Scenes/Offers/OfferWidgets.h"
#include "Game/Scenes/Rewards/BonusWidgets.h"
#include "Game/Scenes/Rewards/LevelWidgets.h"
#include "Game/Scenes/Store/StoreDialog.h"
#include "Game/Scripts/Lobby/AdBonus/AdBonusManager.h"
#include "Game/Scripts/Lobby/DailyBonus/BonusManager.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusCoinAnimation.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusManager.h"
#include "Game/Scripts/Lobby/LevelUp/LevelDialog.h"
#include "Game/Scripts/Lobby/LevelUp/LevelProgressBar.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Lobby/States/LevelUpState.h"
#include "Game/Scripts/Lobby/States/LobbyExitState.h"
#include "Game/Scripts/Missions/MissionManager.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Platform/UI/Button.h"

namespace {

void AddBonuses(const LobbyLayout& lobby) {
    auto& bonuses = lobby.manager->GetNode().Add<BonusManager>();
    lobby.manager->bonusManager = bonuses;

    bonuses.dailyBonusManager = BuildDailyBonusDialog(*lobby.dialogs);
    bonuses.dailyBonusButton = BuildDailyBonusButton(*lobby.timeBonusPlace);
    bonuses.dailyBonusButton->button->onClick.Add(bonuses.dailyBonusManager, &DialogBase::Open);
    // The animation is searched for below the place, so whatever creates it there has to be built
    // before this line.
    lobby.exitState->onFallBack.Add(lobby.timeBonusPlace->GetInChildren<DailyBonusCoinAnimation>(),
                                    &DailyBonusCoinAnimation::PlayAnimation);

    bonuses.adBonusButton = BuildAdBonusButton(*lobby.adBonusPlace);
    bonuses.adBonusButton->button->onClick.Add(BuildAdBonusDialog(*lobby.dialogs), &DialogBase::Open);
}

} // namespace

void AddRewardsAndStore(const LobbyLayout& lobby) {
    lobby.me->levelBar = BuildLevelBar(*lobby.levelBarPlace);
    // Receives `me` after its level bar was set above, so these two lines can't be swapped.
    lobby.levelUpState->levelDialog = BuildLevelDialog(*lobby.dialogs, *lobby.me);
    AddBonuses(lobby);
    BuildOfferCarousel(*lobby.offerPlace, BuildOfferDialog(*lobby.dialogs));

    MissionManager& missions = BuildMissionsDialog(*lobby.dialogs);
    missions.lobbyMeManager = lobby.me;
    lobby.missionsButton->onClick.Add(missions, &DialogBase::Open);

    StoreManager& store = BuildStoreDialog(*lobby.dialogs);
    store.lobbyMeManager = lobby.me;
    store.objectsToHide = lobby.objectsToHide;
    // Goes through the static Show with "lobby" as its argument, where the other buttons call Open
    // on their dialog.
    lobby.storeButton->onClick.Add(store, [] { StoreManager::Show("lobby"); });
}
