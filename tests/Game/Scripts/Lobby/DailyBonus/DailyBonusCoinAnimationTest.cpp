#include "Game/Scripts/Lobby/DailyBonus/DailyBonusCoinAnimation.h"

#include <algorithm>

#include "Platform/Core/Time.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/UI/Canvas.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float Pause = 2;

class DailyBonusCoinAnimationTest : public EngineTest {
protected:
    DailyBonusCoinAnimationTest() {
        {
            const BuildScope scope;
            Node& place = Canvas::Create(Root(), "Screen").GetNode().AddChild("Gift");
            auto& hop = place.Add<DailyBonusCoinAnimation>();
            hop.min = hop.max = Pause;
            hop.rect = place.AddChild("Picture")
                           .SetAnchoredPosition({0, DailyBonusCoinAnimation::Rest.y})
                           .SetSizeDelta(Vec2(DailyBonusCoinAnimation::Rest.height));
            hop.particle = place.AddChild("Twinkle").Add<ParticleSystem>(ParticleSettings{.bursts = {{0, 3}}});
            hop.particle->GetNode().SetActive(false);
            animation = hop;
        }
        // It starts with its first frame.
        MainLoop::Step(0);
        start = Time::Now();
    }

    /// Runs frames up to so many seconds after the start, the last one shorter where needed.
    void RunTo(double seconds) const {
        constexpr double Frame = 1.0 / 60;
        while (Time::Now() < start + seconds - 1e-9) {
            MainLoop::Step(std::min(Frame, start + seconds - Time::Now()));
        }
    }

    Ref<DailyBonusCoinAnimation> animation;
    double start = 0;
};

} // namespace

TEST_F(DailyBonusCoinAnimationTest, PausesSquashesJumpsLandsThenSparklesAMomentLaterAndRepeatsTheSamePause) {
    struct Moment {
        double at;
        float y;
        float height;
        bool sparkles;
    };
    // The pause, halfway down, halfway up from the resting pose, a quarter of the landing, landed but not yet
    // sparkling, sparkling, the same pause again, halfway down again.
    const Moment moments[] = {
        {1.9, 149, 89, false},           {2.25, 147.35f, 84.75f, false},
        {2.675, 153.85f, 92.25f, false}, {2.9375, 156.275f, 93.875f, false},
        {3.2005, 149, 89, false},        {3.202, 149, 89, true},
        {5.2005, 149, 89, false},        {5.451, 147.35f, 84.75f, false},
    };
    for (const auto& [at, y, height, sparkles] : moments) {
        RunTo(at);
        const Node& rect = *animation->rect;
        EXPECT_NEAR(rect.AnchoredPosition().y, y, 1e-3) << at;
        EXPECT_NEAR(rect.SizeDelta().y, height, 1e-3) << at;
        EXPECT_EQ(animation->particle->IsPlaying(), sparkles) << at;
    }
}
