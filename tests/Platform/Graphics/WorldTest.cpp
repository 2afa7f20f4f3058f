/*
 * Exercises a spawned scene: camera projection, ray casts against box colliders and the playback
 * of particles. The physics tests place their nodes and query at once, without stepping a frame,
 * while the particle test steps time and counts what is alive.
 */
#include <gmock/gmock.h>

#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Graphics/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using WorldTest = EngineTest;

TEST_F(WorldTest, ARayThroughAProjectedPointComesBackToIt) {
    auto& camera = Spawn<Camera>();
    camera.GetNode().SetPosition({0, 10, -6}).SetLocalEuler({55, 0, 0});
    const Vec3 target(3, 0, 4);
    const Vec2 point = camera.WorldToScreen(target);
    EXPECT_GT(point.x, 0);
    EXPECT_GT(point.y, 0);

    auto& cloth = Spawn<BoxCollider>(Vec3(40, 40, 0));
    // The box has no depth, and a quarter turn about x lays it into the plane y = 0, which holds
    // the target. The ray must therefore meet it at the very point that was projected.
    cloth.GetNode().SetLocalEuler({90, 0, 0});
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(point));
    ASSERT_TRUE(hit);
    EXPECT_LT(glm::distance(hit->point, target), 1e-3f);

    Screen::Open(1280, 720);
    // 1280 by 720 is 1.78 times as wide as high, against 2.16 for 1688 by 780.
    EXPECT_FLOAT_EQ(camera.WorldToScreen(target).x, point.x) << "a taller screen keeps the width in view";
    Screen::Open(1688, 780);
}

TEST_F(WorldTest, RaysHitTheNearestRunningColliderOfTheirLayersWithinRange) {
    auto& far = Spawn<BoxCollider>(Vec3(1), 3);
    auto& near = Spawn<BoxCollider>(Vec3(1), 4);
    far.GetNode().SetPosition({0, 0, 10}).SetLocalScale(4);
    near.GetNode().SetPosition({0, 0, 5});
    // None of these three may be hit: one is behind the origin, one is beside the ray, and one is
    // scaled to nothing.
    Spawn<BoxCollider>().GetNode().SetPosition({0, 0, -5});
    Spawn<BoxCollider>().GetNode().SetPosition({0.6f, 0, 2});
    Spawn<BoxCollider>().GetNode().SetPosition({0, 0, 1}).SetLocalScale(0);

    const auto distances = [](float range, LayerMask mask) {
        std::vector<float> found;
        // The direction has length two, yet range and distances are in world units.
        for (const RaycastHit& hit : Physics::RaycastAll({{0, 0, 0}, {0, 0, 2}}, range, mask)) {
            found.push_back(hit.distance);
        }
        return found;
    };
    using testing::ElementsAre;
    // The near box begins at 5 - 0.5 = 4.5, and the far one, scaled by four, at 10 - 2 = 8. A
    // range of 7 leaves out the far box, and the mask of layer 3 leaves out the near one.
    EXPECT_THAT(distances(50, AllLayers), ElementsAre(4.5f, 8));
    EXPECT_THAT(distances(7, AllLayers), ElementsAre(4.5f));
    EXPECT_THAT(distances(50, MaskOf(3)), ElementsAre(8));
    EXPECT_EQ(Physics::Raycast({})->collider, &near);

    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({})->collider, &far);
    far.GetNode().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({}));
}

TEST_F(WorldTest, AnEffectPlaysItsBurstsAndRateAndThenEnds) {
    auto& effect = Spawn<ParticleSystem>(
        ParticleSettings{.duration = 1, .rate = 10.5f, .bursts = {{0, 5}, {0.5f, 20}}, .lifetime = {2}});
    auto& layer = effect.GetNode().AddChild("Layer").Add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 30});
    effect.Play();
    Frames();
    EXPECT_EQ(effect.ParticleCount(), 5);
    Seconds(1.5);
    // The bursts give 5 + 20, and a rate of 10.5 over one second adds ten whole particles. None
    // has reached its lifetime of two seconds yet.
    EXPECT_EQ(effect.ParticleCount(), 35);
    Seconds(2);
    EXPECT_FALSE(effect.IsPlaying());

    // Stop and Clear are called on the parent and checked on the child, which loops and so would
    // not end by itself.
    effect.Stop();
    EXPECT_TRUE(layer.IsPlaying()) << "its particles live on";
    effect.Clear();
    Frames(10);
    EXPECT_FALSE(layer.IsPlaying());
}

} // namespace
