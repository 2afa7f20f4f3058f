#pragma once

#include <array>
#include <memory>

#include "Corvane/Model/Friends.h"
#include "Game/Prelude.h"

namespace engine {
class Label;
}

class Avatar;
class FriendsManager;
class FriendStatus;
class UINotificationBadge;

/// One row of the friends dialog, with the buttons that fit the player's relation and whereabouts.
class FriendItem final : public Component {
public:
    Ref<Avatar> avatar;
    Ref<Label> nick;
    Ref<Node> friendPanel;
    /// The answers to a friend request.
    Ref<Node> nonePanel;
    Ref<Node> lastPlayedPanel;
    Ref<Node> friendChallengeOn;
    Ref<Node> friendChallengeOff;
    Ref<Node> lastPlayedChallengeOn;
    Ref<Node> lastPlayedChallengeOff;
    Ref<Node> lastPlayedAddFriendOn;
    Ref<Node> lastPlayedAddFriendOff;
    Ref<Node> join;
    Ref<FriendStatus> friendStatus;
    Ref<FriendStatus> lastPlayedStatus;
    Ref<UINotificationBadge> notificationBadge;
    /// For an offline friend, then for everyone else.
    std::array<Color, 2> nickColors;
    bool isLastPlayedItem = false;

    void Setup(std::shared_ptr<Friends::Friend> player, FriendsManager& friendsManager);
    void RefreshButtons(Relation relation);

    void FriendRequestAccept();
    void FriendRequestDeny();
    void FriendRequestSend();
    void OpenPrivateChat();
    void Challenge();
    void Join();

private:
    void OnFriendRequestClicked(int operation);

    std::shared_ptr<Friends::Friend> _friend;
    Ref<FriendsManager> _friendsManager;
};
