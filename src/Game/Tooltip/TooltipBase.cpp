/*
 * Runs scale and text alpha side by side in one shared sequence, which each opening or closing
 * first stops and replaces.
 */
#include "Game/Tooltip/TooltipBase.h"

#include "Platform/UI/CanvasGroup.h"

namespace {

// Of the bounce's duration.
constexpr float FadeInShare = 0.8f;
constexpr float FadeOutShare = 0.5f;

} // namespace

void TooltipBase::CheckSequence(bool) {
    sequence.Stop();
    sequence = Sequence::Create(this);
}

void TooltipBase::OpenTooltip(bool withAnimation) {
    // Shrunk before it is activated, so that it never shows at full size first.
    container->SetLocalScale(0);
    container->SetActive(true);
    bg->SetActive(true);
    CheckSequence(withAnimation);
    sequence.Group(Tween::Scale(container, 1, {animDuration, Ease::OutBounce}))
        .Group(Tween::Alpha(texts, 1, {animDuration * FadeInShare}).From(0));
}

void TooltipBase::CloseTooltip(bool withAnimation) {
    CheckSequence(withAnimation);
    bg->SetActive(false);
    // The container stays active until the shrinking ends; the texts are gone halfway, after 0.1
    // of 0.2 seconds.
    sequence.Group(Tween::Scale(container, 0, {animDuration, Ease::InBounce}))
        .Group(Tween::Alpha(texts, 0, {animDuration * FadeOutShare}))
        .ChainCallback([this] { container->SetActive(false); });
}
