#pragma once

#include "Game/Scenes/Lobby/LobbyLayout.h"
#include "Game/Scenes/Theme/Kit.h"

/// The room that the social bar takes at the screen's left edge.
inline constexpr float SocialBarWidth = 355;

/// The frame that the social bar's three dialogs share, to the right of the bar. The bar dims the lobby for them all,
/// so that changing tabs does not flicker.
template <class Dialog>
struct SocialPage {
    SocialPage(const LobbyLayout& layout, std::string name, Text title)
        : frame(ui::AddDialog(*layout.dialogs, std::move(name), std::move(title), {0, 0})),
          dialog(frame.Add<Dialog>()) {
        frame.dimmer.GetNode().SetActive(false);
        ui::At(Anchor::Center, {SocialBarWidth / 2 - theme::GapS, 0}, {1270, 720}).Apply(frame.panel);
        dialog.objectsToHide = layout.objectsToHide;
    }

    const ui::DialogFrame frame;
    Dialog& dialog;
};
