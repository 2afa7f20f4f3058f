/*
 * Runs a prompt that slides in, waits for an answer and slides out, or is passed over at once when
 * show is false. Derived states answer through DismissAndMoveOn, which hides the dialog before
 * moving on.
 */
#include "Game/Scripts/Login/States/PromptState.h"

#include <utility>

#include "Platform/UI/CanvasGroup.h"

namespace {

constexpr float SlideDistance = 30;
constexpr float SlideDuration = 0.5f;
constexpr float FadeDuration = 0.3f;
constexpr float DimDuration = 1;
constexpr double PauseAfterHiding = 0.2;

} // namespace

void PromptState::OnCreate() {
    // Taken before any animation moves or fades these, since Show and Hide work from the resting
    // values.
    _restingY = dialogPanel->LocalPosition().y;
    _dimAlpha = backgroundImage->Alpha();
}

Task<> PromptState::Enter() {
    SetVisible(false);
    if (show) {
        Show();
    } else {
        MoveOn();
    }
    return {};
}

void PromptState::Show() {
    _awaitsAnswer = true;
    SetVisible(true);
    CanvasGroup* group = dialogPanel->Get<CanvasGroup>();
    group->SetAlpha(0);
    backgroundImage->SetAlpha(0);
    _dimming = Tween::Alpha(backgroundImage, _dimAlpha, {DimDuration});
    _slide = Tween::LocalPositionY(dialogPanel, _restingY, {SlideDuration}).From(_restingY + SlideDistance);
    _fade = Tween::Alpha(group, 1, {FadeDuration});
}

Sequence PromptState::Hide() {
    // The dimming runs for a full second, so a quick answer would otherwise leave it working
    // against the fade-out.
    for (const Tween& showing : {_dimming, _slide, _fade}) {
        showing.Stop();
    }
    Tween::Alpha(dialogPanel->Get<CanvasGroup>(), 0, {FadeDuration, Ease::OutBack}).From(1);
    return Sequence::Create(this)
        .Group(Tween::Alpha(backgroundImage, 0, {SlideDuration}))
        .Group(Tween::LocalPositionY(dialogPanel, _restingY + SlideDistance, {SlideDuration}));
}

Task<> PromptState::DismissAndMoveOn() {
    // Cleared before the first wait, so a second tap during the slide cannot move on twice.
    _awaitsAnswer = false;
    co_await Hide();
    SetVisible(false);
    co_await Delay(PauseAfterHiding);
    MoveOn();
}

void PromptState::SetVisible(bool visible) {
    dialogPanel->SetActive(visible);
    canvasObject->SetActive(visible);
    // Only a wait that this prompt itself hid is shown again, and only once.
    if (visible && waitBehind && waitBehind->ActiveSelf()) {
        _hidesWait = true;
        waitBehind->SetActive(false);
    } else if (!visible && std::exchange(_hidesWait, false) && waitBehind) {
        waitBehind->SetActive(true);
    }
}
