#pragma once

#include "Game/Prelude.h"

class LandingState;

/// The room and the logo's parts, unseen and at the places from which `landing` brings them in.
void BuildSplashPicture(Node& parent, LandingState& landing);
