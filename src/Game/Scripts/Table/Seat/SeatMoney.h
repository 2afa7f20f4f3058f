#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/WorldText.h"

/// A sitter's chips.
class SeatMoney : public Component {
public:
    Ref<WorldText> seatMoney;

    void UpdateMoney(std::int64_t money, bool /*force*/) {
        if (std::exchange(_money, money) != money) {
            seatMoney->SetVariable(money);
        }
    }

private:
    std::int64_t _money = 0;
};
