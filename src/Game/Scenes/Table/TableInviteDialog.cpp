/*
 * Builds the drawer in which a player invites others to the table, with a tab for players, a tab
 * for friends and one list for both. The rows are not made here: the TableInviteManager is given a
 * builder for them along with the container they go into. The finished dialog is stored in the
 * table manager and in the opponent's seat, so both must exist before this runs.
 */
#include "Game/Scenes/Table/TableInviteDialog.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableInvite/TableInviteItem.h"
#include "Game/Scripts/Table/TableInvite/TableInviteManager.h"
#include "Game/Scripts/Table/TableManager.h"

namespace {

using namespace ui;

// The drawer adds a margin on both sides of the panel, which makes it exactly ClosedX wide. Moved
// that far to the right, it is just out of view; a width set on its own would leave a strip
// showing or lengthen the way in.
constexpr Vec2 PanelSize{TableInviteManager::ClosedX - 2 * theme::Margin, 732};
constexpr float TabsHeight = 72;
constexpr float RowHeight = 108;
constexpr Vec2 InviteSize{168, 72};

TableInviteItem& BuildRow(Node& content) {
    // The avatar ends at 16 + 84 = 100, so the texts begin 18 units after it.
    constexpr float TextLeft = 118;
    Node& row = AddListRow(content, "InviteRow", RowHeight);
    auto& item = row.Add<TableInviteItem>();
    item.avatar = AddAvatar(row, "Avatar", At(Anchor::Left, {16, 0}, {84, 84}), false);
    item.nickLabel = AddLabel(row, "Nick", {}, theme::Strong.Sized(30).Left().Ellipsized(),
                              At(Anchor::Left, {TextLeft, 18}, {250, 42}));
    item.moneyLabel = MakeLocale(AddChipAmount(row, "Chips", Chips(), At(Anchor::Left, {TextLeft, -22}, {250, 36}),
                                               theme::Amount.Sized(26), Anchor::Left));

    // Added after the avatar and the texts but before the button, so it dims the former and leaves
    // the invitation clear.
    item.overlay =
        AddImage(row, "Overlay", art::Rounded(theme::Tile.radius), {}, theme::Night.WithAlpha(0.45f)).GetNode();
    Button& invite = AddButton(row, "InviteButton", "person_add", Text("Invite.invite"), Tone::Green,
                               At(Anchor::Right, {-16, 0}, InviteSize));
    invite.onClick.Add(item, &TableInviteItem::SendInvite);
    item.button = invite;
    item.buttonInvite = invite.GetNode();

    // Takes the same spot and size as the button, so that the row keeps its layout when one
    // replaces the other.
    Node& tick = AddNode(row, "Invited", At(Anchor::Right, {-16, 0}, InviteSize));
    AddIcon(tick, "check_circle", At(Anchor::Left, {4, 0}, {40, 40}), theme::Green);
    AddLabel(tick, "Label", Text("Invite.invited"), theme::Strong.Sized(24).In(theme::Green), Filling({48, 0, 0, 0}));
    item.buttonTick = tick;
    return item;
}

void AddTabStrip(Node& body, TableInviteManager& dialog) {
    const std::vector<Ref<Toggle>> tabs =
        AddTabs(body, {{"PlayersTab", Text("Invite.playersTab")}, {"FriendsTab", Text("Invite.friendsTab")}},
                Band(Anchor::Top, 0, TabsHeight));
    // The second tab, with index 1, is the friends' and passes true; the players' tab passes
    // false.
    OnTabChosen(dialog, tabs, [&dialog](int tab) { dialog.ChangeTab(tab == 1); });
}

} // namespace

TableInviteManager& BuildTableInviteDialog(const TableLayout& layout) {
    const DialogFrame frame = AddDialog(*layout.dialogs, "TableInvite", Text("Invite.title"), PanelSize);
    auto& dialog = frame.Add<TableInviteManager>();
    frame.dimmer.SetAlpha(0.4f);
    frame.dimmer.GetNode().Add<Button>().onClick.Add(dialog, &TableInviteManager::Close);

    Node& drawer = AddNode(frame.container, "Drawer",
                           Pinned(Anchor::Right, {TableInviteManager::ClosedX, 0}, PanelSize + 2 * theme::Margin));
    // Keeps the panel's offset inside the drawer, so that it goes along to the closed position.
    frame.panel.SetParent(drawer, Keep::LocalValues);
    dialog.dialogRectTransform = drawer;

    AddTabStrip(frame.body, dialog);
    Node& area = AddNode(frame.body, "ListArea", Filling({0, TabsHeight + 14, 0, 0}));
    ScrollView& list = AddList(area, "InviteList");
    dialog.scrollRect = list;
    dialog.contentTransform = list.content;
    dialog.tableInviteItem = BuildRow;
    // Shares the area with the list, so the tabs stay in reach when there is nobody to show.
    dialog.noPlayer = AddEmptyState(area, "group_add", Text("Invite.noPlayers"));

    layout.manager->tableInviteManager = dialog;
    layout.manager->opponentSeat->tableInviteManager = dialog;
    return dialog;
}
