/*
 * Slides a toast in for a warning, restarts its clock whenever another arrives, and slides it out
 * when the time is up or a card is dragged. `_timerOn` means that the toast is wanted, and turns
 * false as soon as the way out begins.
 */
#include "Game/Scripts/Table/GamePlayWarnings/GamePlayWarnings.h"

#include "Game/Scripts/Table/CardController/DragController.h"

namespace {

constexpr float BounceScale = 1.1f;

/// Not a refusal but what the server did in the player's place.
bool IsTimeOutNotice(GamePlayWarnings::TableWarning warning) {
    using enum GamePlayWarnings::TableWarning;
    return warning == TimeRanOutMoved || warning == TimeRanOutPassed || warning == TimeRanOutDiscarded;
}

} // namespace

void GamePlayWarnings::Refresh(TableWarning warning) {
    // `None` is -1 and has no label, so it must not reach the lookup below.
    if (warning == TableWarning::None) {
        return;
    }
    // A toast that is on its way out comes back.
    if (!std::exchange(_timerOn, true)) {
        container->SetActive(true);
        Slide(showSettings);
    }
    _timer = 0;
    _duration = IsTimeOutNotice(warning) ? TimeOutNoticeDuration : WaitForCloseDuration;

    // The list needs nine labels in enum order.
    const Ref<Node>& label = warningLabels.at(static_cast<size_t>(warning));
    if (std::exchange(_selectedWarning, warning) == warning) {
        // Stopped and set back to 1 first, or quick repeats would bounce from a half-swollen
        // scale.
        Tween::StopAll(label);
        Tween::Scale(label->SetLocalScale(1), BounceScale, labelBounceSettings);
        return;
    }
    for (const Ref<Node>& each : warningLabels) {
        each->SetActive(each == label);
    }
}

void GamePlayWarnings::OnFrame() {
    if (!_timerOn) {
        return;
    }
    _timer += Time::Delta();
    if (_timer >= _duration || (dragController && dragController->draggingCard)) {
        Hide();
    }
}

void GamePlayWarnings::Hide() {
    if (!std::exchange(_timerOn, false)) {
        return;
    }
    Slide(hideSettings);
    _slide.OnComplete([this] { container->SetActive(false); });
}

void GamePlayWarnings::Slide(const TweenRange<float>& way) {
    // A hide slide left running would switch the container off under a toast that has come back.
    _slide.Stop();
    _slide = Tween::AnchoredPositionY(container, way.to, way.settings).From(way.from);
}
