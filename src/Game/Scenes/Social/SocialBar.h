#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Lobby/Social/SocialManager.h"

/// The lobby's social tab bar, which is built when it is first asked for.
SocialManager& SocialBarOf(const LobbyLayout& layout);

/// The frame of one of the bar's dialogs: a panel that fills the screen beside the bar and under the player's panel.
/// Its body is at least 1280 x 500.
ui::DialogFrame AddSocialPage(const LobbyLayout& layout, std::string name, Text title);

/// Adds the page's script and makes it that tab of the bar.
template <class Dialog>
Dialog& AddSocialDialog(const LobbyLayout& layout, const ui::DialogFrame& page, int tab) {
    auto& dialog = page.Add<Dialog>();
    dialog.objectsToHide = layout.objectsToHide;
    dialog.socialManager = SocialBarOf(layout);
    dialog.socialManager->tabDialogs.at(static_cast<size_t>(tab)) = dialog;
    return dialog;
}
