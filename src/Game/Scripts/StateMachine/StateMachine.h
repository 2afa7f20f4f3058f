#pragma once

#include "Game/Prelude.h"
#include "Game/Scripts/StateMachine/StateBase.h"

/// Runs one state at a time. Changes are not queued: one that is asked for while another awaits its entry, or from
/// inside that entry, runs at once.
class StateMachine : public Component {
public:
    Ref<StateBase> CurrentStateBase;

    /// On return the new state is current, and its entry has run to its first wait.
    void ChangeState(Ref<StateBase> newStateBase);

    /// A dialog has opened.
    virtual void OnDialogOpen() {}
    /// The last open dialog has closed.
    virtual void OnDialogClose() {}

private:
    Task<> ChangeStateTask(Ref<StateBase> newStateBase);
    void OnFrame() final;

    bool _isTransitioning = false;
};
