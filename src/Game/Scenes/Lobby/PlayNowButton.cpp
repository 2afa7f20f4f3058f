/*
 * Builds the play-now button, which the lobby's row and the tutorial both use.
 */
#include "Game/Scenes/Lobby/PlayNowButton.h"

#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Util/Locale.h"

Button& AddPlayNowButton(Node& parent, LobbyManager& manager, const ui::Spot& spot) {
    Button& button = ui::AddBlankButton(parent, "PlayNowButton", ui::Tone::Green, spot);
    // The lambda holds a reference, so `manager` must outlive the button's clicks.
    button.onClick.Add(manager, [&manager] { manager.SendPlayNow(); });
    Node& face = ui::FaceOf(button);
    ui::AddLabel(face, "Label", Text("Lobby.playNow"), theme::Title.Sized(56), ui::Band(Anchor::Center, 14, 64, 16));
    ui::AddLabel(face, "Online", Text("Lobby.online").With(0), theme::Caption.In(Color::Hex(0xdcffe6)).Shadowed(),
                 ui::Band(Anchor::Center, -32, 30, 16))
        .GetNode()
        .Add<Locale>();
    return button;
}
