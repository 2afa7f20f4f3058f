/*
 * Writes the score into its label, either at once or timed with a pop of the panel, and returns
 * the sequence so that callers can chain or wait on it.
 */
#include "Game/Scripts/Table/Seat/SeatScore.h"

#include <fmt/format.h>

namespace {

constexpr float PopScale = 1.2f;
constexpr float SwellDuration = 0.3f;
constexpr float SettleDuration = 0.1f;

} // namespace

Sequence SeatScore::UpdateScore(bool force, float delay) {
    const Sequence update = Sequence::Create(this);
    if (force) {
        WriteLabel();
        return update;
    }
    // With a delay of 1 second the text changes at 1, the panel swells to 1.2 times its size until
    // 1.3 and is back at 1.4.
    const Vec3 scale = scorePanel->LocalScale();
    // The panel pops as the new score appears.
    return update.InsertCallback(delay, [this] { WriteLabel(); })
        .Insert(delay, Tween::Scale(scorePanel, scale * PopScale, {SwellDuration}))
        .Insert(delay + SwellDuration, Tween::Scale(scorePanel, scale, {SettleDuration}));
}

void SeatScore::WriteLabel() const {
    scoreLabel->SetLiteral(fmt::format("{}/{}", score, tableScore));
}
