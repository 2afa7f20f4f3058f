#include "Game/Tooltip/LevelTooltip.h"

#include <algorithm>

#include "Corvane/Model/Me.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Label.h"

void LevelTooltip::OpenTooltip(bool withAnimation) {
    const Me& me = Me::Player;
    // Not the progress modulo 100: just short of a level it is rounded up into the next hundred.
    const double percent = me.LevelProgress() - 100.0 * me.LevelNumber;
    lv->SetString(std::to_string(me.LevelNumber));
    progress->Set(static_cast<int>(std::clamp(percent, 0.0, 99.0)));
    prize->Set(me.NextLevelUpBonus);
    TooltipBase::OpenTooltip(withAnimation);
}
