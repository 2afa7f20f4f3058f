#pragma once

#include "Game/Prelude.h"

class AdBonusButton;
class AdBonusManager;
class DailyBonusButton;
class DailyBonusManager;

// The two buttons fill `place`, which should be about 330 x 104. What a press does is for the caller to bind.

DailyBonusButton& BuildDailyBonusButton(Node& place);
AdBonusButton& BuildAdBonusButton(Node& place);

DailyBonusManager& BuildDailyBonusDialog(Node& parent);
AdBonusManager& BuildAdBonusDialog(Node& parent);
