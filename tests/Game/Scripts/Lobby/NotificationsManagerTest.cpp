#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"

#include <gmock/gmock.h>

#include "Corvane/SettingsManager.h"
#include "Game/Scenes/Lobby/NotificationToasts.h"
#include "Game/Scripts/Lobby/Notifications/NotificationItem.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/LocaleFormatters.h"
#include "Platform/UI/Label.h"
#include "support/InterfaceTest.h"

using testing::ElementsAre;

namespace {

using Type = Notification::NotificationType;

class NotificationsManagerTest : public InterfaceTest {
protected:
    NotificationsManagerTest() {
        RegisterLocaleFormatters();
        SettingsManager::Set(Options::FriendRequest, true);
        SettingsManager::Set(Options::GameRequest, true);
    }
    ~NotificationsManagerTest() override {
        SettingsManager::Set(Options::FriendRequest, true);
        SettingsManager::Set(Options::GameRequest, true);
    }

    static Notification Friend(Type type, std::string nick) { return {type, 1, std::move(nick), 0, std::nullopt}; }
    static Notification Invite(std::string nick) {
        Notification::TableInviteParams invite;
        invite.Nick = nick;
        invite.Bet = 200;
        invite.Location = "0/12";
        return {Type::TableInvite, 2, std::move(nick), 0, invite};
    }

    /// Plays on until the queue is empty, and names the toasts in the order in which they came on screen. `later`
    /// runs after a second.
    std::vector<std::string> Shown(const std::function<void()>& later = {}) {
        std::vector<std::string> shown;
        // A weak handle, since a new toast may take the place in memory of the one before.
        Ref<NotificationItem> current;
        for (long frame = 0; frame < 60 * 60 && !manager.Queue().empty(); ++frame) {
            const Ref<NotificationItem>& now = manager.Current();
            if (now && (!current || now.Get() != current.Get())) {
                current = now;
                shown.push_back(manager.Queue().front().Nick);
            }
            if (frame == 60 && later) {
                later();
            }
            Frames();
        }
        EXPECT_TRUE(manager.Queue().empty());
        return shown;
    }

    NotificationsManager& manager = BuildNotifications(screen);
};

} // namespace

TEST_F(NotificationsManagerTest, AnInvitationCutsAFriendsToastShortAndIsShownOnce) {
    manager.AddNotification(Friend(Type::Online, "Alone"));
    EXPECT_THAT(Shown([this] { manager.AddNotification(Invite("Dee")); }), ElementsAre("Alone", "Dee"));
    EXPECT_EQ(manager.notificationContainer->ChildCount(), 0);

    for (const char* nick : {"Ada", "Ben", "Cy"}) {
        manager.AddNotification(Friend(Type::Online, nick));
    }
    EXPECT_THAT(Shown([this] { manager.AddNotification(Invite("Dee")); }), ElementsAre("Ada", "Dee", "Ben", "Cy"));
}

TEST_F(NotificationsManagerTest, InvitationsWaitForTheOneOnScreenAndTheNewestComesFirst) {
    manager.AddNotification(Invite("First"));
    const auto more = [this] {
        manager.AddNotification(Invite("Second"));
        manager.AddNotification(Invite("Third"));
    };
    EXPECT_THAT(Shown(more), ElementsAre("First", "Third", "Second"));
}

TEST_F(NotificationsManagerTest, TheOptionsKeepTheirKindOfToastAway) {
    SettingsManager::Set(Options::GameRequest, false);
    SettingsManager::Set(Options::FriendRequest, false);
    manager.AddNotification(Invite("Host"));
    manager.AddNotification(Friend(Type::FriendRequest, "Asker"));
    manager.AddNotification(Friend(Type::Offline, "Leaver"));
    EXPECT_THAT(Shown(), ElementsAre("Leaver"));
}

TEST_F(NotificationsManagerTest, AFriendsToastWidensToItsTextAndTheCloseButtonEndsIt) {
    manager.AddNotification(Friend(Type::NewMessage, "Zed"));
    manager.AddNotification(Friend(Type::NewFriend, "Yves"));
    Seconds(2);
    NotificationItem& toast = *manager.Current();
    const float text = toast.nickLocale->GetLabel().RenderedWidth();
    EXPECT_GT(text, 0);
    EXPECT_NEAR(toast.baseRectTransform->SizeDelta().x, text + toast.paddingWidth, 1);
    EXPECT_NEAR(toast.maskRectTransform->SizeDelta().x, text + toast.paddingWidth - 180, 1);

    toast.StopSelf();
    EXPECT_EQ(manager.Queue().front().Nick, "Yves");
    manager.StopNotify();
    EXPECT_TRUE(manager.Queue().empty());
    EXPECT_FALSE(manager.Current());
}
