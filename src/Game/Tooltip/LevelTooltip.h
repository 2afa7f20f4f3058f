#pragma once

#include "Game/Tooltip/TooltipBase.h"

namespace engine {
class Label;
}
class Locale;

/// Tells the player's level, how far it has come and what the next one pays.
class LevelTooltip : public TooltipBase {
public:
    Ref<Label> lv;
    Ref<Locale> progress;
    Ref<Locale> prize;

    void OpenTooltip(bool withAnimation = true) override;
};
