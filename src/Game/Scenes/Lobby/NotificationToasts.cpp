/*
 * Makes the toasts that slide in from the top of the lobby, in two layouts: a narrow one for
 * friends' news, which widens to show its line, and a large one for table invitations. Both start
 * from AddBody and hand their nodes, labels and animation settings to a NotificationItem.
 * BuildNotifications builds no toast itself; it stores one factory for each notification type in
 * the manager, and a factory makes a fresh toast under the parent it is given.
 */
#include "Game/Scenes/Lobby/NotificationToasts.h"

#include <algorithm>

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/Notifications/NotificationItem.h"
#include "Game/Scripts/Lobby/Notifications/NotificationsManager.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Clip.h"

using namespace ui;

namespace {

using Type = Notification::NotificationType;

// The number of sprites loaded for the invitation, named from `lobbies/0` to `lobbies/4`. It must
// stay above zero, because the first sprite is the image's starting picture.
constexpr int StakeLevels = 5;
constexpr float ToastHeight = 100;
/// The longest line of a friend's toast: the toast, its avatar and close button included, then stays between the
/// player's panel and the corner buttons. A longer line shrinks, then ends in an ellipsis.
constexpr float FriendTextWidth = 420;
/// Where a friend's toast rests, below the top of the screen, and where the invitation's does.
constexpr float RestingY = -70;
// The height also sets the avatar's square and the left edge of the text, so changing it moves the
// whole invitation.
constexpr Vec2 InviteSize{780, 196};
constexpr float InviteRestingY = -118;
/// The invitation is wider than the room between the player's panel and the middle of the screen, so it stands a
/// little right of the middle, between the panel and the offers.
constexpr float InviteOffsetX = 78;
/// A friend's toast stays about twice this long; the backward half holds as long as the forward one.
constexpr float FriendHold = 1.6f;
// Used as the end delay of the slide, so the invitation rests this long after its 0.4 of movement.
constexpr float InviteHold = 3.5f;

Text Entry(std::string_view name) {
    return Text("Notifications", name);
}

/// What every toast has: a body that slides in, a shadow, an avatar that fades in, and a strip behind the text.
NotificationItem& AddBody(Node& parent, std::string name, Vec2 size) {
    // A band without height on the top edge: a fixed point from which the body's vertical position
    // is measured.
    Node& root = AddNode(parent, std::move(name), Band(Anchor::Top, 0, 0));
    auto& item = root.Add<NotificationItem>();
    Node& body = AddNode(root, "Body", At(Anchor::Top, {0, 0}, size));
    item.baseRectTransform = body;
    item.shadowImage = AddImage(body, "Shadow", art::SoftShadow(size.y / 2), Filling(-art::ShadowReach), Color::Black);
    // The radius is half the height, capped at 40. Both toasts reach the cap: 100 / 2 = 50 and 196
    // / 2 = 98.
    AddPlate(body, "Plate", theme::Glass.Opaque().Rounded(std::min(size.y / 2, 40.0f)).Rimmed(theme::Gold, 3));
    // The avatar is a square with 8 to spare on each side, so it follows the toast's height: 84
    // for a friend's toast and 180 for an invitation.
    CanvasGroup& face = AddGroup(body, "AvatarGroup", At(Anchor::Left, {8, 0}, Vec2(size.y - 16)));
    item.avatarCanvasGroup = face;
    item.avatar = AddAvatar(face.GetNode(), "Avatar", {}, false);
    return item;
}

NotificationItem& BuildFriendToast(Node& parent, Type type, std::string_view entry) {
    NotificationItem& item = AddBody(parent, "FriendToast", {95, ToastHeight});
    // Starts with no width, just right of the avatar's square, so the clip hides the text at
    // first. The label inside keeps its own fixed width, so its line is not laid out anew as the
    // mask widens.
    Node& mask = AddNode(*item.baseRectTransform, "Mask", Pinned(Anchor::Left, {ToastHeight, 0}, {0, ToastHeight}));
    mask.Add<Clip>();
    item.maskRectTransform = mask;
    Label& text = AddLabel(mask, "Text", Entry(entry).With(std::string()), theme::Strong.Sized(30).Left(),
                           Pinned(Anchor::Left, {0, 0}, {FriendTextWidth, ToastHeight}));
    item.nickLocale = MakeLocale(text);
    Button& close = AddIconButton(*item.baseRectTransform, "CloseButton", "close", Tone::Glass,
                                  At(Anchor::Right, {-14, 0}, {56, 56}));
    close.onClick.Add(item, &NotificationItem::StopSelf);

    // OutBack overshoots its target and settles back, while OutQuad glides to a stop, so a new
    // message arrives without the bounce the other kinds have.
    const Easing slideIn = type == Type::NewMessage ? Ease::OutQuad : Ease::OutBack;
    // Starts at 100 + 31 = 131, which is above the screen's top edge, and comes down to -70.
    item.fromTopSettings = {ToastHeight + 31, RestingY, {0.35f, slideIn}};
    // The starting 95 repeats the width given to AddBody; change both together, or the toast jumps
    // when it begins to widen.
    item.expansionSettings = {95, 0, {0.3f, Ease::OutCubic}};
    item.shadowSettings = {0, 0.45f, {0.3f}};
    item.avatarSettings = {0, 1, {.duration = 0.2f, .endDelay = FriendHold}};
    return item;
}

Image& AddRule(Node& row, std::string_view icon) {
    return AddIcon(row, icon, Sized({40, 40}), theme::Gold);
}

NotificationItem& BuildInviteToast(Node& parent) {
    NotificationItem& item = AddBody(parent, "InviteToast", InviteSize);
    // The shift goes on the root because the item animates the body; the slide can then work from
    // the body's own zero.
    item.GetNode().SetAnchoredPosition({InviteOffsetX, 0});
    // 196 + 30 = 226, so the whole panel and a margin begin above the top edge.
    item.startY = InviteSize.y + 30;
    item.startWidth = InviteSize.x;
    Node& mask = AddNode(*item.baseRectTransform, "Mask", Pinned(Anchor::Left, {InviteSize.y, 0}, {0, InviteSize.y}));
    mask.Add<Clip>();
    item.maskRectTransform = mask;
    // What is left for the text once the avatar's square and a gap are taken off: 780 - 196 = 584,
    // less the gap. The terms are laid out at this full width while the mask still has none.
    const float width = InviteSize.x - InviteSize.y - theme::GapM;
    Node& terms = AddNode(mask, "Terms", Pinned(Anchor::Left, {0, 0}, {width, InviteSize.y}));

    Label& nick = AddLabel(terms, "Text", Entry("invite").With(std::string()),
                           theme::Strong.Sized(30).Left().Ellipsized(), Band(Anchor::Top, -16, 40, 0));
    item.nickLocale = MakeLocale(nick);
    for (int level = 0; level < StakeLevels; ++level) {
        // Pushed in order, so a sprite's index is its stake level.
        item.lobbyNameSprites.push_back(Sprite::Load("lobbies/" + std::to_string(level)));
    }
    item.lobbyNameImage =
        AddImage(terms, "Lobby", item.lobbyNameSprites.front(), At(Anchor::TopRight, {-76, -14}, {110, 66}));

    Node& facts = AddRow(terms, "Facts", Band(Anchor::Top, -70, 40), theme::GapS, Anchor::Left);
    // The values given here and below are placeholders. The item keeps each `Locale`, through
    // which the invitation's real terms can be set.
    item.betLocale =
        MakeLocale(AddChipAmount(facts, "Bet", Chips(), Sized({150, 40}), theme::Amount.Sized(30), Anchor::Left));
    item.scoreLocale = MakeLocale(
        AddLabel(facts, "Score", Text("TableList.score").With(0), theme::Strong.Sized(25), Sized({110, 40})));
    item.gameTypeLocale = MakeLocale(
        AddLabel(facts, "GameType", Text("TableList.gameType").With(false), theme::Caption, Sized({150, 40})));
    item.jokerIconImage = AddRule(facts, "face");
    item.rushIconImage = AddRule(facts, "bolt");

    Node& footer = AddNode(terms, "Footer", Band(Anchor::Bottom, 14, 64));
    item.jackpotLocale =
        MakeLocale(AddChipAmount(footer, "Jackpot", Text("TableList.jackpot").With(int64_t{0}),
                                 Pinned(Anchor::Left, {0, 0}, {240, 40}), theme::Note.In(theme::Gold), Anchor::Left));
    Button& accept =
        AddButton(footer, "AcceptButton", Entry("accept"), Tone::Green, At(Anchor::Right, {0, 0}, {220, 64}));
    accept.onClick.Add(item, &NotificationItem::AcceptChallenge);
    Button& close = AddIconButton(*item.baseRectTransform, "CloseButton", "close", Tone::Glass,
                                  At(Anchor::TopRight, {-12, -12}, {56, 56}));
    close.onClick.Add(item, &NotificationItem::StopSelf);

    item.fromTopSettingsChallenge = {
        item.startY, InviteRestingY, {.duration = 0.4f, .ease = Ease::OutBack, .endDelay = InviteHold}};
    return item;
}

} // namespace

