/*
 * Adds a neon flicker to the common prompt. Opening the store leaves the prompt up, so a player
 * who comes back without updating can still put it off.
 */
#include "Game/Scripts/Login/States/NewVersionState.h"

#include "Corvane/Corvane.h"
#include "Platform/Services/Services.h"

void NewVersionState::Show() {
    constexpr float FlickerDuration = 0.4f;
    PromptState::Show();
    Tween::Tint(neonImage, Color::White, {FlickerDuration, Ease::InElastic}).From(Color::White.WithAlpha(0));
}

void NewVersionState::UpdateGame() {
    Services::Links().Open(Corvane::Configuration().StoreUrl());
}

void NewVersionState::MaybeLater() {
    if (AwaitsAnswer()) {
        DismissAndMoveOn().Forget();
    }
}
