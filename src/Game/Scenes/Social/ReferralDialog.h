#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"

class ReferralManager;

/// The second tab of the social bar, opened by the lobby's referral button.
ReferralManager& BuildReferralDialog(const LobbyLayout& layout);
