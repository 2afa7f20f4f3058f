#pragma once

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendStatus.h"

/// `lastSeen` is the text for a player who is offline; its variable is in minutes.
FriendStatus& AddPresenceLine(Node& parent, std::string name, const Text& lastSeen, const ui::Spot& spot);
