#pragma once

#include "Game/Prelude.h"

class DialogBase;

/// Signs the player in again with Facebook without leaving the lobby, for the settings and the profile card alike.
namespace FacebookLink {

bool IsLinked();
/// Not at a table, where a new connection would forfeit the match.
bool IsPossibleHere();

/// Shows `loader` until the sign-in is decided. Success closes `dialog` and replaces the realtime connection, whether
/// or not the dialog still exists; anything else leaves the player signed in as before.
void Connect(DialogBase& dialog, Ref<Node> loader);

} // namespace FacebookLink
