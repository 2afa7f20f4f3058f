/*
 * Builds the settings drawer, which waits beyond the right edge of the screen, and connects its
 * controls to SettingsDialog. The dialog frame comes first, then its panel is moved into a drawer
 * node, and the body is filled with switches, account buttons and links. The controls call
 * handlers on SettingsDialog, which also gets references to the nodes it has to update. The
 * lobby's settings button is bound last and opens the finished dialog.
 */
#include "Game/Scenes/Settings/SettingsDrawer.h"

#include "Game/Scenes/Lobby/LobbyLayout.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Lobby/Settings/SettingsDialog.h"

using namespace ui;

namespace {

constexpr float DrawerWidth = 700;
constexpr float EdgeGap = 16;
constexpr float RowGap = 6;
constexpr float AccountHeight = 68;
constexpr Vec2 LinkSize{156, 84};
// Must match the offsets in AddAccount and AddLinks. The account button starts at 84 plus a gap
// and is 68 high, which leaves one more gap below the switches.
constexpr float FootHeight = AccountHeight + LinkSize.y + 2 * theme::GapS;

/// The rows share the height that the screen leaves them.
void AddSwitches(SettingsDialog& settings, Node& body) {
    Node& rows = AddColumn(body, "Switches", Filling({0, 0, 0, FootHeight}), RowGap);
    const auto add = [&](const char* name, const char* icon, const char* text,
                         void (SettingsDialog::*handler)(bool)) -> Toggle& {
        Toggle& toggle = AddSwitchRow(rows, name, icon, Text("Settings", text));
        // The toggle's parent is its row. Giving each row the same weight of 1 makes them divide
        // the column's height equally.
        toggle.GetNode().Parent()->Add<LayoutItem>(1.0f);
        toggle.onValueChanged.Add(settings, handler);
        return toggle;
    };
    settings.soundToggle = add("SoundSwitch", "volume_up", "sound", &SettingsDialog::OnSoundToggle);
    settings.musicToggle = add("MusicSwitch", "music_note", "music", &SettingsDialog::OnMusicToggle);
    settings.vibrateToggle = add("VibrationSwitch", "vibration", "vibration", &SettingsDialog::OnVibrateToggle);
    settings.gameRequestsToggle =
        add("GameRequestSwitch", "style", "gameRequests", &SettingsDialog::OnGameRequestsToggle);
    settings.friendRequestToggle =
        add("FriendRequestSwitch", "person_add", "friendRequests", &SettingsDialog::OnFriendRequestToggle);
    settings.pushNotificationToggle =
        add("NotificationSwitch", "notifications", "notifications", &SettingsDialog::OnPushNotificationToggle);
    // The whole row and not just the toggle, so that icon and caption can be handled along with
    // it.
    settings.pushNotificationParent = settings.pushNotificationToggle->GetNode().Parent();
}

// Both buttons take the same spot and would cover each other if shown together. The dialog gets
// both nodes, so that it can switch between them.
void AddAccount(SettingsDialog& settings, Node& body) {
    const Spot spot = Band(Anchor::Bottom, LinkSize.y + theme::GapS, AccountHeight);
    Button& connect = AddButton(body, "ConnectButton", "link", Text("Settings.connect"), Tone::Blue, spot);
    connect.onClick.Add(settings, &SettingsDialog::FacebookConnect);
    settings.fbConnect = connect.GetNode();

    Button& signOut = AddButton(body, "SignOutButton", "exit_to_app", Text("Settings.signOut"), Tone::Red, spot);
    signOut.onClick.Add(settings, &SettingsDialog::FacebookDisconnect);
    settings.fbDisconnect = signOut.GetNode();
}

void AddLinks(SettingsDialog& settings, Node& body) {
    Node& row = AddRow(body, "Links", Band(Anchor::Bottom, -theme::GapS, LinkSize.y), 0);
    const auto add = [&](const char* name, const char* icon, const char* text, void (SettingsDialog::*handler)()) {
        Node& link = AddNode(row, name, Sized(LinkSize));
        AddIcon(link, icon, At(Anchor::Top, {0, -8}, {40, 40}), theme::TextSoft);
        AddLabel(link, "Label", Text("Settings", text), theme::Caption.Sized(22), Band(Anchor::Bottom, 2, 30));
        // The whole link is pressable, icon and caption included, and not just the label.
        MakePressable(link).onClick.Add(settings, handler);
    };
    add("SupportButton", "help_outline", "support", &SettingsDialog::GetSupport);
    add("FeedbackButton", "feedback", "feedback", &SettingsDialog::GiveFeedback);
    add("PrivacyPolicyButton", "security", "privacy", &SettingsDialog::OpenPrivacyPolicy);
    add("DeleteAccountButton", "delete_forever", "deleteAccount", &SettingsDialog::OpenAccountDeletionForm);
}

} // namespace

SettingsDialog& BuildSettingsDrawer(const LobbyLayout& layout) {
    // The size of zero doesn't matter, because the panel is fitted to the drawer below.
    const DialogFrame frame = AddDialog(*layout.dialogs, "Settings", Text("Settings.title"), {0, 0});
    auto& settings = frame.Add<SettingsDialog>();
    // A button on the dimmer makes a tap beside the drawer close it.
    frame.dimmer.GetNode().Add<Button>().onClick.Add(settings, &SettingsDialog::Close);

    // Anchored to both right corners, so the height follows the screen and the width stays at 700.
    // It starts at ClosedX, the closed position that the dialog itself defines.
    const Spot offScreen{
        Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {SettingsDialog::ClosedX, 0}, {DrawerWidth, 0}};
    settings.dialogRectTransform = AddNode(frame.container, "Drawer", offScreen);
    // The panel now moves with the drawer. The spot is applied after the change of parent because
    // it is measured against the parent: the panel fills the drawer except for 16 at the top,
    // right and bottom, which makes it 684 wide.
    frame.panel.SetParent(*settings.dialogRectTransform);
    Filling({0, EdgeGap, EdgeGap, EdgeGap}).Apply(frame.panel);

    AddSwitches(settings, frame.body);
    AddAccount(settings, frame.body);
    AddLinks(settings, frame.body);
    // Added after the other content of the body, so that it lies on top of it.
    settings.loader = AddLoader(frame.body, true);
    layout.settingsButton->onClick.Add(settings, &SettingsDialog::Open);
    return settings;
}
