/*
 * Builds the profile card shown both in the lobby and at the table. The shared builder makes the
 * frame, the profile page and the avatar picker, and stores in ProfileCard the nodes and labels
 * that it switches or fills later. The page has the player's identity and actions on the left and
 * the record on the right. Two overloads then add what differs by scene: what to hide and which
 * manager knows the card. Numbers start as zeros that hold the place of real values.
 */
#include "Game/Scenes/Profile/ProfileDialog.h"

#include "Game/Scenes/Lobby/LobbyLayout.h"
#include "Game/Scenes/Profile/AvatarPicker.h"
#include "Game/Scenes/Table/TableLayout.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Profile/ProfileCard.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/CopyFeedback.h"
#include "Game/Scripts/Util/UI/FlagImage.h"
#include "Game/Scripts/Util/UI/SnapshotPanel.h"

using namespace ui;

namespace {

constexpr Vec2 CardSize{1260, 690};
// Also decides where the record starts and how wide the two answer buttons are, so the columns
// stay in step when it changes.
constexpr float IdentityWidth = 420;
// The id line and the edit button are placed relative to this, so they follow when the name is
// moved.
constexpr float NickTop = -240;
constexpr float NickHeight = 68;
constexpr float ButtonHeight = 72;
constexpr float TileGap = 12;
// Chips plus two rows of three. It has to match the number of labels put into
// statsValuesLocaleText, so a new stat means raising it.
constexpr int StatCount = 7;

/// The two rows of buttons at the foot of the left column, from the top.
Spot ActionSpot(int row) {
    // Row 0 lies 72 + 12 = 84 above the bottom and row 1 on the bottom itself.
    return Band(Anchor::Bottom, row == 0 ? ButtonHeight + TileGap : 0, ButtonHeight);
}

// Adds a new Locale on each call and doesn't look for an existing one, so call it once per label.
Locale& LocaleOf(Label& label) {
    return label.GetNode().Add<Locale>();
}

// The snapshot and the dimmer end up in one group, so a single alpha fades both. The group starts
// at 0, which leaves the backdrop unseen.
SnapshotPanel& AddBackdrop(const DialogFrame& frame) {
    CanvasGroup& group = AddGroup(frame.container, "Backdrop", {}, 0);
    Node& node = group.GetNode();
    // First among the container's children, so the dialog's panel is drawn over it.
    node.SetSiblingIndex(0);
    auto& backdrop = node.Add<SnapshotPanel>();
    backdrop.group = group;
    backdrop.image = AddImage(node, "Snapshot", {});
    // Moved in after the snapshot was added, so the darkening lies on top of the picture.
    frame.dimmer.GetNode().SetParent(node, Keep::LocalValues);
    frame.dimmer.SetAlpha(0.45f);
    return backdrop;
}

// The left column: who the player is, and what can be done about it.

void AddPortrait(ProfileCard& card, Node& column) {
    AddImage(column, "Glow", Sprite::Load("ui/glow"), At(Anchor::Top, {0, 50}, {330, 330}),
             theme::Blue.WithAlpha(0.5f));
    card.avatar = AddAvatar(column, "ProfileAvatar", At(Anchor::Top, {0, -4}, {216, 216}), false);
    Node& badge = AddPlate(column, "LevelBadge", theme::GoldTile.Rounded(23), At(Anchor::Top, {-104, -172}, {112, 46}));
    card.levelLocaleText = LocaleOf(
        AddLabel(badge, "ProfileLevel", Text("Profile.level").With(0), theme::Strong.Sized(28).In(theme::Ink)));
    card.flagImage = AddFlag(column, At(Anchor::Top, {96, -172}, {62, 46}));
}

// One field both shows and edits the name. It starts without interaction, so a press on the name
// alone doesn't open it for typing; the edit button goes through ProfileCard::EditNick.
void AddNick(ProfileCard& card, Node& column) {
    const Spot spot = Band(Anchor::Top, NickTop, NickHeight);
    TextInput& nick = AddTextField(column, "NickField", {}, spot, theme::Strong.Sized(34));
    nick.SetInteractable(false);
    nick.onValueChanged.Add(card, &ProfileCard::OnNickValueChanged);
    nick.onEndEdit.Add(card, &ProfileCard::OnNickEndEdit);
    card.nickInputText = nick;
}

/// While the name is being edited, its rule takes the id's place.
void AddId(ProfileCard& card, Node& column) {
    // At -240 - 68 - 8 = -316, which is 8 below the name field.
    const Spot spot = Band(Anchor::Top, NickTop - NickHeight - 8, 52);
    Node& line = AddNode(column, "IdLine", spot);
    Node& button = AddRow(line, "CopyIdButton", Sized({260, 52}), theme::GapS);
    Label& id = AddLabel(button, "Id", Text("Profile.id").With(int64_t{0}), theme::Caption.Sized(26), Sized({0, 52}));
    // The label is created with no width and takes it from its text, so the copy icon follows
    // directly after an id of any length.
    id.SetFit(Fit::Width);
    AddIcon(button, "content_copy", Sized({28, 28}), theme::TextSoft);
    MakePressable(button).onClick.Add(card, &ProfileCard::CopyIDToClipboard);
    card.idLocaleText = LocaleOf(id);

    card.idButton = line.Add<CopyFeedback>();
    card.idButton->button = button;
    // Lies over the id on the same line, with alpha 0 until the group is raised.
    card.idButton->copied = AddGroup(line, "Copied", {}, 0);
    AddLabel(card.idButton->copied->GetNode(), "Label", Text("Profile.copied"),
             theme::Caption.Sized(26).In(theme::Green));

    // The limits are read from ProfileCard, so the hint follows when they change.
    const Text rule = Text("Profile.nickRule").WithValues({ProfileCard::ShortestNick, ProfileCard::LongestNick});
    Node& hint = AddLabel(column, "NickRule", rule, theme::Note.In(theme::Gold), spot).GetNode();
    hint.SetActive(false);
    // Holds Refs and tests both, so a focus change that arrives after either node is gone does
    // nothing.
    card.nickInputText->onFocusChanged.Add(card, [hint = Ref(hint), line = Ref(line)](bool editing) {
        if (hint && line) {
            hint->SetActive(editing);
            line->SetActive(!editing);
        }
    });
}

// Grouped under one node so that the card can switch them together. The buttons take the same two
// rows as the friendship controls, so the two sets must not be shown at once.
void AddOwnControls(ProfileCard& card, Node& column) {
    Node& own = AddNode(column, "OwnControls");
    // Hangs 16 past the column's right edge, into the gap before the record.
    AddIconButton(own, "EditNickButton", "edit", Tone::Blue, At(Anchor::TopRight, {16, NickTop + 34}, {56, 60}))
        .onClick.Add(card, &ProfileCard::EditNick);
    AddButton(own, "ChangeAvatarButton", "face", Text("Profile.changePicture"), Tone::Green, ActionSpot(0))
        .onClick.Add(card, &ProfileCard::ShowAvatarPanel);
    Button& connect =
        AddButton(own, "ProfileConnectButton", "link", Text("Profile.connect"), Tone::Blue, ActionSpot(1));
    connect.onClick.Add(card, &ProfileCard::FacebookConnect);
    card.facebookButton = connect.GetNode();
    card.profileCustomizationPanel = own;
}

// Add, remove and "request sent" share the bottom row, and the answer to a request takes both
// rows. Nothing is hidden here, so the card has to pick the one that fits.
void AddFriendshipControls(ProfileCard& card, Node& column) {
    Button& add =
        AddButton(column, "AddFriendButton", "person_add", Text("Profile.addFriend"), Tone::Green, ActionSpot(1));
    add.onClick.Add(card, &ProfileCard::FriendRequestSend);
    card.addFriendButton = add.GetNode();

    Button& remove = AddButton(column, "RemoveFriendButton", Text("Profile.removeFriend"), Tone::Red, ActionSpot(1));
    remove.onClick.Add(card, &ProfileCard::RemoveFriend);
    card.removeFriendButton = remove.GetNode();

    card.requestSentPanel = AddPlate(column, "RequestSent", theme::Well, ActionSpot(1));
    AddLabel(*card.requestSentPanel, "Label", Text("Profile.requestSent"), theme::Strong.In(theme::TextSoft));

    Node& respond = AddNode(column, "RespondToRequest");
    // (420 - 12) / 2 = 204, so two buttons and the gap between them fill the column exactly.
    const Vec2 half{(IdentityWidth - TileGap) / 2, ButtonHeight};
    AddLabel(respond, "Label", Text("Profile.asksFriendship"), theme::Body, ActionSpot(0));
    AddButton(respond, "AcceptFriendButton", Text("Profile.accept"), Tone::Green, At(Anchor::BottomLeft, {0, 0}, half))
        .onClick.Add(card, &ProfileCard::FriendRequestAccept);
    AddButton(respond, "DenyFriendButton", Text("Profile.deny"), Tone::Red, At(Anchor::BottomRight, {0, 0}, half))
        .onClick.Add(card, &ProfileCard::FriendRequestDeny);
    card.respondToRequestButtons = respond;
}

// The right column: the player's record.

Text StatValue(const std::string& stat) {
    return Text("Profile", stat + "Value").WithValues(std::vector<TextValue>(StatCount, int64_t{0}));
}

/// A caption over a number.
Locale& AddFigure(Node& parent, const std::string& name, Text value, const theme::TextLook& look) {
    // The name serves as text key for the caption and as node name for the number below it.
    AddLabel(parent, "Caption", Text("Profile", name), theme::Caption.Sized(21), Band(Anchor::Center, 28, 30, 8));
    return LocaleOf(AddLabel(parent, name, std::move(value), look, Band(Anchor::Center, -16, 50, 12)));
}

void AddChips(ProfileCard& card, Node& column) {
    Node& tile = AddPlate(column, "ChipsTile", theme::Well, Band(Anchor::Top, 0, 112));
    AddPicture(tile, "Pile", "ui/chip-pile-3", At(Anchor::Left, {theme::GapM, 0}, {116, 96}));
    AddLabel(tile, "Caption", Text("Profile.chips"), theme::Caption.Sized(28).Left(), Filling({156, 0, 0, 0}));
    Label& chips =
        AddLabel(tile, "chips", StatValue("chips"), theme::Amount.Sized(54).Right(), Filling({260, 0, 32, 0}));
    // The first entry of the list. The stat rows append theirs in the order they are written, so
    // reordering the build calls also changes which index belongs to which stat.
    card.statsValuesLocaleText.emplace_back(LocaleOf(chips));
}

void AddStatRow(ProfileCard& card, Node& column, std::initializer_list<const char*> stats,
                const theme::TextLook& look) {
    auto& row = AddNode(column, "Stats", Band(Anchor::Top, 0, 124)).Add<Row>(TileGap);
    row.stretch = true;
    for (const char* stat : stats) {
        Node& tile = AddPlate(row.GetNode(), "Stat", theme::Tile);
        // The tiles in a row carry equal weights, so they share its width evenly.
        tile.Add<LayoutItem>(1.0f);
        card.statsValuesLocaleText.emplace_back(AddFigure(tile, stat, StatValue(stat), look));
    }
}

void AddSkill(ProfileCard& card, Node& column) {
    Node& tile = AddPlate(column, "Skill", theme::Well, Band(Anchor::Top, 0, 156));
    const Spot dialSpot = At(Anchor::Left, {theme::GapM, 0}, {120, 120});
    const Spot titleSpot = At(Anchor::Left, {160, -16}, {220, 56});
    // Returns the ring and title of one style as a list, so both are switched together. The three
    // styles lie on the same spots, and only one should be visible at a time.
    const auto addStyle = [&](const char* name, Color color) -> std::vector<Ref<Node>> {
        return {AddImage(tile, "Dial", art::Ring(0.09f), dialSpot, color).GetNode(),
                AddLabel(tile, name, Text("Profile", name), theme::Heading.Sized(44).Left().In(color), titleSpot)
                    .GetNode()};
    };
    card.skillGinnerObjects = addStyle("ginner", theme::Gold);
    card.skillKnockerObjects = addStyle("knocker", theme::Green);
    card.skillUnknownObjects = addStyle("noStyle", theme::TextSoft);
    // Shares the dial's spot and is added after the rings, so the number stands inside whichever
    // ring is shown.
    card.skillRatioLocaleText =
        LocaleOf(AddLabel(tile, "Ratio", Text("Profile.ratio").With(0), theme::Strong, dialSpot));
    AddLabel(tile, "Caption", Text("Profile.style"), theme::Caption.Sized(21).Left(),
             At(Anchor::Left, {160, 28}, {220, 30}));

    // Distances count from the tile's right edge. The knocks tile spans 18 to 168, and the gins
    // tile starts at 180, which leaves the usual gap of 12.
    const auto addCount = [&](const char* name, float fromRight) -> Locale& {
        Node& count = AddPlate(tile, "Count", theme::Tile, At(Anchor::Right, {-fromRight, 0}, {150, 120}));
        return AddFigure(count, name, Chips(), theme::Heading);
    };
    card.skillGinCountLocaleText = addCount("gins", 180);
    card.skillKnockCountLocaleText = addCount("knocks", 18);
}

void AddProfilePage(ProfileCard& card, Node& parent) {
    Node& page = AddNode(parent, "ProfilePage");
    card.tabContent = page;

    // The height is read once while building, so the page needs its size by now and the column
    // won't follow a later change.
    Node& identity = AddNode(page, "Identity", At(Anchor::Left, {0, 0}, {IdentityWidth, page.Size().y}));
    AddPortrait(card, identity);
    AddNick(card, identity);
    // Has to follow AddNick, because it hooks the focus handler onto the field stored there.
    AddId(card, identity);
    AddOwnControls(card, identity);
    AddFriendshipControls(card, identity);

    Node& record = AddColumn(page, "Record", Filling({IdentityWidth + theme::GapL, 0, 0, 0}), TileGap);
    AddChips(card, record);
    AddStatRow(card, record, {"wins", "losses", "undercuts"}, theme::Heading.Sized(42));
    AddStatRow(card, record, {"highestWin", "highestJackpot", "jackpots"}, theme::Amount.Sized(38));
    AddSkill(card, record);
}

} // namespace

