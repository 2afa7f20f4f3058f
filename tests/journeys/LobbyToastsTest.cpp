/*
 * Checks where and when the lobby's toasts and the challenge banner appear. Most tests hand a
 * notification straight to its manager and compare the rectangles on screen, while the test of a
 * waiting invitation has the server send real ones so that a seat stands behind them. Positions
 * are read after a pause or once a button can be pressed, so that nothing is measured while it
 * moves in. The banner test is repeated for two screen sizes.
 */
#include "Corvane/Model/Notification.h"
#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"
#include "Game/Scripts/Lobby/Requests/RequestManager.h"
#include "Platform/UI/Label.h"
#include "support/Journey.h"

namespace {

class LobbyToasts : public Journey {
protected:
    // Goes to the manager directly, so the toast appears without an invitation on the server. It
    // serves the tests of layout, whereas accepting a seat needs HouseInvites.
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
    static void Challenge() { NodeNamed("RequestBanners").Get<RequestManager>()->AddChallengeNotification(); }
    static bool Meet(const Rect& one, const Rect& other) {
        // Rectangles that merely touch share no width or no height and do not count as meeting:
        // spans of 0 to 10 and 10 to 20 have a shared width of 0.
        const Rect shared = one.Intersection(other);
        return shared.Width() > 0 && shared.Height() > 0;
    }
};

// Sets the screen size in the constructor, since it has to be known before SignIn starts the game.
class ChallengeBannerTest : public LobbyToasts, public testing::WithParamInterface<glm::ivec2> {
protected:
    ChallengeBannerTest() { options.size = GetParam(); }
};

TEST_F(LobbyToasts, AToastPlaysOnBeneathADialogAndBesideAChallengeBanner) {
    SignIn();
    Invite();
    WaitForPressPoint("InviteToast/Body/CloseButton");
    Tap("FriendsButton");
    WaitForDialogs({"FriendsManager"});
    // The toast has to be visible and yet impossible to press, which together show that it plays
    // on underneath the dialog.
    ASSERT_TRUE(IsVisible("InviteToast/Body"));
    EXPECT_FALSE(CanTap("InviteToast/Body/CloseButton")) << "The toast is over the dialog";
    Tap("FriendsDialog/Container/Panel/CloseButton");
    WaitForDialogs({});

    Invite();
    WaitForPressPoint("InviteToast/Body/CloseButton");
    // Measured once the close button can be pressed, when the toast is in place.
    const Rect invitation = NodeNamed("InviteToast/Body").WorldRect();
    for (const char* uncovered : {"LevelPanel", "CornerButtons", "OfferPlace"}) {
        EXPECT_FALSE(Meet(invitation, NodeNamed(uncovered).WorldRect())) << "The invitation covers " << uncovered;
    }
    Challenge();
    Step(1);
    ASSERT_TRUE(IsVisible("ChallengeBanner/Banner"));
    // Both rectangles are read anew, because the toast may have moved when the banner came.
    EXPECT_FALSE(Meet(NodeNamed("ChallengeBanner/Banner").WorldRect(), NodeNamed("InviteToast/Body").WorldRect()))
        << "The toast and the banner overlap";
}

TEST_F(LobbyToasts, AnInvitationThatComesWhileADialogIsOpenWaitsForTheLobbyWhileItHoldsTheSeat) {
    SignIn();
    Tap("HowToPlayButton");
    WaitForDialogs({"HowToPlayManager"});
    Server().HouseInvites(PlayerId());
    // Longer than the seat is kept: the invitation has lapsed.
    Step(50);
    Tap("CloseButton");
    WaitForState("IdleState");
    // A lapsed invitation that was merely late would appear within these seconds.
    Step(3);
    EXPECT_FALSE(IsVisible("InviteToast/Body"));

    Tap("HowToPlayButton");
    WaitForDialogs({"HowToPlayManager"});
    const int host = Server().HouseInvites(PlayerId());
    // Five seconds are well within the time the seat is held, so the invitation is still good when
    // the dialog closes and its toast can be accepted.
    Step(5);
    EXPECT_FALSE(IsVisible("InviteToast/Body"));
    Tap("CloseButton");
    WaitForState("IdleState");
    Tap("AcceptButton");
    WaitToSitWith(host);
}

TEST_F(LobbyToasts, AFriendsToastWithALongNameStaysBetweenThePlayersPanelAndTheCornerButtons) {
    SignIn();
    NodeNamed("Notifications")
        .Get<NotificationsManager>()
        ->AddNotification(
            {.Type = Notification::NotificationType::NewMessage, .PlayerId = 5, .Nick = "WWWWWWWWWWWWWWWW"});
    // Lets the toast finish moving in before it is measured.
    Step(1.5);
    ASSERT_TRUE(IsVisible("FriendToast/Body"));
    const Rect toast = NodeNamed("FriendToast/Body").WorldRect();
    EXPECT_FALSE(Meet(toast, NodeNamed("LevelPanel").WorldRect()));
    EXPECT_FALSE(Meet(toast, NodeNamed("CornerButtons").WorldRect()));
    const Label& text = *NodeNamed("FriendToast/Body/Mask/Text").Get<Label>();
    // The whole name has to be in the text, so a fit reached by cutting it short would fail. The
    // width is then held against the mask, with half a unit allowed for rounding.
    EXPECT_THAT(text.String(), testing::HasSubstr("WWWWWWWWWWWWWWWW"));
    EXPECT_LE(text.RenderedWidth(), NodeNamed("FriendToast/Body/Mask").Size().x + 0.5f);
}

TEST_P(ChallengeBannerTest, CoversNothingThatThePlayerReadsOrPresses) {
    SignIn();
    Challenge();
    Step(1);
    ASSERT_TRUE(IsVisible("ChallengeBanner/Banner"));
    const Rect banner = NodeNamed("ChallengeBanner/Banner").WorldRect();
    for (const char* uncovered : {"LevelPanel", "MoneyPanel", "CornerButtons", "Menu", "Rewards", "PlayButtons",
                                  "Rooms/Rail", "LobbyBox0/Name", "LobbyBox0/Stakes"}) {
        EXPECT_FALSE(Meet(banner, NodeNamed(uncovered).WorldRect())) << "The banner covers " << uncovered;
    }
    // The banner must not be covered itself either: its accept button has to take a press.
    EXPECT_TRUE(CanTap("AcceptChallengeButton"));
}

// The sizes differ in shape as well as in width, about 2.16 to 1 and 1.78 to 1. Names such as
// 1688x780 keep to the letters and digits that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Screens, ChallengeBannerTest, testing::Values(glm::ivec2(1688, 780), glm::ivec2(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
