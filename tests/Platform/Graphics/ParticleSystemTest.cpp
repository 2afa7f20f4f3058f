/*
 * Counts how many frames live particles ask for, in and out of sight. The fixture plays the
 * window's loop: the pace chooses the next step, the main loop moves the clock by it and the
 * surface draws. A placement case arranges the scene, then three particles are emitted, one second
 * is run and the frame count is compared with the rate of 60.
 */
#include "Platform/Graphics/ParticleSystem.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Clip.h"
#include "Platform/Window/FramePace.h"
#include "Platform/Window/OffscreenSurface.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

constexpr int Rate = 60;

/// An effect on a canvas, under a clip and a group, drawn as the window draws it.
struct ParticleSightTest : EngineTest {
    ParticleSightTest() {
        Application::SetDataDirectory(data.Path());
        surface.emplace(844, 390);
        clip.Add<Clip>();
    }

    /// Frames as the window's loop runs them while it shows, on the stepped clock: at the frame rate while one is
    /// wanted, else after a rest. Returns how many ran.
    int RunAsTheWindow(const std::function<bool()>& until) {
        int frames = 0;
        // The condition is tested before each frame, so one that already holds runs none.
        for (; !until(); ++frames) {
            MainLoop::Step(pace.Next(Time::Real(), Rate, detail::Showing::Shown).seconds);
            surface->Draw();
        }
        return frames;
    }
    int RunAsTheWindow(double seconds) {
        const double end = Time::Real() + seconds;
        return RunAsTheWindow([end] { return Time::Real() >= end; });
    }

    TempDirectory data;
    // Empty until the constructor's body fills it, so the surface is opened after the data
    // directory is set.
    std::optional<OffscreenSurface> surface;
    detail::FramePace pace;
    // The members from here on are built one from another, so their order matters. The lifetime of
    // 2 seconds outlasts the one-second run of the placement cases.
    Canvas& canvas = Canvas::Create(Root(), "Canvas");
    Node& clip = canvas.GetNode().AddChild("Clip").CenterAt(Anchor::Center, {0, 0}, {1600, 700});
    CanvasGroup& group = clip.AddChild("Group").Add<CanvasGroup>();
    Node& node = group.GetNode().AddChild("Effect").CenterAt(Anchor::Center, {0, 0}, {0, 0});
    ParticleSystem& effect = node.Add<ParticleSystem>(ParticleSettings{.lifetime = {2}, .size = {40}});
};

struct SightCase {
    const char* name;
    std::function<void(ParticleSightTest&)> place;
    bool asks;
};

struct ParticlesInAndOutOfSightTest : ParticleSightTest, testing::WithParamInterface<SightCase> {};

TEST_P(ParticlesInAndOutOfSightTest, LiveParticlesAskForFramesOnlyWhileTheyCanChangeThePicture) {
    GetParam().place(*this);
    effect.Emit(3);
    const int frames = RunAsTheWindow(1);
    if (GetParam().asks) {
        EXPECT_GT(frames, Rate * 9 / 10);
    } else {
        EXPECT_LT(frames, Rate / 4) << "only the resting look, ten times a second";
    }
    EXPECT_EQ(effect.ParticleCount(), 3) << "they live on";
}

// ClippedAway leaves a clip of 50 units to each side with the effect 300 away. ComingOnScreen
// starts at 1300, beyond the clip's half width of 800, but flies left at 600 a second and reaches
// 700, so particles still out of sight must ask for frames when they are on their way in.
const SightCase sightCases[] = {
    {"InSight", [](auto&) {}, true},
    {"FadedOut", [](auto& test) { test.group.SetAlpha(0); }, false},
    {"Transparent", [](auto& test) { test.effect.SetAlpha(0); }, false},
    {"ClippedAway",
     [](auto& test) {
         test.clip.SetSize({100, 100});
         test.node.SetAnchoredPosition({300, 0});
     },
     false},
    {"OffScreen", [](auto& test) { test.node.SetAnchoredPosition({1300, 0}); }, false},
    {"ComingOnScreen",
     [](auto& test) {
         test.node.SetAnchoredPosition({1300, 0});
         test.effect.settings.direction = {180, 180};
         test.effect.settings.speed = {600};
     },
     true},
    {"OnADisabledCanvas", [](auto& test) { test.canvas.SetEnabled(false); }, false},
};

INSTANTIATE_TEST_SUITE_P(Placements, ParticlesInAndOutOfSightTest, testing::ValuesIn(sightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSightTest, UnseenParticlesEndOnTimeAndAskAgainOnceSeen) {
    group.SetAlpha(0);
    effect.settings.lifetime = {0.55f};
    effect.Emit(3);
    const double start = Time::Real();
    RunAsTheWindow([this] { return !effect.IsPlaying(); });
    // The lifetime is no multiple of the resting tenth of a second, so a frame must come when the
    // particles end and not at the next regular rest.
    EXPECT_NEAR(Time::Real() - start, 0.55, 1e-3);

    effect.settings.lifetime = {2};
    effect.Emit(3);
    RunAsTheWindow(0.5);
    group.SetAlpha(1);
    // More than 20 frames of about 30 possible, where the resting look would give about 5.
    EXPECT_GT(RunAsTheWindow(0.5), Rate / 3) << "from the first frame that shows them";
}

} // namespace
