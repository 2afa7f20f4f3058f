#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Lobby/AdBonus/AdBonusButton.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusManager.h"
#include "Platform/Services/StandIns/AdStandIns.h"
#include "Platform/Services/StandIns/StandIns.h"
#include "support/Journey.h"

namespace {

class LobbyRewardsTest : public Journey {
protected:
    // The waits in the video tests follow from the interval of one minute: 61 seconds is just past
    // it and two minutes well past it. A change to MaxCount has to be matched by Offered below.
    LobbyRewardsTest() {
        settings = R"({"remote": {"lobby_flow_order": "",
                                  "ads_config": {"Lobby": {"MaxCount": 2, "IntervalInMinutes": 1}}}})";
    }

    static Conduct& Ads() { return StandIns::Get().ads.conduct; }

    /// The dialogs are gone, the lobby is idle, and its balance has counted up to the server's.
    void ExpectPaidUpTo(int64_t balance) {
        // The server's money is compared once and not polled, so the dialogs and the idle state
        // have to come first. The label is polled because it counts up gradually.
        WaitForDialogs({});
        WaitForState("IdleState");
        EXPECT_EQ(Server().Money(PlayerId()), balance);
        WaitUntil("the balance counts up to the server's",
                  [&] { return Me::Player.OldMoney == balance && TextOf("MoneyPanel/Money") == ChipsText(balance); });
    }

    static std::string ChipsText(int64_t chips) { return Text("Common.chips").With(chips).Format(); }

    /// Plays the video to its end, the first time after the consent form.
    void WatchVideo() {
        // The form may need a moment to appear, so a failed first look is followed by half a
        // second and a second look. If it is still absent, consent counts as given and the video
        // as running.
        if (CanTap("ConsentBasicButton") || (Step(0.5), CanTap("ConsentBasicButton"))) {
            Tap("ConsentBasicButton");
        }
        WaitForText("Reward earned!", 2 * AdStandIn::VideoSeconds);
        Tap("VideoCollectButton");
    }

    // Gives 0 both when there is no time bonus and when it has nothing current, so a caller that
    // needs a real sum has to check for more than 0.
    static int64_t DueTimeBonus() {
        const auto bonus = Bonus::Find("time");
        return bonus && bonus->Current() ? bonus->Current()->Money : 0;
    }
};

} // namespace

TEST_F(LobbyRewardsTest, TheTimeBonusPaysOnceBoostedAndOncePlainButNothingForAVideoThatIsSkippedOrFails) {
    SignIn();
    int64_t balance = Server().Money(PlayerId());
    OpenDueTimeBonus();

    Tap("VideoButton");
    Tap("ConsentBasicButton");
    Step(1);
    Tap("VideoCloseButton");
    // The conduct has to be in place before the tap that starts the video, and it goes back to
    // Normal after three seconds so that the next video can load.
    Ads() = Conduct::Fail;
    Tap("VideoButton");
    Step(3);
    Ads() = Conduct::Normal;
    // Until the next video has loaded, after the failure's pause.
    Step(65);
    EXPECT_EQ(Server().Money(PlayerId()), balance) << "a skipped or failed video pays nothing";
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"DailyBonusManager"});

    const int64_t due = DueTimeBonus();
    ASSERT_GT(due, 0);
    // The cast drops any fraction, so the expected sum is in whole chips. It is worked out before
    // the video starts, while the bonus is still unclaimed.
    const int64_t boosted = static_cast<int64_t>(Claims::Boosted(due, Bonus::Find("time")->adBonusMultiplier));
    EXPECT_GT(boosted, due);
    Tap("VideoButton");
    WatchVideo();
    // The argument also raises balance, so the plain claim that follows is measured from the
    // boosted total.
    ExpectPaidUpTo(balance += boosted);

    OpenDueTimeBonus();
    const int64_t plain = DueTimeBonus();
    Tap("ClaimButton");
    ExpectPaidUpTo(balance += plain);
    // Leaves time for a second payment to arrive, which a check straight after the first would
    // miss.
    Step(2);
    EXPECT_EQ(Server().Money(PlayerId()), balance) << "paid once";
}

TEST_F(LobbyRewardsTest, TheVideoBonusPaysUpToItsLimitAndAClaimWithNoAnswerEndsUnpaid) {
    SignIn();
    int64_t balance = Server().Money(PlayerId());
    const auto reward = [] { return Bonus::Find("lobbyad")->items.front().Money; };

    // The remote limit is compared with the videos shown before each new one, so it lets one more through.
    constexpr int Offered = 3;
    for (int shown = 0; shown < Offered; ++shown) {
        WaitUntil(
            "the video bonus is ready", [] { return Scenes::Find<AdBonusButton>()->ready->ActiveInHierarchy(); },
            2 * 60);
        // Read before the tap and again in each round, so the check holds even if the sum changes
        // between videos.
        const int64_t paid = reward();
        Tap("AdBonusButton");
        WatchVideo();
        ExpectPaidUpTo(balance += paid);
    }
    // Two minutes is twice the interval, so a button that is still hidden cannot be put down to
    // the wait between videos.
    Step(2 * 60);
    EXPECT_FALSE(IsVisible("AdBonusButton")) << "the limit is reached";

    OpenDueTimeBonus();
    // The server falls silent before the tap, so the claim itself goes unanswered. After six
    // seconds the dialog has to be open still, with its loader gone and the player's money as it
    // was.
    Server().SetSilent(true);
    Tap("ClaimButton");
    Step(6);
    Server().SetSilent(false);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"DailyBonusManager"});
    EXPECT_FALSE(Scenes::Find<DailyBonusManager>()->loader->ActiveInHierarchy());
    EXPECT_EQ(Me::Player.Money, balance);
}

TEST_F(LobbyRewardsTest, TheVideosWaitOutlastsARestart) {
    InEarlierRun([this] {
        SignIn();
        const int64_t balance = Server().Money(PlayerId()) + Bonus::Find("lobbyad")->items.front().Money;
        Tap("AdBonusButton");
        WatchVideo();
        ExpectPaidUpTo(balance);
    });
    SignIn();
    const AdBonusButton& button = *Scenes::Find<AdBonusButton>();
    EXPECT_FALSE(button.ready->ActiveInHierarchy()) << "offered again before its minute is over";
    // The button stays on screen while its ready part is hidden. That tells a running wait from a
    // reached limit, which hides the whole button.
    EXPECT_TRUE(IsVisible("AdBonusButton"));
    WaitUntil("the video is ready after its minute", [&] { return button.ready->ActiveInHierarchy(); }, 61);
}

TEST_F(LobbyRewardsTest, ALevelGainedAtATablePaysItsRewardOnceBackInTheLobby) {
    SignIn();
    const int64_t balance = Server().Money(PlayerId());
    GainLevelAtATable(3);
    WaitForPressPoint("ClaimButton");
    Tap("ClaimButton");
    WaitForDialogs({});
    // The size of the reward is not known beforehand, so it is taken from the rise in the server's
    // balance and then used to check what the lobby shows.
    const int64_t paid = Server().Money(PlayerId()) - balance;
    EXPECT_GT(paid, 0);
    ExpectPaidUpTo(balance + paid);

    // A second trip to a table and back gives the level's dialog a chance to open again, and its
    // reward a chance to be paid again.
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    Tap("LeaveButton");
    WaitForScene("LobbyScene");
    WaitForState("IdleState");
    EXPECT_TRUE(Dialogs().empty()) << "the level is shown once";
    EXPECT_EQ(Server().Money(PlayerId()), balance + paid);
}
