#pragma once

#include <optional>

#include "Corvane/Model/LoginResult.h"
#include "Game/Scripts/StateMachine/StateMachine.h"

/// The login scene's state machine. Each state names the one that follows it.
class LoginManager final : public StateMachine {
public:
    Ref<StateBase> startingState;
    /// The answer of the last sign-in that succeeded.
    std::optional<LoginResult> Player;

    static void OpenTermsOfService();
    static void OpenPrivacyPolicy();

private:
    void OnStart() override { ChangeState(startingState); }
};
