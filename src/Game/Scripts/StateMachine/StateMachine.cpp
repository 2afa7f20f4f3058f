/*
 * Runs each change as a coroutine: the old state's exit, then the new one's initialization and
 * entry, with frame updates held back meanwhile.
 */
#include "Game/Scripts/StateMachine/StateMachine.h"

void StateMachine::ChangeState(Ref<StateBase> newStateBase) {
    if (!newStateBase) {
        Log::Error("State is null or unknown!");
        return;
    }
    ChangeStateTask(std::move(newStateBase)).Forget();
}

Task<> StateMachine::ChangeStateTask(Ref<StateBase> newStateBase) {
    _isTransitioning = true;
    if (CurrentStateBase) {
        co_await CurrentStateBase->Exit();
    }
    // Set before the entry, so a change asked for inside it exits this state.
    CurrentStateBase = newStateBase;
    newStateBase->Initialize(*this);
    co_await newStateBase->Enter();
    _isTransitioning = false;
}

void StateMachine::OnFrame() {
    if (!_isTransitioning && CurrentStateBase) {
        CurrentStateBase->OnUpdate();
    }
}
