#pragma once

#include <deque>
#include <map>

#include "Corvane/Model/Notification.h"
#include "Game/Prelude.h"

class NotificationItem;

/// The queue of toasts at the top of the lobby: friends' news and invitations to tables, one at a time. Invitations
/// go ahead of friends' news and cut it short.
class NotificationsManager final : public Component {
public:
    /// A type without a template is never shown.
    std::map<Notification::NotificationType, Template<NotificationItem>> notificationPrefabs;
    Ref<Node> notificationContainer;

    void AddNotification(const Notification& notification);
    /// Shows the head of the queue.
    Task<> BeginNotify();
    /// Ends the toast on screen and shows the next.
    void EndNotify();
    /// Empties the queue and ends the toast on screen.
    void StopNotify();
    void StopStream() { StopNotify(); }
    /// The toast on screen plays on after the lobby leaves its idle state.
    void Stop() {}
    void AddFriend();
    void AddChallenge() {}

    /// The head is on screen, or about to be.
    const std::deque<Notification>& Queue() const { return _notifications; }
    const Ref<NotificationItem>& Current() const { return _currentNotification; }

private:
    /// When its toast is still the one on screen.
    void EndNotify(const NotificationItem& item);

    std::deque<Notification> _notifications;
    Ref<NotificationItem> _currentNotification;
};
