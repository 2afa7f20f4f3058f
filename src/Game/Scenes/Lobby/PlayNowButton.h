#pragma once

#include "Game/Scenes/Theme/Kit.h"

class LobbyManager;

/// The big green button, bound to `manager`. Its one `Locale` takes the number of players online.
Button& AddPlayNowButton(Node& parent, LobbyManager& manager, const ui::Spot& spot);
