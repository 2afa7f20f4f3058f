#pragma once

#include "Game/Prelude.h"

class StateMachine;

/// One state of a scene's `StateMachine`. `Exit` may come before `Enter` has finished, so an entry that waits passes
/// the token of `cts`, and the exit cancels it.
class StateBase : public Component {
public:
    Ref<StateMachine> stateMachine;
    /// New at each entry.
    CancellationSource cts;

    void Initialize(StateMachine& owner);

    virtual Task<> Enter() = 0;
    /// Once a frame while this is the current state and no change is under way.
    virtual void OnUpdate() = 0;
    virtual Task<> Exit() = 0;
};
