#pragma once

class SettingsDialog;
struct LobbyLayout;

/// The settings, opened by the lobby's gear.
SettingsDialog& BuildSettingsDrawer(const LobbyLayout& layout);
