#pragma once

#include <string_view>

#include "Game/Prelude.h"

class AdBonusButton;
class DailyBonusButton;
class DailyBonusManager;

/// Hands the server's bonus updates to the widgets that show them. Any of those may be unset.
class BonusManager final : public Component {
public:
    Ref<DailyBonusManager> dailyBonusManager;
    Ref<DailyBonusButton> dailyBonusButton;
    Ref<DailyBonusButton> dailyBonusTutorialButton;
    Ref<AdBonusButton> adBonusButton;

    void OnUpdateBonus(std::string_view id);
};
