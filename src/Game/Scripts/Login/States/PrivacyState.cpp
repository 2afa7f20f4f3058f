/*
 * Takes one answer to the privacy prompt and ignores taps once it is given. The acceptance is sent
 * without being awaited, so a slow server does not hold up the login.
 */
#include "Game/Scripts/Login/States/PrivacyState.h"

#include "Corvane/Api.h"
#include "Platform/Core/Application.h"

namespace {

/// Should this fail, the server asks again at the next sign-in.
Task<> SendAcceptance(int playerId) {
    try {
        co_await Api::AcceptAgreement(playerId);
    } catch (const JsonError& failure) {
        Log::Warning("The answer to the privacy acceptance is unreadable: {}", failure.what());
    }
}

} // namespace

void PrivacyState::Accept() {
    if (AwaitsAnswer()) {
        SendAcceptance(playerId).Forget();
        DismissAndMoveOn().Forget();
    }
}

void PrivacyState::Deny() {
    if (AwaitsAnswer()) {
        Application::Quit();
    }
}
