#include "Platform/Window/FramePace.h"

#include <algorithm>

#include "Platform/Core/MainLoop.h"

namespace engine::detail {

FrameWait FramePace::Next(double now, int rate, Showing showing) {
    if (showing == Showing::Stopped) {
        // Nothing runs, so nothing can come due: only the window's showing again matters, and its event ends the rest.
        return {.seconds = RestingLook, .rest = true, .windowOnly = true};
    }
    const MainLoop::Sight sight = showing == Showing::Shown ? MainLoop::Sight::Seen : MainLoop::Sight::Unseen;
    if (!MainLoop::FrameRequested(sight)) {
        return {std::min(MainLoop::SecondsUntilDue(sight), RestingLook), true};
    }
    _due = std::max(_due + 1.0 / (showing == Showing::Shown ? rate : HiddenFrameRate), now);
    return {_due - now, false};
}

} // namespace engine::detail
