#include <cstdio>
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
/// The software rasteriser interpolates a filtered picture a little otherwise within a small scissor than within the
/// whole view, which can round a channel up to two steps apart. Anything more is a fault: a stale or misplaced part.
constexpr int RoundingStep = 2;

const std::vector<Doorway> Tour{
    {"HowToPlayButton", "HowToPlayManager"},
    {"SettingsButton", "SettingsDialog", "Dimmer"},
    {"StoreButton", "StoreManager"},
    {"DailyBonusButton", "DailyBonusManager"},
};

/// Draws the frames of a journey as the window would, each over what the last one left, and compares some of them
/// with the same polygons drawn whole, pixel for pixel.
class PartialRedrawTest : public TableJourney {
protected:
    struct Counts {
        long drawn = 0;
        long unchanged = 0;
        long partial = 0;
        long compared = 0;
        /// Frames that differ from their whole redraws by a step of rounding in a channel, somewhere.
        long rounded = 0;
    };

    /// From now on, at the end of each of the driver's frames.
    void DrawEachFrame() {
        _drawing = true;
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
        glm::ivec2 least(std::numeric_limits<int>::max());
        glm::ivec2 most(-1);
        int largest = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i] != whole[i]) {
                const auto pixel = static_cast<int>(i / 4);
                const glm::ivec2 at(pixel % redraws.drawn.width, pixel / redraws.drawn.width);
                least = glm::min(least, at);
                most = glm::max(most, at);
                largest = std::max(largest, std::abs(int(drawn[i]) - int(whole[i])));
            }
        }
        if (most.x < 0) {
            return;
        }
        ++counts.rounded;
        if (largest > RoundingStep) {
            std::string boxes;
            for (const auto& box : Game().Surface().Changed()) {
                boxes += fmt::format(" [{} {} {} {}]", box.min.x, box.min.y, box.max.x, box.max.y);
            }
            ADD_FAILURE() << fmt::format(
                "Drawn frame {} in {} differs from its whole redraw from ({}, {}) to ({}, {}) by up to {}; it drew{}",
                counts.drawn, State(), least.x, least.y, most.x, most.y, largest, boxes);
        }
    }

    Counts counts;

private:
    bool _drawing = false;
    long _frames = 0;
};

TEST_F(PartialRedrawTest, FramesDrawnInPartAreTheWholeFramesThroughALobbyTourAndAMatch) {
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
    RecordProperty("rounded", static_cast<int>(counts.rounded));
    std::printf("%ld of %ld frames compared differ by a step of rounding\n", counts.rounded, counts.compared);
}

} // namespace
