#pragma once

struct LobbyLayout;

/// Gives the lobby its level bar, bonuses, offers, missions and store, each with its dialog.
void AddRewardsAndStore(const LobbyLayout& lobby);
