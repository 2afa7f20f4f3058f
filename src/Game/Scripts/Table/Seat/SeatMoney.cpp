/*
 * Keeps the sitter's true amount apart from the figure drawn, and animates the second towards the
 * first.
 */
#include "Game/Scripts/Table/Seat/SeatMoney.h"

void SeatMoney::UpdateMoney(std::int64_t money, bool force) {
    // The new amount is stored before any return, so that a hidden display knows on enabling what
    // to count up to.
    if (std::exchange(_money, money) == money && !force) {
        return;
    }
    // The comparison is with the figure drawn, not the old target: at 150 on the way to 300, a new
    // amount of 200 still counts up.
    if (force || money < _drawn) {
        _countUp.Stop();
        Draw(money);
    } else if (IsRunning()) {
        CountUp();
    }
}

void SeatMoney::OnEnable() {
    if (_money < _drawn) {
        Draw(_money);
    } else if (_money > _drawn) {
        CountUp();
    }
}

void SeatMoney::OnDisable() {
    // It goes on from the figure reached once it shows again.
    _countUp.Stop();
}

void SeatMoney::CountUp() {
    _countUp.Stop();
    const std::int64_t from = _drawn;
    const std::int64_t to = _money;
    _countUp = Tween::Value(this, 0, 1, {countUpDuration, Ease::OutQuad}, [this, from, to](double done) {
        const double gain = static_cast<double>(to - from);
        // From 100 to 300, half done draws 200. The last step draws the target itself, so rounding
        // cannot leave it short.
        Draw(done < 1 ? from + static_cast<std::int64_t>(gain * done) : to);
    });
}

void SeatMoney::Draw(std::int64_t money) {
    _drawn = money;
    seatMoney->SetVariable(money);
}
