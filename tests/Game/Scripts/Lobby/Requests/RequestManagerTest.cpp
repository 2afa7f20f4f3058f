#include "Game/Scripts/Lobby/Requests/RequestManager.h"

#include "Game/Scenes/Social/RequestBanners.h"
#include "Game/Scripts/Lobby/Requests/RequestHandler.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "support/InterfaceTest.h"

namespace {

/// The queue with the lobby's own two banners.
class RequestManagerTest : public InterfaceTest {
protected:
    static Request Friend(std::string nick) { return Request{.Nick = std::move(nick), .Online = true}; }
    static Request Challenge(std::string location = "1/101") { return Request{.Nick = "Marlow", .Location = location}; }

    bool ShowsChallenge() const { return manager.challengeRequestHandler->container->ActiveSelf(); }
    bool ShowsFriend() const { return manager.friendRequestHandler->container->ActiveSelf(); }
    std::string FriendText() const {
        return manager.friendRequestHandler->frindRequestText->GetNode().Get<Label>()->String();
    }
    std::string ChallengerNick() const { return manager.challengeRequestHandler->nick->String(); }

    RequestManager& manager = BuildRequestBanners(screen);
};

TEST_F(RequestManagerTest, FriendNoticesFollowEachOtherForFourSecondsEach) {
    manager.AddRequestToQueue(Friend("Isolde"));
    manager.AddRequestToQueue(Request{.Nick = "Tobin", .Relation = Relation::RequestSent});
    Seconds(2);
    EXPECT_EQ(FriendText(), "friend notification type: Online!");
    Seconds(2.5);
    EXPECT_EQ(FriendText(), "friend notification type: FriendRequest!");
    EXPECT_TRUE(ShowsFriend());
    Seconds(4);
    EXPECT_FALSE(ShowsFriend());
    EXPECT_FALSE(ShowsChallenge());
}

TEST_F(RequestManagerTest, AChallengeCutsInOnlyBeforeAWaitingNotice) {
    struct Case {
        const char* name;
        bool anotherWaits;
        /// Whether the friend notice on screen is cut short.
        bool cut;
    };
    for (const Case& test : {Case{"before a waiting notice", true, true}, Case{"with nothing waiting", false, false}}) {
        SCOPED_TRACE(test.name);
        manager.AddRequestToQueue(Friend("Isolde"));
        if (test.anotherWaits) {
            manager.AddRequestToQueue(Friend("Tobin"));
        }
        Seconds(1);
        manager.AddRequestToQueue(Challenge());
        Frames(2);
        EXPECT_EQ(ShowsChallenge(), test.cut);
        EXPECT_EQ(ShowsFriend(), !test.cut);

        Seconds(3.5);
        EXPECT_TRUE(ShowsChallenge());
        EXPECT_EQ(ChallengerNick(), "Marlow");
        Seconds(test.cut ? 2 : 4);
        EXPECT_EQ(ShowsFriend(), test.anotherWaits);
        manager.CloseDisplayingRequestQueue();
    }
}

TEST_F(RequestManagerTest, ALobbyBeyondThePicturesShowsTheNearestOne) {
    const RequestHandler& banner = *manager.challengeRequestHandler;
    for (const auto& [location, picture] :
         {std::pair{"99/3", banner.lobbySpites.back()}, std::pair{"-4/3", banner.lobbySpites.front()},
          std::pair{"x/3", banner.lobbySpites.front()}}) {
        manager.AddRequestToQueue(Challenge(location));
        Frames(2);
        EXPECT_EQ(banner.lobbyImg->sprite, picture) << location;
        manager.CloseDisplayingRequestQueue();
    }
}

TEST_F(RequestManagerTest, ClosingTheQueueHidesTheBannerAndForgetsTheRest) {
    manager.AddRequestToQueue(Friend("Isolde"));
    manager.AddRequestToQueue(Friend("Tobin"));
    Seconds(1);
    manager.CloseDisplayingRequestQueue();
    Frames(2);
    EXPECT_FALSE(ShowsFriend());
    EXPECT_TRUE(log.Has("Request canceled."));
    Seconds(6);
    EXPECT_FALSE(ShowsFriend());

    // The queue works again afterwards.
    manager.AddRequestToQueue(Friend("Freya"));
    Seconds(1);
    EXPECT_TRUE(ShowsFriend());
}

} // namespace
