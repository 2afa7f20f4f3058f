/*
 * Runs tweens and sequences on one node by stepping time, and checks positions, the order of
 * callbacks and when an animation is over. MoveX starts a linear move along x, Track samples x
 * every half second, and Tell makes a callback that adds a word to the story. Most tests thus
 * compare a list of positions or words with the timeline they built.
 */
#include "Platform/Tween/Tween.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return node.LocalPosition().x; }
    Tween MoveX(float to, float duration, float delay = 0) {
        return Tween::LocalPositionX(node, to, {duration, Ease::Linear, delay});
    }
    std::function<void()> Tell(std::string word) {
        // The word is copied because the callback runs after this call has returned, but the
        // fixture is held by pointer and has to outlive it.
        return [this, word] { story.push_back(word); };
    }
    /// x after each of some half seconds.
    std::vector<float> Track(int samples) {
        std::vector<float> track;
        for (int i = 0; i < samples; ++i) {
            Seconds(0.5);
            track.push_back(X());
        }
        return track;
    }
    // Pointwise also requires equal lengths, and the tolerance takes up the rounding of stepped
    // time.
    static auto Follows(std::vector<float> track) { return Pointwise(FloatNear(1e-3f), track); }

    // The base class is constructed before the members, so Root() can be called here.
    Node& node = Root().AddChild("Node");
    std::vector<std::string> story;
};

// The parameters are taken by value so that the coroutine keeps them after the caller's
// temporaries are gone. A cancelled wait leaves the coroutine before it tells anything.
Task<> TellAfter(Animation animation, CancellationToken token, std::function<void()> tell) {
    co_await animation.Until(token);
    tell();
}

} // namespace

TEST_F(TweenTest, EasesRunFromZeroToOneAndACurveEndsOnItsLastKey) {
    // The loop runs up to InOutBounce, so an ease added after that one would need a new bound.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        const Easing easing(static_cast<Ease>(ease));
        EXPECT_NEAR(easing.Evaluate(0.0001f), 0, 0.02f) << ease;
        EXPECT_NEAR(easing.Evaluate(0.9999f), 1, 0.02f) << ease;
    }
    // The default ease slows towards its end: 1 - 0.5 * 0.5 = 0.75 at half time. OutBack
    // overshoots its target before it settles.
    EXPECT_FLOAT_EQ(Easing().Evaluate(0.5f), 0.75f);
    EXPECT_GT(Easing(Ease::OutBack).Evaluate(0.6f), 1);

    // The curve gives the share of the way, so x is 10 * 1 at half time and ends at 10 * 0.2 = 2,
    // not at the target.
    Tween::LocalPositionX(node, 10, {1, Curve{{0, 0}, {0.5f, 1}, {1, 0.2f}}});
    EXPECT_THAT(Track(2), Follows({10, 2}));
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEndsAndAxesCompose) {
    MoveX(10, 1, 1);
    Tween::LocalPositionY(node, 4, {1, Ease::Linear, 1}).From(2);
    Seconds(0.5);
    // During the delay not even the value given to From is applied.
    EXPECT_EQ(node.LocalPosition(), Vec3(0));

    // Moved during the delay, x starts from 6 and is at 8 halfway to 10, while y goes from 2 to 4
    // and is at 3.
    node.SetLocalPosition({6, 0, 0});
    Seconds(1);
    EXPECT_NEAR(X(), 8, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().y, 3, 1e-3f);
}

