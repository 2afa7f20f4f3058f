#pragma once

#include "Game/Scripts/Claims/BonusButton.h"

/// The button of the time bonus.
class DailyBonusButton final : public BonusButton {
public:
    static constexpr const char* BonusId = "time";

    void Refresh() override;

private:
    int Remaining() const override;
};
