/*
 * Shows the ladder of the time bonus and sends its claim, either as an ordinary dialog or inside
 * the tutorial. The tutorial calls its own open and close methods, and the visible guide marks
 * that mode for LeaveTutorial and OnClaimConfirmed. Refresh stores both reward amounts that
 * SendClaim reports, so it has to run before a claim.
 */
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusManager.h"

#include <algorithm>

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusItem.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Platform/UI/CanvasGroup.h"

namespace {

constexpr float GuideFade = 0.65f;

} // namespace

void DailyBonusManager::Refresh() {
    const auto bonus = Bonus::Find(BonusId);
    if (!bonus) {
        return;
    }
    const Bonus::Item* due = bonus->Current();
    // With no current step both amounts become 0 or derive from 0.
    _currentBonusReward = due ? due->Money : 0;
    _currentBonusRewardMultiplied = Claims::Boosted(_currentBonusReward, bonus->adBonusMultiplier);
    adMoneyLabel->Set(_currentBonusRewardMultiplied);
    // Once a claim is paid, the next step is not due for a while: a claim of it would pay nothing.
    const bool claimable = bonus->Remaining() == 0;
    // The shorter list sets the bound, so surplus widgets keep their look and surplus steps are
    // not shown.
    for (size_t i = 0; i < std::min(bonusItems.size(), bonus->items.size()); ++i) {
        bonusItems[i]->Refresh(bonus->items[i], static_cast<int>(i), bonus->activeIndex, claimable);
    }
    OfferClaims(claimable);
}

void DailyBonusManager::OnOpen() {
    container->SetActive(true);
    girl->SetActive(false);
}

void DailyBonusManager::OnClose() {
    container->SetActive(false);
    girl->SetActive(false);
    loader->SetActive(false);
}

void DailyBonusManager::OnOpenWithTutorial() {
    container->SetActive(true);
    girl->SetActive(true);
    _girlAnimation.Stop();
    girlFadeTransform->SetAlpha(0);
    _girlAnimation = Tween::Alpha(girlFadeTransform, 1, {GuideFade});
}

void DailyBonusManager::OnCloseWithTutorial() {
    onReturnToTutorial();
    OnClose();
}

void DailyBonusManager::LeaveTutorial() {
    // A dialog that is not open but shows the guide belongs to the tutorial. OnClose hides the
    // guide, so a second call does nothing.
    if (!IsOpen && girl->ActiveInHierarchy()) {
        OnClose();
        onLeaveTutorial();
    }
}

void DailyBonusManager::SendClaim(const std::optional<std::string>& adZoneId) {
    using ItemType = AnalyticEvents::ItemType;
    const double amount = adZoneId ? _currentBonusRewardMultiplied : static_cast<double>(_currentBonusReward);
    AnalyticEvents::Source(adZoneId ? ItemType::Ad : ItemType::Free, AnalyticEvents::ItemId::Daily, amount);
    GameNetwork::SendPlayerEvent("BonusClaim", BonusId, adZoneId);
}

void DailyBonusManager::OnClaimConfirmed(const Claims::MoneyWatch& watch) {
    // The guide has to be tested before OnCloseWithTutorial, which hides it.
    if (girl->ActiveInHierarchy()) {
        LobbyManager::ClearFlow();
        OnCloseWithTutorial();
    } else {
        RewardDialog::OnClaimConfirmed(watch);
    }
}
