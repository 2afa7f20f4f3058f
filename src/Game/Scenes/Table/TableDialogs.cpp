/*
 * Builds the table menu, the question before leaving and the notice of a lost seat on the dialog
 * canvas, and adds the button that opens the menu. Each builder makes a frame, puts the script on
 * it and connects the buttons to that script's methods. The links between the scripts are set at
 * the end: the menu gets the question, the manager the notice, and the UI layer the menu and its
 * button.
 */
#include "Game/Scenes/Table/TableDialogs.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Table/Menu/TableMenu.h"
#include "Game/Scripts/Table/SeatLost/SeatLost.h"
#include "Game/Scripts/Table/SureToExit/SureToExit.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "Game/Scripts/Util/Locale.h"

namespace {

using theme::Margin;

SureToExit& BuildSureToExit(Node& dialogs) {
    constexpr Vec2 ButtonSize{330, 92};
    const ui::DialogFrame frame = ui::AddDialog(dialogs, "SureToExit", Text("Table.sureTitle"), {820, 400});
    ui::PopInWhenShown(frame.panel);
    auto& dialog = frame.Add<SureToExit>();
    dialog.overlay = frame.dimmer;
    // The bottom inset is the height of the buttons plus a gap, so the area of the text ends above
    // the row.
    ui::AddLabel(frame.body, "Question", Text("Table.sureText"), theme::Body.Sized(30).Wrapped(),
                 ui::Filling({theme::GapL, 0, theme::GapL, ButtonSize.y + theme::GapS}));

    Node& row = ui::AddRow(frame.body, "Buttons", ui::Band(Anchor::Bottom, 0, ButtonSize.y), theme::GapL);
    ui::AddButton(row, "ConfirmLeaveButton", Text("Table.leave"), ui::Tone::Red, ui::Sized(ButtonSize))
        .onClick.Add(dialog, &SureToExit::Leave);
    // Leaving forfeits the bet, so Enter stays.
    ui::AsDefault(ui::AddButton(row, "StayButton", Text("Table.stay"), ui::Tone::Green, ui::Sized(ButtonSize)))
        .onClick.Add(dialog, &SureToExit::Close);
    return dialog;
}

SeatLost& BuildSeatLost(Node& dialogs) {
    constexpr Vec2 ButtonSize{360, 92};
    const ui::DialogFrame frame = ui::AddDialog(dialogs, "SeatLost", Text("Table.seatLostTitle"), {820, 420});
    ui::PopInWhenShown(frame.panel);
    auto& dialog = frame.Add<SeatLost>();
    Label& message = ui::AddLabel(frame.body, "Message", Text("Table.seatLostAway"), theme::Body.Sized(30).Wrapped(),
                                  ui::Filling({theme::GapL, 0, theme::GapL, ButtonSize.y + theme::GapS}));
    // The Locale lets the script put another text in the message; seatLostAway is just the one it
    // starts with.
    dialog.message = message.GetNode().Add<Locale>();
    ui::AsDefault(ui::AddButton(frame.body, "ToLobbyButton", Text("Table.backToLobby"), ui::Tone::Green,
                                ui::At(Anchor::Bottom, {0, 0}, ButtonSize)))
        .onClick.Add(dialog, &SeatLost::GoToLobby);
    return dialog;
}

void AddMenuRows(TableMenu& menu, Node& body) {
    Node& rows = ui::AddColumn(body, "Rows", {}, 16);
    menu.soundToggle = ui::AddSwitchRow(rows, "SoundSwitch", "volume_up", Text("Table.sounds"));
    menu.musicToggle = ui::AddSwitchRow(rows, "MusicSwitch", "music_note", Text("Table.music"));
    menu.vibrateToggle = ui::AddSwitchRow(rows, "VibrationSwitch", "vibration", Text("Table.vibration"));
    menu.soundToggle->onValueChanged.Add(menu, &TableMenu::OnSoundToggle);
    menu.musicToggle->onValueChanged.Add(menu, &TableMenu::OnMusicToggle);
    menu.vibrateToggle->onValueChanged.Add(menu, &TableMenu::OnVibrateToggle);
    ui::AddButton(body, "LeaveTableButton", "exit_to_app", Text("Table.leaveTable"), ui::Tone::Red,
                  ui::Band(Anchor::Bottom, 0, 92))
        .onClick.Add(menu, &TableMenu::Leave);
}

TableMenu& BuildMenu(Node& dialogs) {
    constexpr Vec2 Size{520, 550};
    const ui::DialogFrame frame = ui::AddDialog(dialogs, "TableMenu", Text("Table.menu"), Size);
    auto& menu = frame.Add<TableMenu>();
    frame.dimmer.SetAlpha(0.4f);
    // A tap beside the menu closes it. The two other dialogs get no such button from their
    // builders.
    frame.dimmer.GetNode().Add<Button>().onClick.Add(menu, &TableMenu::Close);

    // The drawer is the panel plus a margin on each side and starts at ClosedX. The script is
    // given the drawer, so that moving this one node moves the whole menu.
    Node& drawer =
        ui::AddNode(frame.container, "Drawer", ui::Pinned(Anchor::TopLeft, {TableMenu::ClosedX, 0}, Size + 2 * Margin));
    // With its local values kept, the panel sits in the drawer as it sat in the container. Keeping
    // its place on the screen instead would cancel out the closed position of the drawer.
    frame.panel.SetParent(drawer, Keep::LocalValues);
    menu.dialogRectTransform = drawer;
    AddMenuRows(menu, frame.body);
    return menu;
}

} // namespace

void BuildTableDialogs(const TableLayout& layout) {
    // The menu comes first because the next line stores the question in it. All three dialogs
    // share a parent, where the question and the notice follow the menu in child order.
    TableMenu& menu = BuildMenu(*layout.dialogs);
    menu.sureToExit = BuildSureToExit(*layout.dialogs);
    layout.manager->seatLost = BuildSeatLost(*layout.dialogs);
    Button& button = ui::AddIconButton(*layout.hud, "MenuButton", "menu", ui::Tone::Glass,
                                       ui::At(Anchor::TopLeft, {Margin, -Margin}, {80, 84}));
    button.onClick.Add(menu, &TableMenu::Open);
    layout.ui->tableMenu = menu;
    layout.ui->tableMenuButton = button.GetNode();
}
