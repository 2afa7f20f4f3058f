/*
 * The readings all come from one shared set of clocks, which BeginFrame moves once per frame and
 * the getters only read. Game time grows by the clamped and scaled length of a frame, real time by
 * the whole of it, and the wall clock is derived from real time once it has been set.
 */
#include "Platform/Core/Time.h"

#include <algorithm>
#include <optional>

namespace engine::Time {
namespace {

/// After a hitch the game slows down for a frame rather than jumping.
constexpr double LongestFrame = 1.0 / 3;

struct Clocks {
    double now = 0;
    double real = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    std::optional<WallTime> wallAtStart;
};
Clocks clocks;

WallTime::duration RealDuration() {
    return std::chrono::round<WallTime::duration>(std::chrono::duration<double>(clocks.real));
}

} // namespace

double Now() {
    return clocks.now;
}

float Delta() {
    return clocks.delta;
}

float Scale() {
    return clocks.scale;
}

// A negative scale becomes 0, so game time can stop but not run backwards.
void SetScale(float scale) {
    clocks.scale = std::max(scale, 0.0f);
}

double Real() {
    return clocks.real;
}

float UnscaledDelta() {
    return clocks.unscaledDelta;
}

int64_t FrameCount() {
    return clocks.frame;
}

WallTime Wall() {
    return clocks.wallAtStart ? *clocks.wallAtStart + RealDuration() : std::chrono::system_clock::now();
}

void SetWall(WallTime now) {
    // Stores what the clock would have read when real time was 0. Set at 100 s of real time,
    // Wall() gives `now` at once and `now` plus 30 s when real time reaches 130.
    clocks.wallAtStart = now - RealDuration();
}

void BeginFrame(double seconds) {
    const double length = std::clamp(seconds, 0.0, LongestFrame);
    // Real time takes the unclamped length. A frame of 2 s at scale 0.5 adds 2 to `real` but 1/6
    // to `now`.
    clocks.real += std::max(seconds, 0.0);
    clocks.now += length * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(length);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    ++clocks.frame;
}

void Skip(double seconds) {
    clocks.real += std::max(seconds, 0.0);
}

void Reset() {
    clocks = {};
}

} // namespace engine::Time
