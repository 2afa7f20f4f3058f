#pragma once

#include "Game/Prelude.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Label.h"

/// A message that fades in, stays a while and fades out again.
class ErrorPulse final : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Label> label;

    /// Starts over when it is already showing. The hold follows the fade out too.
    Tween Play(float hold = 1.5f, float fade = 0.2f) {
        Hide();
        _pulse = Tween::Alpha(group, 1, {.duration = fade, .endDelay = hold, .cycles = 2, .mode = CycleMode::Rewind});
        return _pulse;
    }
    Tween Play(Text message, float hold = 1.5f) {
        label->SetText(std::move(message));
        return Play(hold);
    }
    void Hide() {
        _pulse.Stop();
        group->SetAlpha(0);
    }
    bool IsPlaying() const { return _pulse.IsAlive(); }

private:
    Tween _pulse;
};
