/*
 * Slides the drawer in and out and brings its switches in line with the stored settings each time
 * it opens. Leaving closes the drawer first, then exits or asks for confirmation.
 */
#include "Game/Scripts/Table/Menu/TableMenu.h"

#include "Game/Scripts/Table/SureToExit/SureToExit.h"
#include "Game/Scripts/Table/TableManager.h"

namespace {

constexpr float SlideDuration = 0.1f;
/// Long enough for the drawer to be seen going.
constexpr double LeaveDelay = 0.1;

} // namespace

void TableMenu::OnOpen() {
    Refresh();
    container->SetActive(true);
    _slide.Stop();
    _slide = Tween::AnchoredPositionX(dialogRectTransform, 0, {SlideDuration, Ease::OutSine});
}

void TableMenu::OnClose() {
    _slide.Stop();
    // The container stays active until the drawer is out of view, or the slide would not be seen.
    _slide = Tween::AnchoredPositionX(dialogRectTransform, ClosedX, {SlideDuration, Ease::InSine}).OnComplete([this] {
        container->SetActive(false);
    });
}

void TableMenu::Refresh() {
    soundToggle->SetIsOn(SettingsManager::Get(Options::SoundEffect));
    musicToggle->SetIsOn(SettingsManager::Get(Options::Music));
    vibrateToggle->SetIsOn(SettingsManager::Get(Options::Vibration));
}

Task<> TableMenu::Leave() {
    Close();
    co_await Delay(LeaveDelay);
    // Read after the wait, so a change during that 0.1 s still counts.
    if (safeToLeave) {
        TableManager::GotoExitState();
    } else {
        sureToExit->Open();
    }
}
