/*
 * Fills one row of the friends dialog and turns its taps into requests. Setup keeps the friend,
 * draws name, badge and presence line and ends in RefreshButtons, which decides what the row
 * offers. Taps then act on the kept friend: request answers go out through GameNetworkController,
 * a challenge goes back to the FriendsManager, and joining leaves the lobby first. Rows are reused
 * for other players, so isLastPlayedItem has to be set before Setup is called.
 */
#include "Game/Scripts/Lobby/Social/Friends/FriendItem.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/GameNetworkController.h"
#include "Corvane/Model/LastPlayed.h"
#include "Corvane/Model/Location.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SocialNetwork.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendStatus.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendsManager.h"
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageManager.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/UI/UINotificationBadge.h"

void FriendItem::Setup(std::shared_ptr<Friends::Friend> player, FriendsManager& friendsManager) {
    _friend = std::move(player);
    _friendsManager = friendsManager;
    avatar->SetId(_friend->AvatarId);
    avatar->SetPlayerId(_friend->Id);
    nick->SetString(_friend->Nick);
    nick->SetTint(nickColors[isLastPlayedItem || _friend->Online ? 1 : 0]);
    notificationBadge->SetCount(_friend->UnreadCount);

    lastPlayedStatus->GetNode().SetActive(isLastPlayedItem);
    friendStatus->GetNode().SetActive(!isLastPlayedItem);
    if (isLastPlayedItem) {
        // Passing false for online makes the line show the time from LastPlayed() and hide the
        // location, even for an opponent who is online now.
        lastPlayedStatus->Set(false, _friend->LastPlayed(), _friend->TableBet());
    } else {
        friendStatus->Set(_friend->Online, _friend->LastLogin, _friend->TableBet());
    }
    RefreshButtons(_friend->Relation());
}

void FriendItem::RefreshButtons(Relation relation) {
    const bool inLobby = _friend->LobbyId() && !_friend->TableId();
    // Neither to be challenged nor to be joined. Someone at a table with CanJoin() true gets no
    // challenge button, only join.
    const bool outOfReach = !inLobby && !_friend->CanJoin();

    nonePanel->SetActive(relation == Relation::RespondToRequest);
    friendPanel->SetActive(relation == Relation::Friend);
    lastPlayedPanel->SetActive(isLastPlayedItem);
    join->SetActive(_friend->CanJoin());
    friendChallengeOn->SetActive(!isLastPlayedItem && inLobby);
    friendChallengeOff->SetActive(!isLastPlayedItem && outOfReach);
    lastPlayedChallengeOn->SetActive(isLastPlayedItem && inLobby);
    lastPlayedChallengeOff->SetActive(isLastPlayedItem && outOfReach);
    lastPlayedAddFriendOn->SetActive(relation == Relation::None);
    lastPlayedAddFriendOff->SetActive(relation != Relation::None);
}

void FriendItem::OnFriendRequestClicked(int operation) {
    // The buttons change at once, without waiting for an answer to the request.
    RefreshButtons(operation == SocialNetwork::OpAcceptFriendRequest ? Relation::Friend : Relation::None);
    GameNetworkController::ConnectingPlayers(operation, _friend->Id);
}

void FriendItem::FriendRequestAccept() {
    OnFriendRequestClicked(SocialNetwork::OpAcceptFriendRequest);
}

void FriendItem::FriendRequestDeny() {
    OnFriendRequestClicked(SocialNetwork::OpDenyFriendRequest);
}

void FriendItem::FriendRequestSend() {
    OnFriendRequestClicked(SocialNetwork::OpSendFriendRequest);
    // Stored from the opponent's side, so it reads back as a request sent.
    LastPlayed::UpdateStatusById(_friend->Id, Relation::RespondToRequest);
    // Set by hand, because OnFriendRequestClicked has just refreshed with Relation::None, which
    // turns the add button back on.
    lastPlayedAddFriendOff->SetActive(true);
    lastPlayedAddFriendOn->SetActive(false);
}

void FriendItem::OpenPrivateChat() {
    PrivateMessageManager::Show(_friend);
}

void FriendItem::Challenge() {
    _friendsManager->Challenge(_friend->Id);
}

void FriendItem::Join() {
    // With a table bet of 1000, 999 chips lead to the store and 1000 are enough.
    if (Me::Player.Money < _friend->TableBet()) {
        StoreManager::Show("jointable");
        return;
    }
    // The command runs behind the curtain, by when this row may be showing someone else.
    LobbyManager::GotoExitState([player = _friend] {
        // Asked again when the command runs, as the friend may have left the table since the tap;
        // then nothing is sent.
        if (player->TableId()) {
            GameNetwork::SendSitDown(*player->LobbyId(), TableIdOf(player->Location), 0);
        }
    });
}
