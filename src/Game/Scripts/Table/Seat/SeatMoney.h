#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/WorldText.h"

/// A sitter's chips. A rise counts up from the figure drawn, as the lobby's balance does, so that chips won, bought
/// or claimed at the table are seen arriving: while the figure is out of sight, as behind a dialog or under the
/// scores of a match, the count-up waits until it shows again. A fall is drawn at once.
class SeatMoney : public Component {
public:
    Ref<WorldText> seatMoney;
    /// Seconds that a rise takes to count up.
    float countUpDuration = 0.8f;

    /// `force` draws the money at once, as when someone sits down.
    void UpdateMoney(std::int64_t money, bool force);
    bool IsCounting() const { return _countUp.IsAlive(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void CountUp();
    void Draw(std::int64_t money);

    /// What the figure shows or counts towards.
    std::int64_t _money = 0;
    std::int64_t _drawn = 0;
    Tween _countUp;
};
