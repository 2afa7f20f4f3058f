/*
 * Keeps notifications in a queue and puts the front one on screen as a toast. The front entry
 * stays in the queue while its toast plays, which is how AddNotification can tell from the queue
 * alone whether it has to start one. BeginNotify creates the toast and ties its completion to
 * EndNotify, which destroys it, pops the front entry and calls BeginNotify for the next.
 */
#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"

#include "Corvane/SettingsManager.h"
#include "Game/Scripts/Lobby/Notifications/NotificationItem.h"

namespace {

using Type = Notification::NotificationType;

bool IsWanted(Type type) {
    switch (type) {
    case Type::FriendRequest:
        return SettingsManager::Get(Options::FriendRequest);
    case Type::TableInvite:
        return SettingsManager::Get(Options::GameRequest);
    default:
        return true;
    }
}

} // namespace

void NotificationsManager::AddNotification(const Notification& notification) {
    if (!IsWanted(notification.Type)) {
        return;
    }
    // Only an empty queue needs starting. Cutting a toast short starts the next one by itself, so that a test of the
    // length afterwards would show the invitation twice.
    const bool idle = _notifications.empty();
    // With A on screen and B waiting, invitation C makes the queue A, C, B. If A is a friend's
    // toast, completing it leads to EndNotify, which pops A and starts C.
    if (notification.Type == Type::TableInvite && !_notifications.empty()) {
        // Right behind the toast on screen, which makes way unless it is an invitation itself.
        _notifications.insert(_notifications.begin() + 1, notification);
        if (_notifications.front().Type != Type::TableInvite && _currentNotification) {
            _currentNotification->sequence.Complete();
        }
    } else {
        _notifications.push_back(notification);
    }
    if (idle) {
        BeginNotify().Forget();
    }
}

void NotificationsManager::AddFriend() {
    AddNotification({});
}

Task<> NotificationsManager::BeginNotify() {
    while (!_notifications.empty()) {
        const auto found = notificationPrefabs.find(_notifications.front().Type);
        if (found != notificationPrefabs.end() && found->second) {
            break;
        }
        // Types without a template are dropped here, so that they cannot block the entries behind
        // them.
        _notifications.pop_front();
    }
    if (_notifications.empty()) {
        co_return;
    }
    const Notification head = _notifications.front();
    NotificationItem& item = Instantiate(notificationPrefabs.at(head.Type), *notificationContainer);
    _currentNotification = item;
    const Ref<NotificationItem> toast = item;
    const Sequence sequence = co_await item.Play(head, *this);
    // The toast may be gone after the wait, and then there is nothing to hook up.
    if (toast) {
        sequence.OnComplete([this, toast] {
            if (toast) {
                EndNotify(*toast);
            }
        });
    }
}

void NotificationsManager::EndNotify(const NotificationItem& item) {
    if (_currentNotification == &item) {
        EndNotify();
    }
}

void NotificationsManager::EndNotify() {
    // Taken out first, so that a nested call returns early instead of popping a second entry.
    const Ref<NotificationItem> toast = std::exchange(_currentNotification, nullptr);
    if (!toast) {
        return;
    }
    toast->sequence.Stop();
    toast->GetNode().Destroy();
    if (!_notifications.empty()) {
        _notifications.pop_front();
    }
    if (!_notifications.empty()) {
        BeginNotify().Forget();
    }
}

void NotificationsManager::StopNotify() {
    if (!_currentNotification) {
        return;
    }
    // Cleared before EndNotify, which would otherwise start the next toast.
    _notifications.clear();
    EndNotify();
}
