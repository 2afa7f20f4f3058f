#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"

// The parts of the lobby screen. Each enters what it makes in the layout, and hands it to the manager and its states.

/// The avatar, name, level and balance along the top, with the coin effects.
void BuildPlayerPanel(LobbyLayout& lobby);
/// The cards of the stake levels, in the middle of `stage`.
void BuildLobbyPager(Node& stage, LobbyLayout& lobby);
/// The leaders, friends, missions and referral buttons, down the left of `stage`.
void BuildLobbyMenu(Node& stage, LobbyLayout& lobby);
