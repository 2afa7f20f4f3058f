#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"

class FriendsManager;

/// The first tab of the social bar, opened by the lobby's friends button.
FriendsManager& BuildFriendsDialog(const LobbyLayout& layout);
