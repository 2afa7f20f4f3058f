#include "Game/Scripts/Table/Menu/TableMenu.h"

#include "Game/Scripts/Table/SureToExit/SureToExit.h"
#include "Game/Scripts/Table/TableManager.h"

namespace {

constexpr float SlideDuration = 0.1f;

} // namespace

void TableMenu::OnOpen() {
    Refresh();
    container->SetActive(true);
    _slide.Stop();
    _slide = Tween::AnchoredPositionX(dialogRectTransform, 0, {SlideDuration, Ease::OutSine});
}

void TableMenu::OnClose() {
    _slide.Stop();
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
    co_await Delay(SlideDuration);
    if (safeToLeave) {
        TableManager::GotoExitState();
    } else {
        sureToExit->Open();
    }
}
