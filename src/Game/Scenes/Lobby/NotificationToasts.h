#pragma once

#include "Game/Prelude.h"

class NotificationsManager;

/// The toasts of friends' news and invitations, with a template for each kind, made under `toasts`.
NotificationsManager& BuildNotifications(Node& toasts);
