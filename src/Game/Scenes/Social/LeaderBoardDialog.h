#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"

class LeaderBoardManager;

/// The third tab of the social bar, opened by the lobby's panel of leaders.
LeaderBoardManager& BuildLeaderBoardDialog(const LobbyLayout& layout);
