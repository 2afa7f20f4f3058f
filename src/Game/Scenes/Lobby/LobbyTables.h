#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"

/// The table list, the create-table panel and the toasts of friends and invitations, bound to the lobby's buttons.
/// The friends dialog must be built first: its challenges open the create-table panel.
void AddTablesAndInvitations(const LobbyLayout& lobby);
