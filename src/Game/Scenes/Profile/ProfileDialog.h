#pragma once

#include "Game/Prelude.h"

class ProfileCard;
struct LobbyLayout;

/// The scene's one profile card, under its layer of dialogs.
ProfileCard& BuildProfileDialog(Node& dialogs);
/// The same, known to the lobby's manager and hiding the lobby's widgets.
ProfileCard& BuildProfileDialog(const LobbyLayout& layout);
