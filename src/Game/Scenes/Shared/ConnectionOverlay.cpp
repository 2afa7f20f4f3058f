/*
 * Builds a dialog with two notices in the same place, one for connecting and one for a lost
 * connection, and gives both to the `ConnectionErrorManager`. The manager sits on the root,
 * outside the dialog, so hiding the dialog does not disable it.
 */
#include "Game/Scenes/Shared/ConnectionOverlay.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Platform/UI/Canvas.h"

using namespace ui;

namespace {

constexpr float PanelWidth = 720;
const Spot SignSpot = At(Anchor::Top, {0, -36}, {104, 104});

// Sign and texts are measured from the top, so they sit alike in panels of different heights. The
// explanation ends at 222 + 80 = 302, just inside the 310 of the connecting notice; the taller one
// needs the rest for its button.
Node& AddNotice(Node& dialog, std::string name, float height, Text title, Text explanation) {
    Node& panel = AddPanel(dialog, std::move(name), theme::DialogPlate, Sized({PanelWidth, height}));
    AddLabel(panel, "Title", std::move(title), theme::Title.Sized(46), Band(Anchor::Top, -156, 60, theme::GapL));
    AddLabel(panel, "Explanation", std::move(explanation), theme::Body.Wrapped().Top().In(theme::TextSoft),
             Band(Anchor::Top, -222, 80, 48));
    PopInWhenShown(panel);
    return panel;
}

} // namespace

ConnectionErrorManager& BuildConnectionOverlay(Node& sceneRoot) {
    Node& root = Canvas::Create(sceneRoot, "ConnectionOverlay", theme::Layer::ConnectionOverlay).GetNode();
    Node& dialog = AddNode(root, "Dialog");
    dialog.SetActive(false);
    AddDimmer(dialog);

    Node& connecting = AddNotice(dialog, "Connecting", 310, Text("Shared.connecting"), Text("Shared.connectingNote"));
    AddLoader(AddNode(connecting, "Sign", SignSpot)).SetActive(true);

    Node& lost = AddNotice(dialog, "Disconnected", 440, Text("Shared.disconnected"), Text("Shared.disconnectedNote"));
    AddIcon(lost, "cloud_off", SignSpot, theme::Gold);
    Button& button = AddButton(lost, "ReconnectButton", "refresh", Text("Shared.reconnect"), Tone::Green,
                               At(Anchor::Bottom, {0, theme::GapL}, {360, 88}));

    auto& overlay = root.Add<ConnectionErrorManager>();
    overlay.dialog = dialog;
    overlay.connecting = connecting;
    overlay.disconnected = lost;
    overlay.button = button;
    // Wired last, because the handler needs the manager, which is added after the button.
    button.onClick.Add(overlay, ConnectionErrorManager::Reconnect);
    return overlay;
}
