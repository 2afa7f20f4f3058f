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

/// Switching a tab's toggle on shows that tab; toggle i is tab i.
template <class Dialog>
void BindTabs(Dialog& dialog) {
    for (size_t tab = 0; tab < dialog.tabToggles.size(); ++tab) {
        dialog.tabToggles[tab]->onValueChanged.Add(dialog, [&dialog, tab](bool on) {
            if (on) {
                dialog.ChangeTab(static_cast<int>(tab));
            }
        });
    }
}
