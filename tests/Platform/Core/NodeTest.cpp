/*
 * Drives nodes and components through main-loop frames and compares what happened with an exact
 * list of strings. A Witness writes its hooks into the fixture's story, and tasks, tweens and
 * handlers write to the same list, so one comparison pins the order between them. Poses, angles
 * and rectangles are checked directly against worked numbers.
 */
#include <gmock/gmock.h>

#include "Platform/Core/Task.h"
#include "Platform/Tween/Tween.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Story = std::vector<std::string>;

/// Tells of its hooks.
class Witness : public Component {
public:
    Witness(Story& story, std::string name) : _story(story), _name(std::move(name)) {}

    std::function<void()> inFrame;
    std::string wired;

private:
    void Tell(const std::string& what) { _story.push_back(_name + " " + what); }
    void OnCreate() override { Tell("create" + wired); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFrame() override {
        Tell("frame");
        if (inFrame) {
            inFrame();
        }
    }
    void OnLateFrame() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    Story& _story;
    std::string _name;
};

Task<> TellWaits(Story* story) {
    co_await NextFrame();
    story->push_back("task");
    co_await EndOfFrame();
    story->push_back("end of frame");
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

class NodeTest : public EngineTest {
protected:
    // Runs before the story is destroyed, so hooks called during the shutdown still have it to
    // write to.
    ~NodeTest() override { MainLoop::Shutdown(); }
    Story story;
};

} // namespace

TEST_F(NodeTest, AFrameRunsItsPhasesInOrder) {
    auto& first = Spawn<Witness>(story, "first");
    auto& second = Spawn<Witness>(story, "second");
    second.GetNode().SetActive(false);
    // Second is enabled at once but started only after the late phase, without a frame of its own.
    // First is destroyed at the end, so it still gets its late hook.
    first.inFrame = [&] {
        second.GetNode().SetActive(true);
        first.GetNode().Destroy();
    };
    TellWaits(&story).Forget();
    Tween::Delay(nullptr, 0, [&] { story.push_back("tween"); });
    MainLoop::Post([&] { story.push_back("posted"); });
    // Second's node is inactive when this handler runs, which does not silence it.
    MainLoop::On(MainLoop::Phase::Input).Add(second, [&] { story.push_back("input"); });
    MainLoop::On(MainLoop::Phase::Layout).Add(second, [&] { story.push_back("layout"); });
    story.clear();

    Frames();

    EXPECT_THAT(story,
                ElementsAre("posted", "input", "first start", "first frame", "second enable", "task", "tween",
                            "first late", "second start", "end of frame", "first disable", "first destroy", "layout"));
}

TEST_F(NodeTest, ASceneLoadDestroysTheOldSceneFirstAndCreatesWiredComponents) {
    Scenes::Register("Next", [&](Node& root) {
        // The value is set after Add has returned, yet OnCreate sees it, so creation must not
        // happen inside Add.
        root.AddChild("A").Add<Witness>(story, "a").wired = " wired";
        root.AddChild("B").Add<Witness>(story, "b");
    });
    const Ref<Witness> old = Spawn<Witness>(story, "old");
    const Ref<Node> kept = Root().AddChild("Kept").AddChild("Child");
    Scenes::KeepAcrossLoads(*kept->Parent());
    Frames();
    story.clear();

    Scenes::Load("Next");
    // The load takes effect after this frame's hooks, so the old component still gets its frame
    // and late calls.
    Frames();

    EXPECT_THAT(story, ElementsAre("old frame", "old late", "old disable", "old destroy", "a create wired", "b create",
                                   "a enable", "b enable"));
    EXPECT_TRUE(old.IsSet() && old.IsDestroyed());
    EXPECT_THROW((void)old->GetNode(), std::logic_error);
    EXPECT_EQ(kept->Path(), "Kept/Child");
}

TEST_F(NodeTest, AFailingHookIsLoggedAndSparesTheOthers) {
    Spawn<Witness>(story, "first").inFrame = [] { Ref<Node>()->Destroy(); };
    Spawn<Witness>(story, "second");
    Frames();
    EXPECT_THAT(story, testing::Contains("second frame"));
    EXPECT_THAT(log.Errors(), ElementsAre("Witness failed: A reference to a Node is not set"));
}

TEST_F(NodeTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    Node& turned = Root().AddChild("Turned").SetLocalPosition({1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    Node& node = Root().AddChild("Node").SetLocalPosition({5, 2, 3});

    // The node is 4 along x from its new parent. Undoing the 90 degree turn makes that 4 along z,
    // and the scale of 2 halves it: (0, 0, 2).
    node.SetParent(turned, Keep::WorldPose);
    EXPECT_THAT(node.Position(), IsNear(Vec3(5, 2, 3)));
    EXPECT_THAT(node.LocalPosition(), IsNear(Vec3(0, 0, 2)));
    EXPECT_THAT(node.WorldScale(), IsNear(Vec3(1)));
    EXPECT_EQ(AngleBetween(node.Rotation(), NoRotation), 0);

    node.SetParent(Root(), Keep::LocalValues);
    EXPECT_THAT(node.Position(), IsNear(Vec3(0, 0, 2)));
}

TEST_F(NodeTest, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
    // The turn about Z takes x to y, the one about X takes that to z, and the one about Y brings
    // it back to x.
    EXPECT_THAT(Euler({90, 90, 90}) * Vec3(1, 0, 0), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Euler({90, 0, 90}) * Vec3(1, 0, 0), IsNear(Vec3(0, 0, 1)));
    // At 90 degrees about X the turns about Y and Z share an axis, so many triples give one
    // rotation; the one without a Z turn is expected back.
    for (const Vec3 angles : {Vec3(20, -130, 45), Vec3(0, 179, 30), Vec3(90, 40, 0)}) {
        EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.1f);
    }
    EXPECT_EQ(Root().AddChild("Card").SetLocalEuler({0, 180, -12}).LocalEuler(), Vec3(0, 180, -12));
}

TEST_F(NodeTest, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
    Node& parent = Root().AddChild("Parent").SetSizeDelta({200, 100});
    // The parent's top right is at (100, 50); the offset puts the child's own top right at (90,
    // 40), and its size reaches back to (50, 20).
    Node& corner = parent.AddChild("Corner").Place(Anchor::TopRight, {-10, -10}, {40, 20});
    Node& filling = parent.AddChild("Filling").Stretch({10, 20, 30, 0});
    EXPECT_EQ(corner.WorldRect(), (Rect{{50, 20}, {90, 40}}));

    parent.SetSizeDelta({400, 200});
    EXPECT_EQ(corner.WorldRect(), (Rect{{150, 70}, {190, 90}}));
    EXPECT_EQ(filling.WorldRect(), (Rect{{-190, -100}, {170, 80}}));
}

TEST_F(NodeTest, HandlersMayChangeWhileTheyRunAndEndWithTheirOwner) {
    Event<> event;
    Node& first = Root().AddChild("First");
    Node& second = Root().AddChild("Second");
    // The first call runs neither the handler removed before its turn nor the one added meanwhile,
    // which waits for the second call. The third call finds the owner destroyed.
    event.Add(first, [&] {
        event.Remove(first);
        event.Remove(second);
        event.Add(second, [&] { story.push_back("added"); });
        story.push_back("first");
    });
    event.Add(second, [&] { story.push_back("removed"); });
    event();
    event();
    second.Destroy();
    Frames();
    event();
    EXPECT_THAT(story, ElementsAre("first", "added"));

    Callback<> callback;
    // The callback empties itself while running and still reads word afterwards, so the closure
    // must outlive the call. Forty characters are usually too many to be stored inside the string
    // object, so an early release would free them.
    callback = [&callback, this, word = std::string(40, 'x')] {
        callback = nullptr;
        story.push_back(word);
    };
    callback();
    EXPECT_EQ(story.back(), std::string(40, 'x'));
}
