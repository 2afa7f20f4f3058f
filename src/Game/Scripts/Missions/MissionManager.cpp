/*
 * Lists the sorted missions in pooled rows and runs the claim of a reward. `Refresh` fills the
 * rows from index 0 and then releases the surplus. `Claim` sends the event, waits for the balance
 * to change, lets the coins fly and refreshes the list if the dialog is still open.
 */
#include "Game/Scripts/Missions/MissionManager.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/CoinAnimation/MissionTableCoinAnimation.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Missions/MissionItem.h"
#include "Game/Scripts/Util/Utils.h"
#include "Platform/UI/CanvasGroup.h"

namespace {

constexpr float DimmedRow = 0.5f;
/// The claimed row keeps its place this long, while its coins fly.
constexpr double CoinTime = 1.5;

} // namespace

void MissionManager::OnOpen() {
    container->SetActive(true);
    if (lobbyMeManager) {
        lobbyMeManager->ShowMoneyPanel();
    }
    Refresh(false);
}

void MissionManager::OnClose() {
    container->SetActive(false);
}

void MissionManager::Refresh(bool tutorial) {
    loader->SetActive(false);
    const Missions::MissionList missions = Missions::SortedList();
    int index = 0;
    for (const auto& mission : missions) {
        if (MissionItem* row = GetMissionItem(index)) {
            row->Refresh(*this, *mission);
            // Set for full rows too, because a reused row may still be dimmed from a tutorial
            // refresh.
            row->GetNode().Get<CanvasGroup>()->SetAlpha(tutorial && index > 0 ? DimmedRow : 1);
        }
        ++index;
    }
    HideExcessMissionItems(index);
    emptyState->SetActive(missions.empty());
}

MissionItem* MissionManager::GetMissionItem(int index) {
    if (!missionItemPrefab || !missionContentTransform) {
        Log::Warning("The missions' row template or content transform is not assigned.");
        return nullptr;
    }
    // A row already shown is reused: with three shown, index 2 gets the last of them, while index
    // 3 takes a spare, made first if there is none.
    if (index >= 0 && index < std::ssize(_missionItems.Shown())) {
        return _missionItems.Shown()[static_cast<size_t>(index)].Get();
    }
    _missionItems.prefab = missionItemPrefab;
    _missionItems.parent = missionContentTransform;
    if (!_missionItems.HasSpare()) {
        // A row that cannot be made leaves its mission out, and the list goes on.
        MissionItem* made = Utils::InstantiateSafe(missionItemPrefab, missionContentTransform.Get(), false);
        if (!made) {
            return nullptr;
        }
        _missionItems.AddSpare(*made);
    }
    return &_missionItems.Take();
}

void MissionManager::HideExcessMissionItems(int validCount) {
    // Releases from the back, so the remaining rows keep their indices. A negative count is
    // treated as 0 and releases all.
    while (std::ssize(_missionItems.Shown()) > std::max(validCount, 0)) {
        _missionItems.Release(*_missionItems.Shown().back());
    }
}

Task<> MissionManager::Claim(std::string missionId, Vec3 claimPosition) {
    loader->SetActive(true);
    // Created before the event goes out, so that the balance change it waits for cannot come
    // first.
    Claims::MoneyWatch watch;
    GameNetwork::SendPlayerEvent("ClaimEvent", missionId);
    if (co_await watch.Changed()) {
        Claims::ShowFallBefore(watch);
        PlayMissionCoinAnimation(claimPosition);
        co_await Delay(CoinTime);
    }
    watch.Stop();
    // The dialog may have closed during the waits. Skipping the refresh loses nothing, since
    // `OnOpen` does one.
    if (IsOpen) {
        Refresh(false);
    }
}

void MissionManager::PlayMissionCoinAnimation(Vec3 claimPosition) {
    if (!missionTableCoinAnimation) {
        lobbyMeManager->PlayMissionCoinAnimation(claimPosition);
        return;
    }
    if (IsOpen) {
        missionTableCoinAnimation->GetNode().SetPosition(claimPosition);
        missionTableCoinAnimation->Play({});
    }
    // Outside the check above, so the balance is acknowledged even when the dialog has closed and
    // no coins fly.
    Me::Player.OldMoney = Me::Player.Money;
}
