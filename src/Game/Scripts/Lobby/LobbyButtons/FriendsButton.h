#pragma once

#include "Game/Scripts/Util/UI/UINotificationBadge.h"

/// The two counts on the lobby's friends button.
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

    void RefreshNotifications() {
        unreadMessagesNotification->SetCount(_unreadMessagesCount);
        onlineFriendsNotification->SetCount(_onlineFriendsCount);
    }

private:
    int _unreadMessagesCount = -1;
    int _onlineFriendsCount = -1;
};
