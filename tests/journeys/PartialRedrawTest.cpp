#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Platform/Core/MainLoop.h"
#include "Platform/Graphics/Screen.h"
#include "support/TableJourney.h"

namespace {

constexpr int TargetScore = 50;
/// Close enough to the target that a hand or two ends the match.
constexpr int ScoreBeforeTheEnd = TargetScore - 12;
constexpr double LongestHand = 600;
/// Frames are drawn this far apart, as a busy machine would draw them, and those drawn in part are compared this far
/// apart.
constexpr int DrawEvery = 2;
constexpr int CompareEvery = 4;

const std::vector<Doorway> Tour{
    {"HowToPlayButton", "HowToPlayManager"},
    {"SettingsButton", "SettingsDialog", "Dimmer"},
    {"StoreButton", "StoreManager"},
    {"DailyBonusButton", "DailyBonusManager"},
};

/// Where the frames are drawn: into the kept picture that is copied out, or straight into the window's framebuffer,
/// as where the window can show parts of it.
enum class Target { KeptPicture, InPlace };

/// Draws the frames of a journey as the window would, each over what the last one left, and compares some of them
/// with the same polygons drawn whole, pixel for pixel.
class PartialRedrawTest : public TableJourney, public testing::WithParamInterface<Target> {
protected:
    struct Counts {
        long drawn = 0;
        long unchanged = 0;
        long partial = 0;
        long compared = 0;
    };

    /// From now on, at the end of each of the driver's frames.
    void DrawEachFrame() {
        _drawing = true;
        Game().Surface().DrawInPlace(GetParam() == Target::InPlace);
        engine::MainLoop::On(engine::MainLoop::Phase::Layout).Add(nullptr, [this] { AfterFrame(); });
    }

    void TearDown() override {
        _drawing = false;
        TableJourney::TearDown();
    }

    void AfterFrame() {
        if (!_drawing || ++_frames % DrawEvery != 0) {
            return;
        }
        engine::OffscreenSurface& surface = Game().Surface();
        if (!surface.Draw()) {
            ++counts.unchanged;
            return;
        }
        ++counts.drawn;
        const auto changed = surface.Changed();
        const glm::ivec2 window(engine::Screen::WindowPixels());
        // A frame drawn whole is its own reference.
        if (changed.size() == 1 && changed[0].Area() == int64_t{window.x} * window.y) {
            return;
        }
        if (++counts.partial % CompareEvery == 0) {
            Compare(surface.CompareWithWhole());
        }
    }

    void Compare(const engine::Renderer::Redraws& redraws) {
        if (!redraws.whole) {
            return;
        }
        ++counts.compared;
        const auto& drawn = redraws.drawn.pixels;
        const auto& whole = redraws.whole->pixels;
        ASSERT_EQ(drawn.size(), whole.size());
        // Two blank pictures would agree without anything drawn.
        bool shows = false;
        for (size_t i = 4; i < drawn.size() && !shows; i += 4) {
            shows = !std::equal(&drawn[i], &drawn[i] + 4, drawn.data());
        }
        ASSERT_TRUE(shows) << "Drawn frame " << counts.drawn << " in " << State() << " is of one colour";
        glm::ivec2 least(std::numeric_limits<int>::max());
        glm::ivec2 most(-1);
        int largest = 0;
        long pixels = 0;
        for (size_t i = 0; i < drawn.size(); i += 4) {
            if (!std::equal(&drawn[i], &drawn[i] + 4, &whole[i])) {
                const auto pixel = static_cast<int>(i / 4);
                const glm::ivec2 at(pixel % redraws.drawn.width, pixel / redraws.drawn.width);
                least = glm::min(least, at);
                most = glm::max(most, at);
                ++pixels;
                for (size_t channel = i; channel < i + 4; ++channel) {
                    largest = std::max(largest, std::abs(int(drawn[channel]) - int(whole[channel])));
                }
            }
        }
        if (pixels > 0) {
            std::string boxes;
            for (const auto& box : Game().Surface().Changed()) {
                boxes += fmt::format(" [{} {} {} {}]", box.min.x, box.min.y, box.max.x, box.max.y);
            }
            ADD_FAILURE() << fmt::format(
                "Drawn frame {} in {} differs from its whole redraw in {} pixels from ({}, {}) "
                "to ({}, {}), by up to {}; it drew{}",
                counts.drawn, State(), pixels, least.x, least.y, most.x, most.y, largest, boxes);
        }
    }

    Counts counts;

private:
    bool _drawing = false;
    long _frames = 0;
};

TEST_P(PartialRedrawTest, FramesDrawnInPartAreTheWholeFramesThroughALobbyTourAndAMatch) {
    SignIn();
    DrawEachFrame();
    Step(3);
    for (const Doorway& doorway : Tour) {
        SCOPED_TRACE(doorway.dialog);
        PassThrough(doorway, [this] { Step(1); });
        WaitForState("IdleState");
        WaitForPressPoint("PlayNowButton");
    }
    Step(2);
    const Counts lobby = counts;
    EXPECT_GT(lobby.partial, 0);
    EXPECT_GT(lobby.unchanged, 0);

    SitDown();
    WaitForMyTurn(4 * Patience);
    Server().SetScores(PlayerId(), ScoreBeforeTheEnd, ScoreBeforeTheEnd);
    TableManager::GetTableRefresh();
    for (int hands = 1;; ++hands) {
        WaitUntil("a hand is being played", [this] { return View().playing && !HandIsOver(); }, 2 * Patience);
        PlayOutHand();
        WaitForState("GameOverState", LongestHand);
        if (Manager().isGameOver) {
            break;
        }
        ASSERT_LT(hands, 10) << "The match does not end";
    }
    Step(2);

    EXPECT_GT(counts.partial, lobby.partial);
    EXPECT_GT(counts.compared, 20);
}

INSTANTIATE_TEST_SUITE_P(Targets, PartialRedrawTest, testing::Values(Target::KeptPicture, Target::InPlace),
                         [](const auto& info) { return info.param == Target::InPlace ? "InPlace" : "KeptPicture"; });

} // namespace
