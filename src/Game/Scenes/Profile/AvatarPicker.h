#pragma once

#include "Game/Prelude.h"

class ProfileCard;

/// The profile card's page of pictures.
void BuildAvatarPicker(ProfileCard& card, Node& parent);
