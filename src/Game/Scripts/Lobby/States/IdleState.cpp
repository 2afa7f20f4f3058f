/*
 * Brings the lobby's counters and panels up to date on entry and keeps them so while the player is
 * free to move around. The server's news arrives through the hooks, which read the current totals
 * from the models instead of carrying values. Opening a dialog hands over to the dialog state, and
 * leaving stops the toasts. Each widget is tested before use, so a lobby without one of them still
 * works.
 */
#include "Game/Scripts/Lobby/States/IdleState.h"

#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Missions.h"
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBoxes.h"
#include "Game/Scripts/Lobby/LobbyButtons/FriendsButton.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"
#include "Game/Scripts/Util/Locale.h"

Task<> IdleState::Enter() {
    UpdateLobbyCards();
    OnUpdateFriendList();
    if (lobbyMeManager) {
        lobbyMeManager->ShowAllPanels();
        lobbyMeManager->UpdateLevel();
        lobbyMeManager->PlayDefaultCoinAnimation();
        lobbyMeManager->Reconcile();
    }
    if (lobbyBoxes) {
        lobbyBoxes->Refresh();
    }
    // Invitations that the manager kept back are taken from it and go the same way as live ones,
    // so they appear as ordinary toasts.
    for (const Notification& invitation : GetLobbyManager()->TakeKeptInvitations()) {
        OnNotification(invitation);
    }
    co_await NextFrame();
}

Task<> IdleState::Exit() {
    if (notificationsManager) {
        // Toasts belong to this state, so none may run on over a dialog or the exit.
        notificationsManager->Stop();
    }
    return {};
}

void IdleState::OnDialogOpen() {
    stateMachine->ChangeState(GetLobbyManager()->dialogState);
}

void IdleState::OnNotification(const Notification& notification) {
    if (notificationsManager) {
        notificationsManager->AddNotification(notification);
    }
}

void IdleState::OnUpdateFriendList() {
    if (friendsButton) {
        friendsButton->SetOnlineFriendsCount(Friends::OnlineFriendsCount());
        friendsButton->SetUnreadMessagesCount(Friends::UnreadMessagesCount());
    }
}

void IdleState::OnUpdateMissions() {
    if (availableMissionsLocale) {
        availableMissionsLocale->Set(Missions::AvailableMissions());
    }
}

// Refreshes both cards together on entry; later news updates just the card that it concerns.
void IdleState::UpdateLobbyCards() {
    OnUpdateMissions();
    ShowOnlinePlayers();
}

void IdleState::ShowOnlinePlayers() {
    if (playNowOnlinePlayersLocale) {
        playNowOnlinePlayersLocale->Set(Lobbies::TotalOnlinePlayers());
    }
}
