/*
 * Opens with the overlay fading in from clear to half opaque; leaving closes the dialog first,
 * then requests the exit state.
 */
#include "Game/Scripts/Table/SureToExit/SureToExit.h"

#include "Game/Scripts/Table/TableManager.h"

namespace {

constexpr float OverlayAlpha = 0.5f;
constexpr float OverlayFadeDuration = 0.25f;

} // namespace

void SureToExit::OnOpen() {
    overlay->SetAlpha(0);
    Tween::Alpha(overlay, OverlayAlpha, {OverlayFadeDuration});
    container->SetActive(true);
}

void SureToExit::Leave() {
    Close();
    TableManager::GotoExitState();
}
