#include "Platform/Window/FramePace.h"

#include <algorithm>

#include "Platform/Core/MainLoop.h"

namespace engine::detail {

FrameWait FramePace::Next(double now, int rate, bool hidden) {
    if (!MainLoop::FrameRequested()) {
        return {std::min(MainLoop::SecondsUntilDue(), RestingLook), true};
    }
    _due = std::max(_due + 1.0 / (hidden ? HiddenFrameRate : rate), now);
    return {_due - now, false};
}

} // namespace engine::detail
