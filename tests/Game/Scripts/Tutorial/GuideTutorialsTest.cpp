/*
 * Plays the guide tutorials frame by frame and checks what shows: poses, blinking eyes, the
 * countdown and the play-now copy. GuideTutorialsTest supplies the parts and counts blinks;
 * FirstTutorialTest adds one tutorial that is wired up before its tests begin. The tests open a
 * tutorial, let frames pass, call its click handlers directly and close it. The played flags in Me
 * are static, so a test that checks one first sets it to false.
 */
#include <gtest/gtest.h>

#include "Corvane/Model/Me.h"
#include "Game/Scripts/Tutorial/DailyBonusTutorial/DailyBonusTutorial.h"
#include "Game/Scripts/Tutorial/MissionsTutorial/MissionsTutorial.h"
#include "Game/Scripts/Tutorial/Tutorial.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "support/InterfaceTest.h"

namespace {

class GuideTutorialsTest : public InterfaceTest {
protected:
    // Parts begin hidden, so a later check that one shows proves that it was switched on, unless
    // the fixture has shown it itself.
    Node& Part(std::string name) {
        Node& node = screen.AddChild(std::move(name));
        node.SetActive(false);
        return node;
    }

    /// Counts the frames in which the closed eyes show, over that many seconds.
    static int Blinks(const Ref<Node>& eyes, double seconds) {
        int shown = 0;
        // Takes one sample after each frame, at 60 frames to the second: 10 seconds give 600
        // samples, and eyes shown in 12 of them return 12.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            Frames();
            shown += eyes->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Inside this template the name Tutorial is the parameter and hides the class of that name.
    // Parts that only one guide has are left to its test.
    template <class Tutorial>
    Tutorial& Build() {
        auto& tutorial = screen.AddChild("Tutorial").Add<Tutorial>();
        tutorial.container = Part("Container");
        tutorial.eyesLaugh = Part("Eyes");
        tutorial.girlFadeTransform = screen.AddChild("Guide").Add<CanvasGroup>();
        return tutorial;
    }
};

} // namespace

TEST_F(GuideTutorialsTest, TheBonusGuideBlinksWhileOpenInEitherPoseAndStopsWhenClosed) {
    auto& tutorial = Build<DailyBonusTutorial>();
    tutorial.handOnHip = Part("Hip");
    tutorial.handOK = Part("Ok");
    tutorial.speechDialog1 = Part("Speech1");
    tutorial.speechDialog2 = Part("Speech2");
    tutorial.dailyBonusButton = Part("Bonus");
    tutorial.closeButton = Part("Close");
    Me::SetPlayedDailyBonusTutorial(false);

    tutorial.TestOpen();
    EXPECT_TRUE(tutorial.handOnHip->ActiveSelf());
    EXPECT_TRUE(tutorial.dailyBonusButton->ActiveSelf());
    EXPECT_GT(Blinks(tutorial.eyesLaugh, 10), 0);

    tutorial.OnClickDailyBonusButton();
    tutorial.OnOpenWithDailyBonusOnClose();
    EXPECT_TRUE(tutorial.handOK->ActiveSelf());
    EXPECT_TRUE(tutorial.speechDialog2->ActiveSelf());
    EXPECT_TRUE(tutorial.closeButton->ActiveSelf());
    EXPECT_FALSE(tutorial.dailyBonusButton->ActiveSelf());
    EXPECT_GT(Blinks(tutorial.eyesLaugh, 10), 0);

    tutorial.TestClose();
    // Hidden by hand, because closing may come while the eyes show. After that, a single frame
    // with them visible means that the blink loop still runs.
    tutorial.eyesLaugh->SetActive(false);
    EXPECT_EQ(Blinks(tutorial.eyesLaugh, 10), 0);
    EXPECT_TRUE(Me::PlayedDailyBonusTutorial());
}

TEST_F(GuideTutorialsTest, TheMissionsGuideCountsAsSeenOnOpeningAndStopsBlinkingWhenClosed) {
    auto& tutorial = Build<MissionsTutorial>();
    Me::SetPlayedMissionsTutorial(false);
    tutorial.TestOpen();
    EXPECT_TRUE(Me::PlayedMissionsTutorial());
    EXPECT_GT(Blinks(tutorial.eyesLaugh, 10), 0);
    tutorial.TestClose();
    tutorial.eyesLaugh->SetActive(false);
    EXPECT_EQ(Blinks(tutorial.eyesLaugh, 10), 0);
}

class FirstTutorialTest : public GuideTutorialsTest {
protected:
    FirstTutorialTest() {
        tutorial.container = Part("Container");
        tutorial.girlParts = screen.AddChild("Guide").Add<CanvasGroup>();
        for (Ref<Node>* part : {&tutorial.eyesSmile, &tutorial.eyesLaugh, &tutorial.headLaugh, &tutorial.hipHand,
                                &tutorial.secondMessagePopUp}) {
            *part = Part("Part");
        }
        for (Ref<Node>* part : {&tutorial.headSmile, &tutorial.waveHand, &tutorial.firstMessagePopUp}) {
            *part = Part("Part");
            (*part)->SetActive(true);
        }
        tutorial.helloButton = Part("Hello");
        tutorial.countDownText = screen.AddChild("CountDown").Add<Label>();
        tutorial.playNowButtonHighlighter = screen.AddChild("Glow").Add<Image>();
        tutorial.playNowButton = [](Node& parent) -> Node& {
            Node& node = parent.AddChild("PlayNow");
            node.Add<Button>();
            return node;
        };
    }

