/*
 * Declares the builder that sets up a chat dialog under `parent`.
 */
#pragma once

#include "Game/Prelude.h"

class PrivateMessageManager;

PrivateMessageManager& BuildChatDialog(Node& parent);
