/*
 * Draws the player's panel from the acknowledged values OldMoney and OldLevelProgress and moves
 * them on to the current ones. Refresh shows the old values and calls Reconcile, which starts the
 * default coin effect when nothing else is due to account for the difference. When an effect ends
 * it calls Reconcile again, to pick up changes that came in the meantime.
 */
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"

#include "Corvane/Model/Me.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/CoinAnimation/MissionCoinAnimation.h"
#include "Game/Scripts/CoinAnimation/PurchaseCoinAnimation.h"
#include "Game/Scripts/Lobby/LevelUp/LevelProgressBar.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Label.h"

void LobbyMeManager::Refresh() {
    const Me& me = Me::Player;
    nickLabel->SetString(me.Nick);
    moneyLabel->Set(me.OldMoney);
    levelBar->Set(me.OldLevelProgress, false);
    avatar->SetId(me.AvatarId);
    avatar->SetPlayerId(me.Id);
    Reconcile();
}

void LobbyMeManager::UpdateLevel() {
    Me& me = Me::Player;
    me.LevelUpBonus = 0;
    me.OldLevelProgress = me.LevelProgress();
    me.OldLevelNumber = me.LevelNumber;
    // The bar moves here, while Refresh sets it without animation.
    levelBar->Set(me.OldLevelProgress, true);
}

void LobbyMeManager::PlayDefaultCoinAnimation() {
    Me& me = Me::Player;
    if (me.OldMoney < 0) {
        // Between two accounts there is no balance to count up from.
        return;
    }
    if (me.OldMoney < me.Money) {
        ShowMoneyPanel();
        // The caption thanks for a purchase, also one that was paid for in an earlier run.
        purchaseCoinAnimation->Play(me.MoneyReason, 0, [this] {
            // Reads the balance when the effect ends, not when it started.
            moneyLabel->Set(Me::Player.OldMoney);
            ShowAllPanels();
            Reconcile();
        });
    } else if (me.Money < me.OldMoney) {
        moneyLabel->Set(me.Money);
    }
    // Acknowledged at once, while the coins still fly, so the same gain is not played twice. From
    // 500 to 800, OldMoney is 800 straight away; if Money reaches 900 during the effect, the
    // remaining 100 is left for a later Reconcile.
    me.OldMoney = me.Money;
}

void LobbyMeManager::PlayMissionCoinAnimation(Vec3 position) {
    Me& me = Me::Player;
    missionCoinAnimation->GetNode().SetPosition(position);
    if (me.OldMoney < me.Money) {
        missionCoinAnimation->Play([this] {
            moneyLabel->Set(Me::Player.OldMoney);
            Reconcile();
        });
    }
    me.OldMoney = me.Money;
}

void LobbyMeManager::Reconcile() {
    if (!IsRunning() || !LobbyManager::IsAtRest()) {
        return;
    }
    // A claim under way plays its own effect for the gain, and a running count must finish first;
    // its callback comes back here.
    if (!Claims::MoneyWatch::AnyUnderWay() && !IsCounting()) {
        PlayDefaultCoinAnimation();
    }
}

bool LobbyMeManager::IsCounting() const {
    return purchaseCoinAnimation->IsPlaying() || missionCoinAnimation->IsPlaying();
}

void LobbyMeManager::ShowPanels(bool money, bool level) {
    moneyPanel->SetActive(money);
    levelPanel->SetActive(level);
}
