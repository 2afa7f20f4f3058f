#include "Platform/Core/MainLoop.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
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
/// In real time.
double frameDue = std::numeric_limits<double>::infinity();

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

void Run(Phase phase) {
    Isolate("The frame", On(phase));
}

} // namespace

Event<>& On(Phase phase) {
    [[clang::no_destroy]] static std::array<Event<>, static_cast<size_t>(Phase::Shutdown) + 1> phases;
    return phases[static_cast<size_t>(phase)];
}

void Step(double seconds) {
    frameRequested = false;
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

void RequestFrameIn(double seconds) {
    frameDue = std::min(frameDue, Time::Real() + std::max(seconds, 0.0));
}

bool FrameRequested() {
    if (frameRequested || SecondsUntilDue() <= 0) {
        return true;
    }
    const std::lock_guard lock(postedMutex);
    return !posted.empty();
}

double SecondsUntilDue() {
    return std::min(detail::SecondsUntilDue(), std::max(frameDue - Time::Real(), 0.0));
}

void Shutdown() {
    Scenes::Clear();
    detail::EndAllTasks();
    Run(Phase::Shutdown);
    TakePosted();
    Time::Reset();
    frameRequested = true;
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
