/*
 * Opening the dialog starts a rewarded video at once, and that video's callbacks decide how the
 * dialog ends. The reward callback only sets a flag; the close callback reads it to choose between
 * claiming and closing. A claim sends the player event and then waits on a money watch, while a
 * failed show plays an error whose completion closes the dialog.
 */
#include "Game/Scripts/Lobby/AdBonus/AdBonusManager.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"

void AdBonusManager::OnOpen() {
    container->SetActive(true);
    ShowRewardedAd();
}

void AdBonusManager::OnClose() {
    errorPanel->Hide();
    container->SetActive(false);
}

void AdBonusManager::ShowRewardedAd() {
    // Cleared before each show, so a reward from an earlier opening cannot count for a video
    // closed early.
    _rewarded = false;
    loader->SetActive(true);
    AdsManager::ShowRewardedAd({this, [this] { OnAdClosed(); }}, {}, {this, [this](auto) { OnAdShowFailed(); }},
                               {this, [this](auto) { _rewarded = true; }}, std::nullopt, "adbonus");
}

void AdBonusManager::OnAdClosed() {
    if (_rewarded) {
        Claim().Forget();
    } else {
        Close();
    }
}

void AdBonusManager::OnAdShowFailed() {
    loader->SetActive(false);
    errorPanel->Play(Claims::ErrorHold).OnComplete([this] { Close(); });
}

Task<> AdBonusManager::Claim() {
    const auto bonus = Bonus::Find(BonusId);
    // A bonus that is missing or has no items is reported as 0; the claim is sent all the same.
    const std::int64_t reward = bonus && !bonus->items.empty() ? bonus->items.front().Money : 0;
    AnalyticEvents::Source(AnalyticEvents::ItemType::Ad, AnalyticEvents::ItemId::LobbyAd, static_cast<double>(reward));
    Me::SetLastLobbyAdShownTime(DateTime::Now());
    ++Me::Player.LobbyAdShownCount;

    Claims::MoneyWatch watch;
    GameNetwork::SendPlayerEvent("BonusClaim", BonusId, Claims::AdZone);
    if (co_await watch.Changed()) {
        Claims::Settle(this, watch);
    } else {
        Close();
    }
}
