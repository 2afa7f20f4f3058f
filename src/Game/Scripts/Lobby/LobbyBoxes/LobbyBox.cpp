/*
 * Binds a card to a lobby by position and answers a press according to the player's money and
 * games against bots.
 */
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBox.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Label.h"

void LobbyBox::Refresh(int index, Ref<DialogBase> tableListManager) {
    const auto* parameters = Lobbies::ParamsOf(index);
    if (!parameters) {
        return;
    }
    const Lobbies::Lobby& lobby = *Lobbies::List[index];
    // A copy, so the range on the card and the checks in BoxClick use the same limits until the
    // next Refresh.
    _params = *parameters;
    _tableListManager = std::move(tableListManager);
    lobbyId = lobby.Id;
    nameLabel->SetString(lobby.Name);
    betLabel->SetValues({_params->MinBet, _params->MaxBet});
    locked->SetActive(Me::Player.Money < _params->MinBet);
}

void LobbyBox::BoxClick() {
    if (!_params) {
        return;
    }
    // Compared again at the press, since the money may have changed after Refresh set the lock.
    if (Me::Player.Money < _params->MinBet) {
        StoreManager::Show("lobbychange");
    } else if (Me::Player.BotPlayedCount >= _params->BotPlayCount) {
        _tableListManager->Open();
    } else {
        LobbyManager::GotoExitState([] { GameNetwork::SendPlayNow(Dynamic{}); });
    }
}
