#pragma once

#include <map>
#include <vector>

#include "Corvane/Model/Friends.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Platform/UI/ScrollView.h"

class TableInviteItem;

/// The people whom a player alone at a table can invite: online friends in the lobby, or those the server offers.
/// It asks the server for its list every ten seconds for as long as the scene lives, and keeps a person who was
/// invited from being invited again for twenty.
class TableInviteManager final : public DialogBase {
public:
    static constexpr double CheckAvailablePlayersInterval = 10.0;
    static constexpr double ReInviteThreshold = 20.0;
    /// The panel's anchored x while it is open and while it is away.
    static constexpr float OpenX = 0;
    static constexpr float ClosedX = 634;

    Ref<Node> noPlayer;
    std::vector<Ref<TableInviteItem>> tableInviteItems;
    Template<TableInviteItem> tableInviteItem;
    Ref<Node> contentTransform;
    Ref<ScrollView> scrollRect;
    Ref<Node> dialogRectTransform;

    void SendGetAvailablePlayers() const;
    void OnInvitablePlayersReceived(Friends::FriendList players);
    void ChangeTab(bool showFriends);
    bool IsInvitable(int playerId) const;
    void InvitePlayer(int playerId);
    void Refresh();
    bool ShowsFriends() const { return _showFriends; }

private:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    Task<> PollAvailablePlayers();
    void ForgetOldInvitations();
    void Slide(float x, Easing ease, std::function<void()> then);

    Friends::FriendList _invitablePlayers;
    bool _showFriends = false;
    std::map<int, Time::WallTime> _invitedPlayersCache;
    Sequence _slide;
};
