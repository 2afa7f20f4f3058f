#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"
#include "Game/Scripts/Lobby/Social/SocialManager.h"

/// The lobby's social tab bar, which is built when it is first asked for. Each tab's dialog puts itself into
/// `tabDialogs`.
SocialManager& SocialBarOf(const LobbyLayout& layout);
