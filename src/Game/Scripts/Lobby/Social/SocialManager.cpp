/*
 * Keeps the social tab bar and its dialogs in step. ChangeTab slides the bar in if needed, moves
 * the selector, recolours the tabs, closes the other dialogs and opens the chosen one. Dialogs may
 * call back into ChangeTab and Hide while this runs, so the current tab and the changing flag are
 * set before any of them is touched.
 */
#include "Game/Scripts/Lobby/Social/SocialManager.h"

#include "Corvane/Managers/AudioManager.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

constexpr float MoveDuration = 0.2f;
constexpr float ShowDelay = 0.2f;
constexpr int NoTab = -1;

} // namespace

void SocialManager::ChangeTab(int tab) {
    if (!_isOpen) {
        Show();
    }
    if (tab == _currentTab) {
        return;
    }
    // Set before the dialog opens: the referral page calls ChangeTab from its own OnOpen, and that
    // nested call must end at the check above.
    _currentTab = tab;
    const auto chosen = static_cast<size_t>(tab);
    _selectorMove.Stop();
    _selectorMove = Tween::LocalPositionY(tabSelector, tabPositions.at(chosen), {MoveDuration});

    // A dialog closed in this loop may call Hide, which would slide the bar out in the middle of
    // the change.
    _changingTabs = true;
    for (size_t i = 0; i < tabDialogs.size(); ++i) {
        const size_t look = i == chosen ? 0 : 1;
        iconImages[i]->SetTint(iconColors[look]);
        labels[i]->SetTint(labelColors[look]);
        if (i != chosen && tabDialogs[i]) {
            tabDialogs[i]->Close();
        }
    }
    _changingTabs = false;

    AudioManager::PlaySoundEffect(AudioManager::Sounds().buttonClick);
    tabDialogs[chosen]->Open();
}

void SocialManager::Show() {
    _isOpen = true;
    container->SetActive(true);
    // A hide may still be sliding. Left running, it would pull the bar back and then switch the
    // container off.
    _slide.Stop();
    _slide = Tween::AnchoredPositionX(tabsRectTransform, 0, {MoveDuration, Ease::OutCirc, ShowDelay});
}

void SocialManager::Hide() {
    if (_changingTabs) {
        return;
    }
    // Forgets the tab, so that choosing the same one after a hide opens its dialog again.
    _currentTab = NoTab;
    _isOpen = false;
    _slide.Stop();
    _slide = Tween::AnchoredPositionX(tabsRectTransform, HiddenX, {MoveDuration, Ease::OutBack});
    _slide.OnComplete([this] { container->SetActive(false); });
}