NotificationsManager& BuildNotifications(Node& parent) {
    Node& container = AddNode(parent, "Notifications");
    // Siblings are drawn in order, so first place puts the toasts beneath the dialogs already
    // built as well as those still to come.
    container.SetSiblingIndex(0);
    auto& manager = container.Add<NotificationsManager>();
    manager.notificationContainer = container;
    constexpr std::pair<Type, std::string_view> FriendToasts[] = {
        {Type::FriendRequest, "friendRequest"},   {Type::Online, "online"},       {Type::Offline, "offline"},
        {Type::NewMessage, "newMessage"},         {Type::NewFriend, "newFriend"}, {Type::ChangedLocation, "moved"},
        {Type::FriendRequestAccepted, "accepted"}};
    for (const auto& [type, entry] : FriendToasts) {
        // Captured by value because the factory runs long after this loop and its array are gone.
        // `entry` is only a view, but it points at a string literal, which lasts as long as the
        // program.
        manager.notificationPrefabs[type] = [type, entry](Node& parent) -> NotificationItem& {
            return BuildFriendToast(parent, type, entry);
        };
    }
    // Invitations have a layout of their own and need no text entry, so the builder itself serves
    // as the factory. A new notification type needs an entry in this map too.
    manager.notificationPrefabs[Type::TableInvite] = BuildInviteToast;
    return manager;
}
