/*
 * Readies a state for entry with a fresh cancellation source and its owner.
 */
#include "Game/Scripts/StateMachine/StateBase.h"

#include "Game/Scripts/StateMachine/StateMachine.h"

void StateBase::Initialize(StateMachine& owner) {
    cts = {};
    stateMachine = owner;
}
