#pragma once

#include "Game/Prelude.h"

namespace engine {
class Label;
}

/// A level's number and a bar for how much of it is done. Progress counts 100 to the level: 512.3 is level 5, 12.3 %.
class LevelProgressBar final : public Component {
public:
    /// Optional.
    Ref<Label> numberLabel;
    Ref<Node> progressBar;
    float minWidth = 0;
    float maxWidth = 0;
    /// Seconds for a whole level.
    float animationDuration = 1;

    int currentNumber = 0;
    /// Where the last move ended.
    float currentProgress = 0;

    /// Ignores anything but a number above 0.
    void Set(float progress, bool animated);

private:
    void Show(double progress);

    Tween _progressTween;
};