ProfileCard& BuildProfileDialog(Node& dialogs) {
    const DialogFrame frame = AddDialog(dialogs, "ProfileCard", Text("Profile.title"), CardSize);
    auto& card = frame.Add<ProfileCard>();
    card.backgroundSnapshotPanel = AddBackdrop(frame);
    // Placed at the card's closed height from the start, so it isn't built in its open position.
    card.dialogRectTransform = frame.panel.SetAnchoredPosition({0, ProfileCard::ClosedY});
    card.dialogCanvasGroup = frame.panel.Add<CanvasGroup>();

    // Holds the profile page and the avatar picker. The load error and the loader are its
    // siblings, so they can be seen while the content is hidden.
    card.content = AddNode(frame.body, "Content");
    AddProfilePage(card, *card.content);
    BuildAvatarPicker(card, *card.content);
    card.profileLoadingError = AddEmptyState(frame.body, "cloud_off", Text("Profile.loadFailed"));
    card.loader = AddLoader(frame.body);
    card.errorPanel = AddErrorPulse(frame.panel, "ProfileError", {}, At(Anchor::Top, {0, -12}, {640, 72}));
    return card;
}

ProfileCard& BuildProfileDialog(const LobbyLayout& layout) {
    // The argument is a Node, so this picks the shared builder above and doesn't call itself.
    ProfileCard& card = BuildProfileDialog(*layout.dialogs);
    card.objectsToHide = layout.objectsToHide;
    layout.manager->profileCard = card;
    return card;
}

ProfileCard& BuildProfileDialog(const TableLayout& layout) {
    ProfileCard& card = BuildProfileDialog(*layout.dialogs);
    // Replaces the whole list, leaving the HUD as the one thing to hide at the table.
    card.objectsToHide = {layout.hud};
    layout.manager->profileCard = card;
    return card;
}
