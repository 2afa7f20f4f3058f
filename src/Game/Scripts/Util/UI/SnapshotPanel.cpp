/*
 * Fades a blurred picture of the screen in or out through one shared tween, started by both `Show`
 * and `Hide`.
 */
#include "Game/Scripts/Util/UI/SnapshotPanel.h"

#include "Platform/Graphics/Renderer.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

namespace {

constexpr float FadeTime = 0.2f;

} // namespace

void SnapshotPanel::Show(std::function<void()> onReady) {
    image->sprite = Renderer::BlurredSnapshot();
    // An image without a picture would be a plain fill.
    image->SetAlpha(image->sprite ? 1 : 0);
    FadeTo(1, std::move(onReady));
}

void SnapshotPanel::Hide(std::function<void()> onHidden) {
    // The picture goes once the fade is over; a `Show` in between cancels this and keeps its new
    // picture. `onHidden` must hold a function.
    FadeTo(0, [this, onHidden = std::move(onHidden)] {
        image->sprite = {};
        onHidden();
    });
}

void SnapshotPanel::FadeTo(float alpha, std::function<void()> then) {
    _fade.Stop();
    _fade = Sequence::Create(this).Chain(Tween::Alpha(group, alpha, {FadeTime})).OnComplete(std::move(then));
}
