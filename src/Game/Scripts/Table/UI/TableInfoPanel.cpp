/*
 * Fills in the table's stakes and rules, and fades three canvas groups, each with a tween of its
 * own. `_shown` guards the panel's fade, while smoke and details rely on the check in `Fade`.
 */
#include "Game/Scripts/Table/UI/TableInfoPanel.h"

#include <algorithm>

namespace {

constexpr float SlowFade = 1;
constexpr float QuickFade = 0.1f;
/// The icon of a rule that is not in play.
constexpr float UnusedRuleAlpha = 0.1f;

/// Fades all the way from the opposite end, in place of `running`, unless the group rests at `alpha` already.
void Fade(CanvasGroup& group, Tween& running, float alpha, float duration) {
    // A fade under way is replaced even at a matching alpha, since it would move on from there. A
    // fade to 0 that is cut off at 0.4 starts over from 1.
    if (running.IsAlive() || !Approximately(group.Alpha(), alpha)) {
        running.Stop();
        running = Tween::Alpha(group, alpha, {duration}).From(1 - alpha);
    }
}

} // namespace

void TableInfoPanel::OnCreate() {
    GetNode().SetActive(false);
    canvasGroup->SetAlpha(0);
    smokeCanvasGroup->SetAlpha(0);
    tableInfoExtraCanvasGroup->SetAlpha(0);
}

void TableInfoPanel::Refresh(std::int64_t bet, int score, std::int64_t jackpot, bool isStraight, bool joker, bool rush,
                             int lobby, bool isPrivate) {
    betLabel->Set(bet);
    scoreLabel->Set(score);
    jackpotLabel->Set(jackpot);
    gameTypeLabel->Set(isStraight);
    // With three sprites, lobby 7 takes index 2 and lobby -1 takes index 0.
    lobbyImage->sprite = lobbyImageSprites.at(std::clamp<std::ptrdiff_t>(lobby, 0, std::ssize(lobbyImageSprites) - 1));
    jokerImage->SetAlpha(joker ? 1 : UnusedRuleAlpha);
    rushImage->SetAlpha(rush ? 1 : UnusedRuleAlpha);
    privateBadge->SetActive(isPrivate);
}

void TableInfoPanel::Show() {
    // The exchange returns the old flag, so only a change from hidden to shown starts a fade.
    if (!std::exchange(_shown, true)) {
        GetNode().SetActive(true);
        Fade(*canvasGroup, _panelFade, 1, SlowFade);
    }
}

void TableInfoPanel::Hide() {
    if (std::exchange(_shown, false)) {
        // Only the alpha goes down; the node stays active.
        Fade(*canvasGroup, _panelFade, 0, SlowFade);
    }
}

void TableInfoPanel::SmokeOn() {
    Fade(*smokeCanvasGroup, _smokeFade, 1, SlowFade);
}

void TableInfoPanel::SmokeOff() {
    Fade(*smokeCanvasGroup, _smokeFade, 0, QuickFade);
}

void TableInfoPanel::ExtraInfoOn() {
    Fade(*tableInfoExtraCanvasGroup, _extraFade, 1, QuickFade);
}

void TableInfoPanel::ExtraInfoOff() {
    Fade(*tableInfoExtraCanvasGroup, _extraFade, 0, QuickFade);
}