TEST_F(TweenTest, AValueEndsExactlyOnALargeBalance) {
    double shown = 0;
    Tween::Value(node, 1, 123'456'789'013, {0.3f}, [&](double value) { shown = value; });
    Seconds(0.3);
    // A float has 24 bits of precision and could not hold this number exactly.
    EXPECT_EQ(shown, 123'456'789'013);
}

TEST_F(TweenTest, ATweenRewindsWithItsHoldsAndASequenceMirrorsItsTimeline) {
    // Each lap moves for one second and then holds for one. The second lap moves back at once and
    // holds at 0.
    const Tween pulse = Tween::LocalPositionX(node, 2, {1, Ease::Linear, 0, 1, 2, CycleMode::Rewind});
    EXPECT_THAT(Track(8), Follows({1, 2, 2, 2, 1, 0, 0, 0}));
    EXPECT_FALSE(pulse.IsAlive());

    // The sequence mirrors its whole timeline instead: on the way back the delay comes first and
    // the move after it. The callback runs only on the way forward.
    Sequence::Create(node, 2, CycleMode::Rewind).ChainCallback(Tell("in")).Chain(MoveX(2, 1)).ChainDelay(1);
    EXPECT_THAT(Track(8), Follows({1, 2, 2, 2, 2, 2, 1, 0}));
    EXPECT_THAT(story, ElementsAre("in"));
}

TEST_F(TweenTest, AnEndlessSequenceStartsOverWithItsCallbacks) {
    Sequence::Create(node, Endless).ChainCallback(Tell("lap")).Chain(MoveX(3, 1.5f));
    // Laps begin at 0, 1.5 and 3 seconds, each with x starting from 0 again and one call of the
    // callback.
    EXPECT_THAT(Track(7), Follows({1, 2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(story.size(), 3u);
}

TEST_F(TweenTest, ATweensCallbacksRunInOrderInEveryLapOfASequence) {
    // A second OnComplete adds a callback and doesn't replace the first.
    Sequence::Create(node, Endless).Chain(MoveX(1, 1).OnComplete(Tell("one")).OnComplete(Tell("two")));
    Seconds(1.25);
    EXPECT_THAT(story, ElementsAre("one", "two"));
    Seconds(2);
    EXPECT_THAT(story, ElementsAre("one", "two", "one", "two", "one", "two"));
}

TEST_F(TweenTest, NestedTimeScalesCountInTheParent) {
    // Two seconds at double speed take up one second in the parent, and the callback starts
    // together with this sequence, at second 1.
    const Sequence inner = Sequence::Create(node).Chain(MoveX(4, 2)).SetTimeScale(2);
    const Sequence outer = Sequence::Create(node).ChainDelay(1).Chain(inner).GroupCallback(Tell("beside"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2);
    // The empty sequence adds nothing and the move adds one second, so three seconds at half speed
    // last six.
    outer.Chain(Sequence::Create(node)).Chain(MoveX(0, 1)).SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(outer.Duration(), 6);

    // After 1.5 real seconds the outer timeline is at 0.75, short of the callback at 1.
    Seconds(1.5);
    EXPECT_THAT(story, IsEmpty());
    EXPECT_THAT(Track(9), Follows({0, 1, 2, 3, 4, 3, 2, 1, 0}));
    EXPECT_THAT(story, ElementsAre("beside"));
    EXPECT_FALSE(outer.IsAlive());
}

TEST_F(TweenTest, CompletingAndSkippingKeepTheOrderOfTime) {
    Sequence show = Sequence::Create(node);
    // Callbacks run by time and not by the order in which they were added. The move to 9 ends
    // last, at second 4, so it decides the final x although the move to 5 is added after it.
    show.Group(Sequence::Create(node).InsertCallback(3, Tell("third")).InsertCallback(1, Tell("first")))
        .Group(MoveX(9, 1, 3))
        .Group(MoveX(5, 1))
        .InsertCallback(2, Tell("second"))
        .OnComplete([&] { story.push_back(show.IsAlive() ? "alive" : "over"); });

    // Half of four seconds is second 2, which includes the callback placed exactly there.
    show.SetProgress(0.5f);
    EXPECT_THAT(story, ElementsAre("first", "second"));
    // By the time OnComplete runs, the sequence is no longer alive.
    show.Complete();
    EXPECT_THAT(story, ElementsAre("first", "second", "third", "over"));
    EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, AwaitersResumeLaterAndACancellationMeanwhileWins) {
    CancellationSource source;
    const Sequence completed = Sequence::Create(node).ChainDelay(5);
    const Sequence stopped = Sequence::Create(node).ChainDelay(5).ChainCallback(Tell("never"));
    TellAfter(completed, source.Token(), Tell("cancelled")).Forget();
    TellAfter(completed, {}, Tell("completed")).Forget();
    TellAfter(stopped, {}, Tell("stopped")).Forget();
    TellAfter(Sequence::Create(node), {}, Tell("empty")).Forget();

    // Awaiters are not resumed inside these calls, so the cancellation still wins over a
    // completion that came before it. Stopping resumes an awaiter too, but skips the callbacks not
    // yet reached.
    completed.Complete();
    stopped.Stop();
    source.Cancel();
    EXPECT_THAT(story, IsEmpty());
    Frames(2);
    EXPECT_THAT(story, ElementsAre("completed", "stopped", "empty"));
}

TEST_F(TweenTest, StoppingByTargetSparesWhatASequenceHasNotReached) {
    Sequence::Create(nullptr).Chain(MoveX(2, 1)).Chain(MoveX(5, 1));
    Seconds(0.5);
    // The first move stops at x = 1 but keeps its second on the timeline. The next one reads its
    // start there and goes from 1 to 5.
    Tween::StopAll(node);
    EXPECT_THAT(Track(3), Follows({1, 3, 5}));
}

TEST_F(TweenTest, CompletingAllSurvivesEndlessLoopsAndItsOwnCallbacks) {
    Tween late;
    // An endless tween in an endless sequence has no last lap, so completing must not wait for
    // one.
    const Sequence loop =
        Sequence::Create(node, Endless).Chain(Tween::Scale(node, 2, {.duration = 1, .cycles = Endless}));
    Sequence::Create(node)
        .ChainDelay(1)
        .ChainCallback([] { Tween::CompleteAll(); })
        .ChainDelay(1)
        .OnComplete([&] { late = MoveX(1, 1); })
        .OnComplete(Tell("once"));
    Frames();

    Tween::CompleteAll();
    EXPECT_FALSE(loop.IsAlive());
    // A tween started by a completion callback is not completed along with the rest.
    EXPECT_TRUE(late.IsAlive());
    EXPECT_THAT(story, ElementsAre("once"));
}

TEST_F(TweenTest, TweensRunOnInactiveNodesAndDieWithDestroyedOnes) {
    node.SetActive(false);
    const Tween tween = MoveX(2, 1).OnComplete(Tell("tween"));
    Sequence::Create(node).ChainDelay(1).ChainCallback(Tell("sequence"));
    EXPECT_THAT(Track(1), Follows({1}));

    // Destroying the target ends its animations without running their callbacks or logging an
    // error.
    node.Destroy();
    Seconds(1);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THAT(story, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(TweenTest, OverlappingPunchesEndWhereTheFirstBegan) {
    const ShakeSettings punch{.strength = Vec3(0.5f), .duration = 0.5f, .frequency = 4};
    Tween::PunchScale(node, punch);
    Seconds(0.2);
    EXPECT_GT(node.LocalScale().x, 1.1f);
    // The second punch begins while the scale is already displaced. Taking that as its resting
    // scale would leave the node enlarged for good.
    Tween::PunchScale(node, punch);
    Seconds(1);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}
