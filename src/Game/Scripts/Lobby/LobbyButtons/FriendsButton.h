#pragma once

#include <algorithm>

#include "Game/Scripts/Util/UI/UINotificationBadge.h"

/// The two counts on the lobby's friends button. The online count is news: once the list has been seen it shows
/// again only when more friends are online than then.
class FriendsButton final : public Component {
public:
    Ref<UINotificationBadge> unreadMessagesNotification;
    Ref<UINotificationBadge> onlineFriendsNotification;

    int UnreadMessagesCount() const { return _unreadMessagesCount; }
    void SetUnreadMessagesCount(int count) {
        _unreadMessagesCount = count;
        RefreshNotifications();
    }

    int OnlineFriendsCount() const { return _onlineFriendsCount; }
    void SetOnlineFriendsCount(int count) {
        _onlineFriendsCount = count;
        RefreshNotifications();
    }

    /// The player has opened the list.
    void MarkSeen() {
        _seenOnlineCount = _onlineFriendsCount;
        RefreshNotifications();
    }

    void RefreshNotifications() {
        unreadMessagesNotification->SetCount(_unreadMessagesCount);
        _seenOnlineCount = std::min(_seenOnlineCount, _onlineFriendsCount);
        onlineFriendsNotification->SetCount(_onlineFriendsCount > _seenOnlineCount ? _onlineFriendsCount : 0);
    }

private:
    int _unreadMessagesCount = -1;
    int _onlineFriendsCount = -1;
    /// The online count when the list was last seen.
    int _seenOnlineCount = 0;
};
