/*
 * Shows or hides the button by the remote configuration and takes the amount on it from the bonus
 * record.
 */
#include "Game/Scripts/Lobby/AdBonus/AdBonusButton.h"

#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/Model/Bonus.h"
#include "Game/Scripts/Util/Locale.h"

void AdBonusButton::Refresh() {
    const auto bonus = Bonus::Find(BonusId);
    // Without a record nothing is touched, and the button stays as it was.
    if (!bonus) {
        return;
    }
    const bool offered = RemoteManager::RemoteConfig.ShowLobbyAd();
    GetNode().SetActive(offered);
    if (!offered) {
        return;
    }
    badge->SetActive(ShowRemaining());
    // A bonus without items leaves the label's old amount standing.
    if (!bonus->items.empty()) {
        moneyLabel->Set(bonus->items.front().Money);
    }
}

int AdBonusButton::Remaining() const {
    return RemoteManager::RemoteConfig.LobbyAdRem();
}
