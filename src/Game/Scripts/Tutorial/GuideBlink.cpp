/*
 * Loops a sequence that hides the closed eyes for `openTime` and then shows them for `BlinkTime`.
 */
#include "Game/Scripts/Tutorial/GuideBlink.h"

namespace {

/// A step before each switch, so that the switches fall in separate frames.
constexpr float SwitchStep = 0.01f;

void Show(const std::vector<Ref<Node>>& eyes, bool closed) {
    for (const auto& eye : eyes) {
        if (eye) {
            eye->SetActive(closed);
        }
    }
}

} // namespace

void GuideBlink::Start(const Object& owner, std::vector<Ref<Node>> closedEyes, float openTime) {
    _loop.Stop();
    // With an `openTime` of 4 one round takes 4.22 seconds. The callbacks hold copies of the list,
    // because they run long after this call returns.
    _loop = Sequence::Create(owner, Endless)
                .ChainDelay(SwitchStep)
                .ChainCallback([closedEyes] { Show(closedEyes, false); })
                .ChainDelay(openTime)
                .ChainDelay(SwitchStep)
                .ChainCallback([closedEyes] { Show(closedEyes, true); })
                .ChainDelay(BlinkTime);
}