    /// The digits that the countdown shows, each with the frames that it shows for.
    std::vector<std::pair<std::string, int>> CountDown(double seconds) {
        std::vector<std::pair<std::string, int>> shown;
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
            Frames();
            const std::string& digit = tutorial.countDownText->String();
            // A new entry begins only when the text changes, so frames reading 5, 5, 4 become {5,
            // 2}, {4, 1}. The check for empty comes first, since back() on an empty vector is
            // undefined.
            if (shown.empty() || shown.back().first != digit) {
                shown.emplace_back(digit, 0);
            }
            ++shown.back().second;
        }
        return shown;
    }

    // Initialised after the base class, which provides screen, and before the constructor body,
    // which fills in the fields.
    Tutorial& tutorial = screen.AddChild("Tutorial").Add<Tutorial>();
};

TEST_F(FirstTutorialTest, CountsDownFromFiveAndThenOffersPlayNow) {
    tutorial.TestOpen();
    Seconds(0.75);
    // By the durations checked below, 0 appears about 0.45 + 4 * 0.91 = 4.09 seconds into this
    // window, so 5.2 seconds take in all six digits.
    const auto shown = CountDown(5.2);
    // Fatal on failure, because the checks below index shown up to 5.
    ASSERT_GE(shown.size(), 6u);
    const std::vector<std::string> digits{"5", "4", "3", "2", "1", "0"};
    for (size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(shown[i].first, digits[i]);
    }
    EXPECT_NEAR(shown[0].second, 27, 3) << "five shows for about 0.45 s";
    EXPECT_NEAR(shown[2].second, 55, 2) << "the others for about 0.91 s";
    EXPECT_TRUE(tutorial.secondMessagePopUp->ActiveSelf());
    EXPECT_FALSE(tutorial.helloButton->ActiveSelf());
    EXPECT_TRUE(tutorial.PlayNowCopy()->ActiveSelf());
    EXPECT_TRUE(tutorial.headLaugh->ActiveSelf());
    EXPECT_FALSE(tutorial.waveHand->ActiveSelf());
}

TEST_F(FirstTutorialTest, TheHelloButtonSkipsTheCountdownWhoseEndNeverComesAndClosingStopsTheLoops) {
    tutorial.TestOpen();
    Seconds(2);
    tutorial.OnClickHelloButton();
    EXPECT_TRUE(tutorial.secondMessagePopUp->ActiveSelf());
    const std::string frozen = tutorial.countDownText->String();
    // Hidden by hand, so that a countdown still running would give itself away by showing the
    // popup again. The 6 seconds outlast what is left of it.
    tutorial.secondMessagePopUp->SetActive(false);
    Seconds(6);
    EXPECT_EQ(tutorial.countDownText->String(), frozen);
    EXPECT_FALSE(tutorial.secondMessagePopUp->ActiveSelf()) << "the countdown's end ran after all";

    tutorial.TestClose();
    tutorial.eyesSmile->SetActive(false);
    EXPECT_EQ(Blinks(tutorial.eyesSmile, 10), 0);
    EXPECT_FALSE(tutorial.playNowButtonHighlighter->GetNode().ActiveSelf());
}

TEST_F(FirstTutorialTest, ThePlayNowCopyMarksTheTutorialPlayed) {
    Me::SetPlayedTutorial(false);
    tutorial.TestOpen();
    tutorial.OnClickHelloButton();
    tutorial.PlayNowCopy()->Get<Button>()->onClick();
    EXPECT_TRUE(Me::PlayedTutorial());
}

TEST_F(FirstTutorialTest, ThePlayNowCopyCoversTheLobbysOwnButtonWhereverTheLayoutMovesIt) {
    Node& row = Box(screen, {900, 140}, {120, -300});
    // The copy and the button hang under different parents, so their corners are compared in world
    // space. The row makes the button 390 * 0.8 = 312 wide in the screen's units, and later 390 *
    // 1.2 = 468, which a copy of fixed size would miss.
    row.SetLocalScale(0.8f);
    Node& original = Box(row, {390, 136}, {-200, 10});
    tutorial.playNowButtonOriginal = original;
    tutorial.container->Stretch();
    const auto expectCovered = [&] {
        const Rect copy = tutorial.PlayNowCopy()->WorldRect();
        const Rect under = original.WorldRect();
        EXPECT_NEAR(copy.min.x, under.min.x, 0.01f);
        EXPECT_NEAR(copy.min.y, under.min.y, 0.01f);
        EXPECT_NEAR(copy.max.x, under.max.x, 0.01f);
        EXPECT_NEAR(copy.max.y, under.max.y, 0.01f);
    };
    tutorial.TestOpen();
    expectCovered();

    tutorial.OnClickHelloButton();
    // A resized window lays the lobby out anew.
    row.SetLocalScale(1.2f);
    original.SetAnchoredPosition({150, -20});
    // The copy gets a frame to follow the new layout; after opening, the test grants it none.
    Frames();
    expectCovered();
}

TEST_F(FirstTutorialTest, OpeningAgainMakesANewCopyAndKeepsTheGlow) {
    tutorial.TestOpen();
    tutorial.OnClickHelloButton();
    const Ref<Node> first = tutorial.PlayNowCopy();
    tutorial.TestClose();
    tutorial.TestOpen();
    tutorial.OnClickHelloButton();
    Frames();
    EXPECT_TRUE(first.IsDestroyed());
    // The glow must outlive the copy it sat on and end up under the new one. The check is fatal
    // because the next line goes through the glow.
    ASSERT_TRUE(tutorial.playNowButtonHighlighter);
    EXPECT_EQ(tutorial.playNowButtonHighlighter->GetNode().Parent(), tutorial.PlayNowCopy().Get());
}
