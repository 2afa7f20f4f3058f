#pragma once

#include <vector>

#include "Game/Prelude.h"

/// The guide's blink: the closed eyes show for a moment now and then, until it is stopped.
class GuideBlink {
public:
    static constexpr float BlinkTime = 0.2f;

    void Start(const Object& owner, std::vector<Ref<Node>> closedEyes, float openTime);
    void Stop() { _loop.Stop(); }
    bool IsRunning() const { return _loop.IsAlive(); }

private:
    Sequence _loop;
};
