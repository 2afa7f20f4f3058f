/*
 * Builds the friends page of the social bar: two tabs over one list area, and the rows that fill
 * it. `BuildFriendsDialog` creates the page once and hands `BuildRow` to the manager as its row
 * prefab, so rows are made later and not here. Buttons are bound straight to methods of
 * `FriendItem` or `FriendsManager`. The builders only store references to the panels, status lines
 * and empty states; choosing which of them is visible is left to those two classes.
 */
#include "Game/Scenes/Social/FriendsDialog.h"

#include "Game/Scenes/Social/PresenceLine.h"
#include "Game/Scenes/Social/SocialBar.h"
#include "Game/Scenes/Social/SocialPage.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/LobbyButtons/FriendsButton.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendItem.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendsManager.h"
#include "Game/Scripts/Lobby/States/IdleState.h"

namespace {

constexpr float TabsHeight = 72;
constexpr float RowHeight = 108;
constexpr float ButtonHeight = 72;
constexpr float ButtonGap = 14;
constexpr Vec2 ButtonSize{236, ButtonHeight};

/// A run of buttons that takes no room while it is hidden.
Node& AddButtonPanel(Node& parent, std::string name) {
    Node& panel = ui::AddRow(parent, std::move(name), ui::Sized({0, ButtonHeight}), ButtonGap);
    // The row is created with width 0 and grows to fit its children. Two buttons, for example,
    // give 236 + 14 + 236 = 486.
    panel.Get<Row>()->fit = Fit::Width;
    return panel;
}

/// Without an action it is greyed.
Node& AddAction(Node& panel, std::string name, std::string_view icon, std::string_view text, ui::Tone tone,
                FriendItem& item, void (FriendItem::*action)() = nullptr) {
    Button& button = ui::AddButton(panel, std::move(name), icon, Text("Friends", text), tone, ui::Sized(ButtonSize));
    button.SetInteractable(action != nullptr);
    // A locked button has a null member pointer, so nothing may be bound for it.
    if (action) {
        button.onClick.Add(item, action);
    }
    return button.GetNode();
}

// Makes two look-alike buttons, one live and one greyed, and returns them through `on` and `off`.
// They are alternatives for one place, and both are left active here, so the item has to hide one
// of them.
void AddChallengeButtons(Node& panel, FriendItem& item, Ref<Node>& on, Ref<Node>& off) {
    on = AddAction(panel, "ChallengeButton", "bolt", "challenge", ui::Tone::Gold, item, &FriendItem::Challenge);
    off = AddAction(panel, "ChallengeLocked", "bolt", "challenge", ui::Tone::Gold, item);
}

void AddRowButtons(Node& row, FriendItem& item) {
    using enum ui::Tone;
    // The row is aligned to the right, so when a panel is hidden the remaining ones close up
    // towards the right edge.
    Node& buttons = ui::AddRow(row, "Buttons", ui::Filling({theme::GapM, 0}), ButtonGap, Anchor::Right);

    Node& request = AddButtonPanel(buttons, "Request");
    // `nonePanel` is the panel with the deny and accept buttons. At full width it takes 190 + 236
    // + 236 plus two gaps of 14, which is 690.
    item.nonePanel = request;
    ui::AddLabel(request, "Asks", Text("Friends.asks"), theme::Caption.In(theme::Gold), ui::Sized({190, ButtonHeight}));
    AddAction(request, "DenyButton", "close", "deny", Red, item, &FriendItem::FriendRequestDeny);
    AddAction(request, "AcceptButton", "check", "accept", Green, item, &FriendItem::FriendRequestAccept);

    Node& friendly = AddButtonPanel(buttons, "Friend");
    item.friendPanel = friendly;
    // `AddAction` returns the button's own node, so the badge becomes a child of the chat button
    // and moves and hides with it.
    item.notificationBadge =
        ui::AddBadge(AddAction(friendly, "ChatButton", "chat", "chat", Blue, item, &FriendItem::OpenPrivateChat));
    AddChallengeButtons(friendly, item, item.friendChallengeOn, item.friendChallengeOff);

    Node& recent = AddButtonPanel(buttons, "Recent");
    item.lastPlayedPanel = recent;
    item.lastPlayedAddFriendOn =
        AddAction(recent, "AddFriendButton", "person_add", "addFriend", Green, item, &FriendItem::FriendRequestSend);
    item.lastPlayedAddFriendOff = AddAction(recent, "AddFriendLocked", "how_to_reg", "added", Green, item);
    AddChallengeButtons(recent, item, item.lastPlayedChallengeOn, item.lastPlayedChallengeOff);

    // Join is a direct child of the outer row and belongs to no panel, so it can be shown next to
    // whichever panel is visible.
    item.join = AddAction(buttons, "JoinButton", "login", "join", Green, item, &FriendItem::Join);
}

FriendItem& BuildRow(Node& content) {
    constexpr float TextLeft = 120;
    constexpr float TextWidth = 360;
    Node& row = ui::AddListRow(content, "FriendRow", RowHeight);
    auto& item = row.Add<FriendItem>();
    item.nickColors = {theme::TextSoft, theme::TextMain};
    item.avatar = ui::AddAvatar(row, "Avatar", ui::At(Anchor::Left, {16, 0}, {86, 86}));
    item.nick = ui::AddLabel(row, "Nick", {}, theme::Strong.Sized(34).Left().Ellipsized(),
                             ui::At(Anchor::Left, {TextLeft, 18}, {TextWidth, 46}));
    // Both status lines get this same spot and would overlap if shown together. The left edge of
    // 120 clears the avatar, which ends at 16 + 86 = 102.
    const ui::Spot status = ui::At(Anchor::Left, {TextLeft, -20}, {TextWidth, 34});
    item.friendStatus = AddPresenceLine(row, "Status", Text("Friends.lastSeen"), status);
    item.lastPlayedStatus = AddPresenceLine(row, "LastPlayed", Text("Friends.lastPlayed"), status);
    AddRowButtons(row, item);
    return item;
}

Node& AddEmptyList(Node& area, std::string_view icon, Text text, FriendsManager& dialog) {
    Node& empty = ui::AddEmptyState(area, icon, std::move(text));
    empty.SetAnchoredPosition({0, 50});
    // The button is a child of the empty state, so it appears and disappears with it. It sits 170
    // below the centre, and the shift of 50 above makes up for part of that.
    ui::AddButton(empty, "FindGameButton", Text("Friends.playNow"), ui::Tone::Green,
                  ui::At(Anchor::Center, {0, -170}, {320, 92}))
        .onClick.Add(dialog, &FriendsManager::PlayNow);
    return empty;
}

void AddTabs(Node& body, FriendsManager& dialog) {
    dialog.tabToggles =
        ui::AddTabs(body, {{"FriendListTab", Text("Friends.listTab")}, {"RecentTab", Text("Friends.recentTab")}},
                    ui::Band(Anchor::Top, 0, TabsHeight));
    // `ChangeTab` receives only a number, so the order of the tabs listed above has to match what
    // it expects.
    ui::OnTabChosen(dialog, dialog.tabToggles, [&dialog](int tab) { dialog.ChangeTab(tab); });
}

} // namespace

