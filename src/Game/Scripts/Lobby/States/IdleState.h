#pragma once

#include "Game/Scripts/Lobby/States/LobbyStateBase.h"

class FriendsButton;
class LobbyBoxes;
class LobbyMeManager;
class Locale;
class NotificationsManager;

/// The player moves around the lobby. Rewards are counted up on entry, and only this state takes toasts.
class IdleState final : public LobbyStateBase {
public:
    Ref<LobbyMeManager> lobbyMeManager;
    Ref<NotificationsManager> notificationsManager;
    Ref<FriendsButton> friendsButton;
    Ref<Locale> playNowOnlinePlayersLocale;
    Ref<Locale> availableMissionsLocale;
    Ref<LobbyBoxes> lobbyBoxes;

    Task<> Enter() override;
    Task<> Exit() override;

    void OnDialogOpen() override;
    void OnNotification(const Notification& notification) override;
    void OnUpdateFriendList() override;
    void OnUpdateLobbyList() override { ShowOnlinePlayers(); }
    void OnUpdateLobby() override { ShowOnlinePlayers(); }
    void OnUpdateMissions() override;

    void UpdateLobbyCards();

private:
    void ShowOnlinePlayers();
};
