/*
 * Builds the dialog for private messages and connects its parts to the `PrivateMessageManager`: a
 * header with the other player, the thread, a composer and a prompt before deletion. The thread's
 * rows are not built here; the manager receives functions that make a row under the list's
 * content, one for each side and one for dates. What the user types, sends or answers goes to the
 * manager's handlers, so this code keeps no state of its own.
 */
#include "Game/Scenes/Social/ChatDialog.h"

#include "Game/Scenes/Social/PresenceLine.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageItem.h"
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageManager.h"

namespace {

constexpr Vec2 DialogSize{1120, 720};
constexpr float ComposerHeight = 76;
/// In characters. At four bytes each, that is as much as the server takes.
constexpr int MessageLimit = 500;
constexpr float AvatarSize = 58;
// Shorter texts get a narrower bubble; longer ones wrap at this width.
constexpr float MaxTextWidth = 660;

// Holds what differs between the two sides of a conversation, so that one function can build both
// kinds of row.
struct BubbleLook {
    const char* name;
    /// The edge of the thread that it keeps to.
    Vec2 side;
    Color fill;
};

constexpr BubbleLook Theirs{"TheirMessage", Anchor::TopLeft, Color::Hex(0x3a4aa4)};
constexpr BubbleLook Mine{"MyMessage", Anchor::TopRight, Color::Hex(0x1c7f4c)};

PrivateMessageItem& AddItem(Node& content, std::string name, float height) {
    CanvasGroup& group = ui::AddGroup(content, std::move(name), ui::Band(Anchor::Top, 0, height), 0);
    auto& item = group.GetNode().Add<PrivateMessageItem>();
    item.canvasGroup = group;
    return item;
}

/// Keeps the node out of its parent's layout.
Node& Floating(Node& node) {
    node.Add<LayoutItem>().ignored = true;
    return node;
}

// Avatar and bubble keep to the same edge, and the indent leaves room between them. The row fits
// its height to the bubble, so a long message pushes the next row down; the height given to
// `AddItem` is only where it starts.
PrivateMessageItem& BuildBubbleRow(Node& content, const BubbleLook& look) {
    constexpr float Indent = AvatarSize + theme::GapM;
    // Mirrors the arrow's offset: 1 moves it to the right for one's own messages, -1 to the left
    // for the other player's.
    const float outwards = look.side.x > 0 ? 1 : -1;
    PrivateMessageItem& item = AddItem(content, look.name, AvatarSize);
    Node& row = item.GetNode();
    row.Add<Row>(0.0f, Insets(Indent, 0), look.side).fit = Fit::Height;
    item.avatar = ui::AddAvatar(row, "Avatar", ui::At(look.side, {0, 0}, Vec2(AvatarSize)), false);
    // The avatar stands in the row's indent. As a part of the layout it would take up width and
    // push the bubble aside.
    Floating(item.avatar->GetNode());

    Node& bubble = ui::AddImage(row, "Bubble", art::Rounded(20), ui::Sized({0, 0}), look.fill).GetNode();
    // The bubble wraps itself around text and time. Aligning at the bottom keeps the time level
    // with the last line of a long message.
    bubble.Add<Row>(16.0f, Insets(theme::GapM, 11), Anchor::BottomLeft).fit = Fit::Both;
    const ui::Spot arrow = ui::At(look.side, {outwards * 6, -19}, {20, 20});
    // Of the bubble's colour and outside its layout, so it can stick out over the edge without
    // widening the bubble.
    item.messageBubbleArrow = Floating(ui::AddImage(bubble, "Arrow", art::Rounded(3), arrow, look.fill).GetNode());
    item.messageBubbleArrow->SetLocalEuler({0, 0, 45});

    item.messageText = ui::AddLabel(bubble, "Text", {}, theme::Body.Left().Top().Wrapped(), ui::Sized({0, 0}));
    item.messageText->SetFit(Fit::Both, MaxTextWidth);
    const theme::TextLook timeLook = theme::Note.Sized(19).In(Color::White.WithAlpha(0.7f));
    Label& time = ui::AddLabel(bubble, "Time", Text("Chat.time").With(std::string()), timeLook, ui::Sized({56, 28}));
    item.messageTime = time.GetNode().Add<Locale>();
    return item;
}

PrivateMessageItem& BuildDateRow(Node& content) {
    PrivateMessageItem& item = AddItem(content, "DateRow", 44);
    // A date row has no avatar, bubble or message text, and those references stay unset. Code that
    // goes through the items has to look at this flag before using them.
    item.isDateRow = true;
    Node& pill = ui::AddPlate(item.GetNode(), "Pill", theme::Glass.Rounded(18), ui::Sized({0, 36}));
    pill.Add<Row>(0.0f, Insets(theme::GapM, 0)).fit = Fit::Width;
    Label& day = ui::AddLabel(pill, "Day", Text("Chat.day").With(std::string()), theme::Caption, ui::Sized({0, 36}));
    day.SetFit(Fit::Width);
    item.dateSeparatorDateText = day.GetNode().Add<Locale>();
    return item;
}

void AddHeader(const ui::DialogFrame& frame, PrivateMessageManager& dialog) {
    constexpr float TextLeft = 116;
    constexpr float TextWidth = 700;
    // The frame's own title gives way to the nickname and status, which take its place beside the
    // avatar.
    frame.title.GetNode().SetActive(false);
    dialog.senderAvatar = ui::AddAvatar(frame.panel, "Avatar", ui::At(Anchor::TopLeft, {theme::GapL, -12}, {70, 70}));
    dialog.senderNick = ui::AddLabel(frame.panel, "Nick", {}, theme::Strong.Sized(34).Left().Ellipsized(),
                                     ui::At(Anchor::TopLeft, {TextLeft, -11}, {TextWidth, 42}));
    dialog.senderStatus = AddPresenceLine(frame.panel, "Status", Text("Friends.lastSeen"),
                                          ui::At(Anchor::TopLeft, {TextLeft, -49}, {TextWidth, 32}));
    ui::AddIconButton(frame.panel, "DeleteButton", "delete", ui::Tone::Glass,
                      ui::At(Anchor::TopRight, {-104, -13}, {70, 70}))
        .onClick.Add(dialog, &PrivateMessageManager::OpenDeleteMessagePrompt);
}

void AddThread(Node& body, PrivateMessageManager& dialog) {
    // The bottom inset of 76 + 14 keeps the thread clear of the composer, with a gap of 14.
    Node& well = ui::AddPlate(body, "Thread", theme::Well, ui::Filling({0, 0, 0, ComposerHeight + 14}));
    dialog.scrollRect = ui::AddList(well, "Messages", ui::Filling({theme::GapM, 8}), 8);
    dialog.messagesContent = dialog.scrollRect->content;
    // The wrappers bind the look, because the manager's functions take only the content node.
    // `BuildDateRow` already has that form and is passed as it is.
    dialog.senderItemPrefab = [](Node& content) -> auto& { return BuildBubbleRow(content, Theirs); };
    dialog.meItemPrefab = [](Node& content) -> auto& { return BuildBubbleRow(content, Mine); };
    dialog.dateItemPrefab = BuildDateRow;
    // The empty state, the loader and the error hang on the well and not in the list, so they
    // neither scroll with the messages nor count as rows.
    dialog.noMessagesContainer = ui::AddEmptyState(well, "forum", Text("Chat.empty"));
    dialog.loader = ui::AddLoader(well, false, 64);
    dialog.errorPulse = ui::AddErrorPulse(well, "ChatError", {}, ui::At(Anchor::Bottom, {0, theme::GapM}, {720, 68}));
}

void AddComposer(Node& body, PrivateMessageManager& dialog) {
    constexpr float SendWidth = 190;
    Node& composer = ui::AddNode(body, "Composer", ui::Band(Anchor::Bottom, 0, ComposerHeight));
    // The right inset of 190 + 14 leaves room for the send button.
    dialog.inputField =
        ui::AddTextField(composer, "MessageField", Text("Chat.placeholder"), ui::Filling({0, 0, SendWidth + 14, 0}));
    dialog.inputField->characterLimit = MessageLimit;
    // The text is read at the moment of the click, and goes through the manager's
    // `OnMessageEndEdit`.
    ui::AddButton(composer, "SendButton", "send", Text("Chat.send"), ui::Tone::Green,
                  ui::At(Anchor::Right, {0, 0}, {SendWidth, ComposerHeight}))
        .onClick.Add(dialog, [&dialog] { dialog.OnMessageEndEdit(dialog.inputField->String()); });
}

void AddDeletePrompt(Node& container, PrivateMessageManager& dialog) {
    // Hangs on the dialog's container and not inside its panel, so it is placed independently of
    // the panel.
    const ui::DialogFrame prompt = ui::AddDialog(container, "DeletePrompt", Text("Chat.deleteTitle"), {760, 380});
    dialog.promptContainer = prompt.container;
    dialog.promptCanvasGroup = prompt.group;
    // Without a close button, the prompt is left through one of its two answers, and either one
    // reports to `RespondDeleteMessagePrompt`.
    prompt.closeButton.GetNode().SetActive(false);
    ui::AddLabel(prompt.body, "Question", Text("Chat.deleteQuestion"), theme::Body.Wrapped(),
                 ui::Band(Anchor::Top, 0, 130));

    Node& answers = ui::AddRow(prompt.body, "Answers", ui::Band(Anchor::Bottom, 0, 88));
    const ui::Spot size = ui::Sized({260, 88});
    // Both keys keep the messages: a deletion is only ever clicked.
    ui::AsCancel(ui::AsDefault(ui::AddButton(answers, "KeepChatButton", Text("Chat.keep"), ui::Tone::Blue, size)))
        .onClick.Add(dialog, [&dialog] { dialog.RespondDeleteMessagePrompt(false); });
    ui::AddButton(answers, "DeleteChatButton", Text("Chat.delete"), ui::Tone::Red, size).onClick.Add(dialog, [&dialog] {
        dialog.RespondDeleteMessagePrompt(true);
    });
}

} // namespace

PrivateMessageManager& BuildChatDialog(Node& parent) {
    const ui::DialogFrame frame = ui::AddDialog(parent, "ChatDialog", {}, DialogSize);
    auto& dialog = frame.Add<PrivateMessageManager>();
    ui::PopInWhenShown(frame.panel);
    AddHeader(frame, dialog);
    AddThread(frame.body, dialog);
    AddComposer(frame.body, dialog);
    // Added last, so that the prompt lies above the thread and the composer.
    AddDeletePrompt(frame.container, dialog);
    return dialog;
}
