#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"

/// The prompts and tutorials of the start-up flow, and its states on the manager's node under the ids that the remote
/// "lobby_flow_order" lists. The rewards and the store must be built first: the tutorials lead to them.
void AddStartUpFlow(const LobbyLayout& lobby);
