#include "Platform/Core/MainLoop.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Base/Log.h"
#include "Platform/Core/Lifecycle.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Task.h"
#include "Platform/Core/Time.h"

namespace engine::MainLoop {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;
std::function<void()> wakeUp;
bool frameRequested = true;
/// Real seconds that the youngest motion asking for this frame has lasted.
std::optional<double> motionAge;
/// In real time.
double frameDue = std::numeric_limits<double>::infinity();
/// The real time of the last frame that changed the picture; unknown until whoever draws says.
std::optional<double> pictureChanged;

/// In seconds. A picture that stayed the same for less is still moving, as when a slow tween crosses pixels.
constexpr double ShortestStill = 0.066;
/// In seconds: as often as the window looks at a resting game anyway.
constexpr double LongestPace = 0.1;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

void Run(Phase phase) {
    Isolate("The frame", On(phase));
}

/// Real seconds from the frame that ran last to the next one that motion needs. The longer the picture has stayed
/// the same, the farther off its next change is likely to be, and the later a change that comes sooner is seen.
double MotionPace() {
    if (!motionAge) {
        return std::numeric_limits<double>::infinity();
    }
    const double still = std::min(pictureChanged ? Time::Real() - *pictureChanged : 0, *motionAge);
    return still < ShortestStill ? 0 : std::min(still / 2, LongestPace);
}

} // namespace

Event<>& On(Phase phase) {
    [[clang::no_destroy]] static std::array<Event<>, static_cast<size_t>(Phase::Shutdown) + 1> phases;
    return phases[static_cast<size_t>(phase)];
}

void Step(double seconds) {
    frameRequested = false;
    motionAge.reset();
    frameDue = std::numeric_limits<double>::infinity();
    Time::BeginFrame(seconds);
    for (const auto& work : TakePosted()) {
        Isolate("Posted work", work);
    }
    Run(Phase::Poll);
    Run(Phase::Input);
    Lifecycle::StartNew();
    Lifecycle::Frame();
    detail::StepTasks();
    Run(Phase::Tweens);
    Lifecycle::LateFrame();
    Lifecycle::StartNew();
    detail::StepEndOfFrame();
    Lifecycle::DestroyDoomed();
    Scenes::ApplyLoad();
    Run(Phase::Layout);
}

void Post(std::function<void()> work) {
    std::function<void()> wake;
    {
        const std::lock_guard lock(postedMutex);
        posted.push_back(std::move(work));
        wake = wakeUp;
    }
    if (wake) {
        wake();
    }
}

void SetWakeUp(std::function<void()> wake) {
    const std::lock_guard lock(postedMutex);
    wakeUp = std::move(wake);
}

void RequestFrame() {
    frameRequested = true;
}

void RequestMotion(double movingFor) {
    motionAge = std::min(motionAge.value_or(movingFor), movingFor);
}

void PictureDrawn(bool changed) {
    if (changed || !pictureChanged) {
        pictureChanged = Time::Real();
    }
    if (changed) {
        RequestFrame();
    }
}

void RequestFrameIn(double seconds) {
    frameDue = std::min(frameDue, Time::Real() + std::max(seconds, 0.0));
}

bool FrameRequested(Sight sight) {
    if ((frameRequested && sight == Sight::Seen) || SecondsUntilDue(sight) <= 0) {
        return true;
    }
    const std::lock_guard lock(postedMutex);
    return !posted.empty();
}

double SecondsUntilDue(Sight sight) {
    const double due = std::min(detail::SecondsUntilDue(), std::max(frameDue - Time::Real(), 0.0));
    return sight == Sight::Seen ? std::min(due, MotionPace()) : due;
}

void Shutdown() {
    Scenes::Clear();
    detail::EndAllTasks();
    Run(Phase::Shutdown);
    TakePosted();
    Time::Reset();
    frameRequested = true;
    motionAge.reset();
    pictureChanged.reset();
}

void ReportFailure(std::string_view where) {
    try {
        throw;
    } catch (const Cancelled&) {
        // The normal end of work that is no longer wanted.
    } catch (const std::exception& failure) {
        Log::Error("{} failed: {}", where, failure.what());
    } catch (...) {
        Log::Error("{} failed", where);
    }
}

} // namespace engine::MainLoop
