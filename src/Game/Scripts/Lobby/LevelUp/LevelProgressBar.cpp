/*
 * Moves the bar from its current progress to a new one, deriving number and width from each value
 * on the way.
 */
#include "Game/Scripts/Lobby/LevelUp/LevelProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game/Scripts/Util/UI/UIExtensions.h"
#include "Platform/UI/Label.h"

namespace {

constexpr float PerLevel = 100;
constexpr float StandingDuration = 0.1f;

} // namespace

void LevelProgressBar::Set(float progress, bool animated) {
    if (!std::isfinite(progress) || progress <= 0) {
        return;
    }
    // Completing the earlier move sets currentProgress to its target, where this one then starts.
    _progressTween.Complete();
    // From 450 to 512.3 at 1 s per level takes 0.623 s. An unchanged value gives 0 and uses
    // StandingDuration.
    const float duration = std::abs(progress - currentProgress) * animationDuration / PerLevel;
    const TweenSettings settings{duration > 0 ? duration : StandingDuration};
    _progressTween = Tween::Value(this, currentProgress, progress, settings, [this](double value) { Show(value); });
    _progressTween.OnComplete([this, progress] { currentProgress = progress; });
    if (!animated) {
        _progressTween.Complete();
    }
}

void LevelProgressBar::Show(double progress) {
    double level = 0;
    const auto ratio = static_cast<float>(std::modf(progress / PerLevel, &level));
    // Capped first, because converting a double beyond the range of int is undefined.
    currentNumber = static_cast<int>(std::min<double>(level, std::numeric_limits<int>::max()));
    if (numberLabel) {
        numberLabel->SetString(std::to_string(std::max(currentNumber, 1)));
    }
    UIExtensions::SetSizeDelta(progressBar, Lerp(minWidth, maxWidth, ratio));
}
