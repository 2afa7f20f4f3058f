#pragma once

#include "Game/Scripts/StateMachine/StateMachine.h"

/// A step of the login. None has work for each frame or for its exit.
class LoginStateBase : public StateBase {
public:
    void OnUpdate() final {}
    Task<> Exit() final { return {}; }
};

/// A step that hands over to another.
class ChainedLoginState : public LoginStateBase {
public:
    Ref<StateBase> nextState;

protected:
    void MoveOn() { stateMachine->ChangeState(nextState); }
};
