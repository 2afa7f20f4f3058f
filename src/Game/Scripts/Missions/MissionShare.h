#pragma once

#include "Game/Prelude.h"

/// How much of a mission's bar is filled: from 0 to 1, whatever numbers the server sent.
inline float MissionShare(int progress, int total) {
    return total > 0 ? Clamp01(static_cast<float>(progress) / static_cast<float>(total)) : 0;
}