FriendsManager& BuildFriendsDialog(const LobbyLayout& layout) {
    // Fetch the bar before the page is made: the first call builds it under `layout.dialogs`, and
    // its dimmer must come before the page among the siblings to lie behind it.
    SocialManager& bar = SocialBarOf(layout);
    const SocialPage<FriendsManager> page(layout, "FriendsDialog", Text("Friends.heading"));
    FriendsManager& dialog = page.dialog;
    dialog.socialManager = bar;
    bar.tabDialogs[SocialManager::FriendsTab] = dialog;
    AddTabs(page.frame.body, dialog);

    // The list starts 72 + 14 = 86 below the top of the body, which leaves a gap of 14 under the
    // tabs.
    Node& area = ui::AddNode(page.frame.body, "ListArea", ui::Filling({0, TabsHeight + 14, 0, 0}));
    dialog.contentTransform = ui::AddList(area, "FriendList").content;
    dialog.itemPrefab = BuildRow;
    dialog.noFriendContainer = AddEmptyList(area, "people", Text("Friends.noFriends"), dialog);
    dialog.noLastPlayedContainer = AddEmptyList(area, "history", Text("Friends.noRecent"), dialog);
    // Added after the list and both empty states, so it lies over them.
    dialog.loader = ui::AddLoader(area);

    layout.manager->friendsManager = dialog;
    layout.friendsButton->onClick.Add(dialog, &DialogBase::Open);
    dialog.lobbyButton = layout.idleState->friendsButton;
    return dialog;
}
