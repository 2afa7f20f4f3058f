#pragma once

#include <vector>

#include "Game/Scripts/StateMachine/DialogBase.h"

namespace engine {
class Toggle;
}

class FriendItem;
class FriendsButton;
class SocialManager;

/// The dialog that lists the player's friends and, on its second tab, the recent opponents.
class FriendsManager final : public DialogBase {
public:
    static constexpr int FriendsTab = 0, LastPlayedTab = 1;

    /// The parent of the rows.
    Ref<Node> contentTransform;
    Template<FriendItem> itemPrefab;
    std::vector<Ref<Toggle>> tabToggles;
    Ref<SocialManager> socialManager;
    Ref<Node> noFriendContainer;
    Ref<Node> noLastPlayedContainer;
    Ref<Node> loader;
    /// Told when the list is seen, however it was reached, so that its count of friends online is news no more.
    /// Optional.
    Ref<FriendsButton> lobbyButton;

    /// Asks for a new table to which that player is invited. The create-table dialog listens.
    Event<int> onChallenge;

    /// Merges the player's Facebook friends into the list, once for each player.
    static void GetFacebookFriends();

    void ChangeTab(int tab);
    /// The friend list, or someone on it, has changed.
    void OnUpdate();
    void PlayNow();
    void Challenge(int playerId);

private:
    void OnOpen() override;
    void OnClose() override;

    Task<> Refresh(bool isUpdate);
    void HideList();
    void ShowList();

    static inline int _lastMergedPlayerId = 0;

    std::vector<Ref<FriendItem>> _items;
    int _currentTab = -1;
    CancellationSource _cts;
};
