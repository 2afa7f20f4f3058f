/*
 * Plays the covering and uncovering of a scene on a loader assembled by hand, and watches whether
 * its background image still takes the pointer. Enter() uncovers the scene and Exit() covers it.
 * The tests step time around the length of the uncovering to catch the moment at which the blocker
 * lets go.
 */
#include "Game/Scripts/SceneLoader/SceneLoader.h"

#include <gmock/gmock.h>

#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "support/EngineTest.h"

namespace {

/// The uncovering: 0.9 s of its own time, played at 0.7.
constexpr double Uncovering = 0.9 / 0.7;

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() {
        const BuildScope scope;
        Node& node = loader.GetNode();
        loader.shapeCanvasGroup = node.AddChild("Shape").Add<CanvasGroup>();
        loader.shapeRectTransform = loader.shapeCanvasGroup->GetNode();
        loader.logoCanvasGroup = node.AddChild("Logo").Add<CanvasGroup>();
        loader.logoRectTransform = loader.logoCanvasGroup->GetNode();
        loader.logoUIEffect = node.AddChild("Gleam").Add<Image>();
        loader.logoUIEffectTweener = node.AddChild("GleamDriver").Add<Image>();
        loader.bgImage = node.AddChild("Blocker").Add<Image>();
    }

    // The image blocks by being a pointer target, whatever its look.
    bool Blocks() const { return loader.bgImage->pointerTarget; }

    SceneLoader& loader = Spawn<SceneLoader>();
};

} // namespace

TEST_F(SceneLoaderTest, TheBlockerStaysUntilTheUncoveringAndItsPauseAreOver) {
    loader.Enter();
    EXPECT_TRUE(Blocks());
    EXPECT_EQ(loader.shapeRectTransform->LocalScale().x, SceneLoader::CoveringScale);
    // 0.9 / 0.7 is about 1.286 s, so this looks at 1.186 s, when the shape has shrunk to nothing
    // but the block still holds, and then at 1.386 s.
    Seconds(Uncovering - 0.1);
    EXPECT_TRUE(Blocks());
    EXPECT_EQ(loader.shapeRectTransform->LocalScale().x, 0);
    Seconds(0.2);
    EXPECT_FALSE(Blocks());
}

TEST_F(SceneLoaderTest, ACoveringThatInterruptsAnUncoveringKeepsTheSceneBlocked) {
    loader.Enter();
    Seconds(0.5);
    const Sequence covering = loader.Exit();
    // By now 1.786 s have passed since Enter(), so an uncovering left running would have ended and
    // released the block.
    Seconds(Uncovering);
    EXPECT_TRUE(Blocks());
    EXPECT_FALSE(covering.IsAlive());
    EXPECT_EQ(loader.shapeRectTransform->LocalScale().x, SceneLoader::CoveringScale);
    EXPECT_EQ(loader.logoCanvasGroup->Alpha(), 1);
}
