#pragma once

#include "Platform/Core/Math.h"

union SDL_Event;

namespace engine::detail {

/// Passes the window's pointer and keyboard events, and the system's clipboard, on to `Input`.
class InputFeed {
public:
    InputFeed();
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;
    ~InputFeed();

    void Handle(const SDL_Event& event);

    /// More than 1 on a dense display, whose events count in points.
    float pixelsPerPoint = 1;

private:
    void FeedPointer(int x, int y) const;

    bool _buttonDown = false;
};

} // namespace engine::detail
