#pragma once

#include "Game/Prelude.h"

class NotificationsManager;

/// The toasts of friends' news and invitations, with a template for each kind, made under `parent` and beneath the
/// dialogs there: a toast that plays on when a dialog opens must not cover the dialog's title.
NotificationsManager& BuildNotifications(Node& parent);
