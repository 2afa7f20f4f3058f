#pragma once

#include "Game/Prelude.h"

class ProfileCard;
struct LobbyLayout;
struct TableLayout;

/// The scene's one profile card, under its layer of dialogs.
ProfileCard& BuildProfileDialog(Node& dialogs);
/// The same, known to the lobby's manager and hiding the lobby's widgets.
ProfileCard& BuildProfileDialog(const LobbyLayout& layout);
/// The same at the table, where a seat opens it, known to the table's manager and hiding the table's HUD.
ProfileCard& BuildProfileDialog(const TableLayout& layout);
