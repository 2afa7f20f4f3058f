/*
 * Builds the table list, the create-table panel and the notifications on the dialogs canvas, then
 * connects them to the lobby's buttons, the manager and the idle state. The manager and the two
 * buttons must already be in the layout.
 */
#include "Game/Scenes/Lobby/LobbyTables.h"

#include "Game/Scenes/Lobby/CreateTableDialog.h"
#include "Game/Scenes/Lobby/NotificationToasts.h"
#include "Game/Scenes/Lobby/TableListDialog.h"
#include "Game/Scripts/Lobby/CreateTable/CreateTableManager.h"
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBoxes.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendsManager.h"
#include "Game/Scripts/Lobby/States/IdleState.h"
#include "Game/Scripts/Lobby/TableList/TableListManager.h"
#include "Platform/UI/Button.h"

void AddTablesAndInvitations(const LobbyLayout& lobby) {
    TableListManager& tables = BuildTableListDialog(*lobby.dialogs);
    tables.objectsToHide = lobby.objectsToHide;
    lobby.manager->tableListManager = tables;
    // The boxes are optional: without them the list still opens from its button.
    if (lobby.manager->lobbyBoxes) {
        lobby.manager->lobbyBoxes->tableListManager = tables;
    }
    lobby.tablesButton->onClick.Add(tables, &DialogBase::Open);

    CreateTableManager& create = BuildCreateTableDialog(*lobby.dialogs);
    lobby.createButton->onClick.Add(create, &DialogBase::Open);
    if (const auto& friends = lobby.manager->friendsManager) {
        // The id is stored before Open, so the panel already knows the challenged player while it
        // opens.
        friends->onChallenge.Add(create, [&create](int playerId) {
            create.challengePlayerId = playerId;
            create.Open();
        });
    }

    lobby.idleState->notificationsManager = BuildNotifications(*lobby.dialogs);
}
