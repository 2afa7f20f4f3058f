#include "Corvane/Model/Notification.h"
#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"
#include "Game/Scripts/Lobby/Requests/RequestManager.h"
#include "support/Journey.h"

namespace {

class LobbyToasts : public Journey {
protected:
    static void Invite() {
        Notification::TableInviteParams table;
        table.Nick = "Isolde";
        table.PlayerId = 6;
        table.Bet = 400;
        table.Score = 100;
        table.Location = "0/101";
        NodeNamed("Notifications")
            .Get<NotificationsManager>()
            ->AddNotification({.Type = Notification::NotificationType::TableInvite,
                               .PlayerId = table.PlayerId,
                               .Nick = table.Nick,
                               .TableInvite = table});
    }
};

TEST_F(LobbyToasts, AToastPlaysOnBeneathADialogAndComesDownBelowAChallengeBanner) {
    SignIn();
    Invite();
    WaitForPressPoint("InviteToast/Body/CloseButton");
    Tap("FriendsButton");
    WaitForDialogs({"FriendsManager"});
    ASSERT_TRUE(IsVisible("InviteToast/Body"));
    EXPECT_FALSE(CanTap("InviteToast/Body/CloseButton")) << "The toast is over the dialog";
    Tap("FriendsDialog/Container/Panel/CloseButton");
    WaitForDialogs({});

    Invite();
    WaitForPressPoint("InviteToast/Body/CloseButton");
    NodeNamed("RequestBanners").Get<RequestManager>()->AddChallengeNotification();
    Step(1);
    ASSERT_TRUE(IsVisible("ChallengeBanner/Banner"));
    const Rect shared =
        NodeNamed("ChallengeBanner/Banner").WorldRect().Intersection(NodeNamed("InviteToast/Body").WorldRect());
    EXPECT_TRUE(shared.Width() <= 0 || shared.Height() <= 0) << "The toast and the banner overlap";
}

} // namespace
