/*
 * Builds the lobby's left column: a panel of leading players, then the entries for friends,
 * missions and referrals. Each part is made from shared kit pieces and then recorded in the
 * `LobbyLayout`, where other builders find the buttons, while scripts and labels go to the manager
 * and its states. Those must therefore already be set in the layout when `BuildLobbyMenu` runs.
 * The calls are made in the order in which the parts appear from top to bottom.
 */
#include "Game/Scenes/Lobby/LobbyScreen.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/LobbyButtons/FriendsButton.h"
#include "Game/Scripts/Lobby/LobbyButtons/LeadersButton.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/States/IdleState.h"
#include "Game/Scripts/Lobby/States/LobbyExitState.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Clip.h"

namespace {

constexpr float Width = LobbyLayout::ColumnWidth;
constexpr int LeaderCount = 3;

LeadersButton::Row AddLeaderRow(Node& window, int rank) {
    constexpr float TextLeft = 108;
    Node& row = ui::AddNode(window, fmt::format("Leader{}", rank));
    // `Travel` is also the height of the window, so a row waits one full height above it, where
    // the window's `Clip` hides it.
    row.SetAnchoredPosition({0, LeadersButton::Travel});
    Avatar& avatar = ui::AddAvatar(row, "Avatar", ui::At(Anchor::Left, {14, 0}, {76, 76}), false);
    ui::AddPicture(row, "Medal", fmt::format("ui/medal-{}", rank), ui::At(Anchor::BottomLeft, {64, 4}, {36, 48}));
    Label& nick = ui::AddLabel(row, "Nick", {}, theme::Strong.Left().Ellipsized(), ui::Filling({TextLeft, 10, 8, 50}));
    Label& money = ui::AddChipAmount(row, "Winnings", ui::ShortChips(), ui::Filling({TextLeft, 50, 8, 10}),
                                     theme::Amount.Sized(30), Anchor::Left);
    // The script gets the amount's `Locale` rather than its label, so it can change the number and
    // leave the wording to the text entry.
    return {row, avatar, nick, money.GetNode().Add<Locale>()};
}

void AddLeaders(Node& column, LobbyLayout& lobby) {
    Node& panel = ui::AddPlate(column, "LeadersButton", theme::Glass.Rounded(30), ui::Sized({Width, 190}));
    lobby.leadersButton = ui::MakePressable(panel, 0.97f);
    ui::AddPicture(panel, "Trophy", "ui/trophy", ui::At(Anchor::TopLeft, {14, -10}, {58, 58}));
    ui::AddLabel(panel, "Title", Text("Lobby.leaders"), theme::Caption.Sized(26).In(theme::Gold).Left(),
                 ui::At(Anchor::TopLeft, {78, -20}, {240, 40}));
    Node& window = ui::AddPlate(panel, "Window", theme::Well, ui::Band(Anchor::Bottom, 14, LeadersButton::Travel, 14));
    window.Add<Clip>();

    auto& ticker = panel.Add<LeadersButton>();
    // The rank picks the medal picture as well, so a higher count also needs a `ui/medal-` picture
    // for each new rank.
    for (int rank = 1; rank <= LeaderCount; ++rank) {
        ticker.leaderRows.push_back(AddLeaderRow(window, rank));
    }
    ticker.notAnyLeaderTextObject =
        ui::AddLabel(window, "NoLeaders", Text("Lobby.noLeaders"), theme::Note.Wrapped(), ui::Filling(12)).GetNode();
    // The ticker starts over when the exit state reports a fall back to the lobby.
    lobby.exitState->onFallBack.Add(ticker, &LeadersButton::Restart);
}

// The parts of an entry that its caller goes on to use. They are references into the node tree, so
// the struct is for use while building and not for keeping.
struct MenuEntry {
    Button& button;
    Node& emblem;
    Label& note;
};

MenuEntry AddEntry(Node& column, std::string name, std::string_view icon, Color color, Text title, Text note) {
    constexpr float TextLeft = 102;
    Button& button =
        ui::AddBlankButton(column, std::move(name), ui::Tone::Glass, ui::Sized({Width, LobbyLayout::EntryHeight}));
    // The content goes on the button's face and not on the button's own node.
    Node& face = ui::FaceOf(button);
    Node& emblem = ui::AddImage(face, "Emblem", art::Disc(), ui::At(Anchor::Left, {18, 0}, {68, 68}), color).GetNode();
    ui::AddIcon(emblem, icon, ui::Sized({44, 44}));
    ui::AddLabel(face, "Title", std::move(title), theme::Heading.Sized(35).Left(), ui::Filling({TextLeft, 12, 12, 42}));
    return {button, emblem,
            ui::AddLabel(face, "Note", std::move(note), theme::Caption.Left(), ui::Filling({TextLeft, 52, 12, 12}))};
}

void AddFriends(Node& column, LobbyLayout& lobby) {
    const MenuEntry entry =
        AddEntry(column, "FriendsButton", "group", theme::Blue, Text("Lobby.friends"), Text("Lobby.friendsNote"));
    // This badge sits on the emblem and counts friends online. The one for unread messages goes on
    // the button itself, so the two can show at once.
    UINotificationBadge& online = ui::AddBadge(entry.emblem);
    online.GetNode().SetName("OnlineBadge");
    // Half the badge's height as the corner radius gives it fully round ends. The size is the
    // unscaled one, as the scale applies to the finished plate.
    online.GetNode().SetLocalScale(0.8f).Get<Image>()->sprite =
        art::Plate({theme::Green, Color::Hex(0x17a048), online.GetNode().Size().y / 2, Color::White, 2.5f});

    auto& counts = entry.button.GetNode().Add<FriendsButton>();
    counts.onlineFriendsNotification = online;
    counts.unreadMessagesNotification = ui::AddBadge(entry.button.GetNode());
    lobby.friendsButton = entry.button;
    lobby.idleState->friendsButton = counts;
}

void AddMissions(Node& column, LobbyLayout& lobby) {
    // The zero is a first value for the count, replaced through the `Locale` that is added to the
    // note below.
    const MenuEntry entry = AddEntry(column, "MissionsButton", "flag", Color::Hex(0x8d5cf0), Text("Lobby.missions"),
                                     Text("Lobby.missionsOpen").With(0));
    lobby.missionsButton = entry.button;
    lobby.manager->missionNotification = ui::AddBadge(entry.button.GetNode());
    lobby.manager->availableMissionsLocale = entry.note.GetNode().Add<Locale>();
    // The manager and the idle state share one `Locale`, so either can update the same note.
    lobby.idleState->availableMissionsLocale = lobby.manager->availableMissionsLocale;
}

} // namespace

void BuildLobbyMenu(Node& stage, LobbyLayout& lobby) {
    // The column takes its height from the stage, which must have its size by now. The parts need
    // 190 + 3 * 104 for themselves and 3 * 16 for the gaps, 550 in all.
    const ui::Spot spot = ui::At(Anchor::TopLeft, {theme::Margin, 0}, {Width, stage.Size().y});
    Node& column = ui::AddColumn(stage, "Menu", spot, LobbyLayout::ColumnGap);
    AddLeaders(column, lobby);
    AddFriends(column, lobby);
    AddMissions(column, lobby);
    lobby.referralButton = AddEntry(column, "ReferralButton", "card_giftcard", Color::Hex(0xe8683a),
                                    Text("Lobby.referral"), Text("Lobby.referralNote"))
                               .button;
}
