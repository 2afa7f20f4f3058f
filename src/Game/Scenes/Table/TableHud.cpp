/*
 * Builds the flat interface over the table: stakes and table details, the status line, the buttons
 * before a match, the sorting button with the deadwood count, banners and warnings. Each builder
 * makes the nodes, adds the script that drives them and fills in its references; the results are
 * then stored in the UI layer, the table manager or the layout. The order matters in places,
 * because the hand tools and the chat button write into the GameButtons made before them. Other
 * builders later use the chat button and the places that are stored in the layout.
 */
#include "Game/Scenes/Table/TableHud.h"

#include "Game/Scenes/Shared/Tooltips.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scripts/Table/GamePlayWarnings/GamePlayWarnings.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/DeadwoodPanel.h"
#include "Game/Scripts/Table/UI/GameButtons.h"
#include "Game/Scripts/Table/UI/StatusLabelPanel.h"
#include "Game/Scripts/Table/UI/TableInfoPanel.h"
#include "Game/Scripts/Table/UI/UILayer.h"

namespace {

using theme::Margin;
using ui::At;

// Stands for the pictures lobbies/0 to lobbies/4, so a further lobby needs both a picture and a
// higher count.
constexpr int LobbyCount = 5;
constexpr Vec2 SquareButton{80, 84};
/// Between the opponent's cards and the piles.
constexpr float BannerHeight = 196;

// Adds a new Locale rather than looking for one, so it should be called once for a label.
Locale& LocaleOf(Label& label) {
    return label.GetNode().Add<Locale>();
}

// The plate is two halves of 190 side by side, 380 x 80 in all. Its offset of 96 from the margin
// clears the menu button, which is 80 wide, by 16.
void AddStakes(TableInfoPanel& info, Node& parent) {
    constexpr Vec2 Half{190, 80};
    Node& plate = ui::AddPlate(parent, "Stakes", theme::Glass.Opaque(),
                               At(Anchor::TopLeft, {Margin + 96, -Margin}, Half * Vec2(2, 1)));
    ui::AddImage(plate, "Divider", {}, ui::Sized({2, 48}), theme::Glass.rim);
    const ui::Spot caption = ui::Band(Anchor::Top, -7, 26);
    const ui::Spot amount = ui::Band(Anchor::Bottom, 6, 40, theme::GapS);

    Node& bet = ui::AddNode(plate, "Bet", At(Anchor::Left, {0, 0}, Half));
    ui::AddLabel(bet, "Caption", Text("Table.bet"), theme::Caption.Sized(19), caption);
    info.betLabel =
        LocaleOf(ui::AddChipAmount(bet, "Amount", ui::ShortChips(), amount, theme::Amount.In(theme::TextMain)));

    Node& jackpot = ui::AddNode(plate, "Jackpot", At(Anchor::Right, {0, 0}, Half));
    ui::AddLabel(jackpot, "Caption", Text("Table.jackpot"), theme::Caption.Sized(19), caption);
    info.jackpotLabel = LocaleOf(ui::AddLabel(jackpot, "Amount", ui::ShortChips(), theme::Amount, amount));
}

// `x` is the offset of the tile's right edge from that of the card. With tiles of 140, the offsets
// -168 and -20 leave 168 - 20 - 140 = 8 units between the two icons.
Image& AddRuleIcon(Node& card, std::string name, std::string_view art, Text caption, float x) {
    Node& tile = ui::AddPlate(card, std::move(name), theme::Well, At(Anchor::BottomRight, {x, 20}, {140, 104}));
    ui::AddLabel(tile, "Caption", std::move(caption), theme::Caption.Sized(19), ui::Band(Anchor::Bottom, 4, 26));
    return ui::AddPicture(tile, "Icon", art, At(Anchor::Top, {0, -6}, {70, 70}));
}

void AddDetails(TableInfoPanel& info, Node& parent) {
    constexpr Vec2 Line{300, 44};
    info.tableInfoExtraCanvasGroup = ui::AddGroup(parent, "Details", At(Anchor::Center, {0, 120}, {672, 238}));
    Node& card = ui::AddPlate(info.tableInfoExtraCanvasGroup->GetNode(), "Card", theme::DialogPlate);
    info.lobbyImage = ui::AddImage(card, "Room", {}, At(Anchor::Left, {20, 0}, {332, 198}));
    // The position in the list is the number of the lobby, so the pictures have to be added in
    // this order.
    for (int lobby = 0; lobby < LobbyCount; ++lobby) {
        info.lobbyImageSprites.push_back(Sprite::Load(fmt::format("lobbies/{}", lobby)));
    }
    info.gameTypeLabel = LocaleOf(ui::AddLabel(card, "GameType", Text("Table.gameType").With(false),
                                               theme::Heading.In(theme::Gold), At(Anchor::TopRight, {-14, -20}, Line)));
    info.scoreLabel = LocaleOf(ui::AddLabel(card, "TargetScore", Text("Table.targetScore").With(0),
                                            theme::Strong.Sized(27), At(Anchor::TopRight, {-14, -62}, Line)));
    info.jokerImage = AddRuleIcon(card, "Jokers", "table/jester-cap", Text("Table.jokers"), -168);
    info.rushImage = AddRuleIcon(card, "Rush", "table/clock", Text("Table.rush"), -20);

    // As a child of the room's picture, the badge follows it and can still be switched on its own.
    Node& badge =
        ui::AddPlate(info.lobbyImage->GetNode(), "Private", theme::RedTile, At(Anchor::Bottom, {0, 12}, {170, 42}));
    ui::AddIcon(badge, "lock", At(Anchor::Left, {14, 0}, {26, 26}));
    ui::AddLabel(badge, "Label", Text("Table.private"), theme::Strong.Sized(24), ui::Filling({42, 0, 10, 0}));
    info.privateBadge = badge;
}

TableInfoPanel& BuildInfoPanel(Node& hud) {
    CanvasGroup& group = ui::AddGroup(hud, "TableInfo");
    Node& panel = group.GetNode();
    auto& info = panel.Add<TableInfoPanel>();
    info.canvasGroup = group;
    // The smoke is added before the stakes and the details, so that it lies behind them. It also
    // has its own group and can fade apart from them.
    info.smokeCanvasGroup = ui::AddGroup(panel, "Smoke", At(Anchor::Center, {0, -20}, {1700, 1000}));
    ui::AddImage(info.smokeCanvasGroup->GetNode(), "Cloud", Sprite::Load("ui/glow"), {}, theme::Night.WithAlpha(0.8f));
    AddStakes(info, panel);
    AddDetails(info, panel);
    return info;
}

StatusLabelPanel& BuildStatus(Node& hud) {
    // Under the table's details before a match, and in the gap between the two rows of melds after a hand.
    constexpr float WheelSize = 36;
    Node& plate = ui::AddPlate(hud, "Status", theme::Glass.Rounded(28), At(Anchor::Center, {0, -52}, {480, 56}));
    auto& status = plate.Add<StatusLabelPanel>();
    const ui::Spot inside = ui::Filling({theme::GapM, 0});
    // The wait for an opponent turns a wheel of its own, beside its words.
    Node& waiting = ui::AddRow(plate, "Waiting", inside, theme::GapS);
    ui::AddLoader(ui::AddNode(waiting, "Wheel", ui::Sized(Vec2(WheelSize))), false, WheelSize).SetActive(true);
    // The width of 0 is only a start: the label fits its width to the text, so the row can keep
    // the wheel close beside the words in any language.
    ui::AddLabel(waiting, "Caption", Text("Table.waiting"), theme::Strong, ui::Sized({0, 56})).SetFit(Fit::Width);
    status.waitingLabelObject = waiting;
    // This fills the same inside of the plate as the waiting row, so the words would overlap if
    // both were active.
    Label& countdown = ui::AddLabel(plate, "Countdown", Text("Table.countdown").With(0), theme::Strong, inside);
    status.countDownLabelObject = countdown.GetNode();
    status.countDownLocale = LocaleOf(countdown);
    status.loaderObject = ui::AddLoader(plate, false, 44);
    return status;
}

GameButtons& BuildStartingButtons(Node& hud) {
    constexpr Vec2 Size{270, 96};
    Node& node = ui::AddNode(hud, "StartingButtons", At(Anchor::Center, {0, -175}, {700, Size.y}));
    auto& buttons = node.Add<GameButtons>();
    // Makes the row of one phase, beginning with the leave button that all of them share, and
    // appends it to the script's list. The calls below therefore fix the indices: 0 is Alone, 1 is
    // Countdown and 2 is ReadySent. What is returned refers to the node and not to the list's
    // entry, so it stays valid when the list grows.
    const auto addPhase = [&](std::string name) -> Node& {
        Node& row = ui::AddRow(node, std::move(name), {}, theme::GapL);
        ui::AddButton(row, "LeaveButton", Text("Table.leave"), ui::Tone::Blue, ui::Sized(Size))
            .onClick.Add(buttons, &GameButtons::ExitToLobby);
        return *buttons.startingButtonObjects.emplace_back(row);
    };
    addPhase("Alone");
    ui::AddButton(addPhase("Countdown"), "ReadyButton", Text("Table.ready"), ui::Tone::Green, ui::Sized(Size))
        .onClick.Add(buttons, &GameButtons::SendReady);
    // The note has the size of the ready button and takes its position in the row, so nothing
    // shifts when one phase follows the other.
    Node& sent = ui::AddPlate(addPhase("ReadySent"), "ReadyNote", theme::Glass.Rounded(32), ui::Sized(Size));
    ui::AddLabel(sent, "Label", Text("Table.readySent"), theme::Strong.In(theme::Green), ui::Filling({theme::GapM, 0}));
    return buttons;
}

// Needs the GameButtons to be in the UI layer already, because the sorting button is stored there,
// and the card layer to have its hand controller.
void BuildHandTools(const TableLayout& layout) {
    constexpr float Width = 184;
    Button& sort = ui::AddButton(*layout.hud, "SortButton", Text("Table.sort"), ui::Tone::Blue,
                                 At(Anchor::BottomRight, {-Margin, Margin}, {Width, 84}));
    sort.onClick.Add(layout.world.cardLayer->handController, &HandController::SortHand);
    layout.ui->gameButtons->sortButtonObject = sort.GetNode();

    // Raised by 100 over the same corner as the sorting button, which is 84 high, so 16 units stay
    // free between them.
    Node& plate = ui::AddPlate(*layout.hud, "Deadwood", theme::Glass,
                               At(Anchor::BottomRight, {-Margin, Margin + 100}, {Width, 92}));
    auto& deadwood = plate.Add<DeadwoodPanel>();
    deadwood.deadwoodLabel = ui::AddLabel(plate, "Value", {}, theme::Heading, ui::Band(Anchor::Bottom, 8, 46));
    ui::AddLabel(plate, "Caption", Text("Table.deadwood"), theme::Caption.Sized(20), ui::Band(Anchor::Top, -10, 26));
    deadwood.Hide();
    layout.ui->deadwoodPanel = deadwood;
}

// Adds a banner that starts inactive. The pop-in is attached before that, so activating the node
// is all that a caller has to do to show it. Banners with the default `y` share one spot and would
// cover each other if shown together.
Node& AddBanner(Node& hud, std::string name, Text text, const theme::PlateLook& look, Color ink, float width,
                float y = BannerHeight) {
    Node& banner = ui::AddPlate(hud, std::move(name), look.Rounded(36), At(Anchor::Center, {0, y}, {width, 72}));
    ui::AddLabel(banner, "Label", std::move(text), theme::Heading.In(ink), ui::Filling({theme::GapL, 0}));
    ui::PopInWhenShown(banner);
    banner.SetActive(false);
    return banner;
}

void BuildBanners(UILayer& face, Node& hud) {
    using theme::TextMain;
    face.youStartAnimation = AddBanner(hud, "YouStart", Text("Table.youStart"), theme::GoldTile, theme::Ink, 300);
    face.passStartLabel = BuildPassStartLabel(hud);
    face.oppStartAnimation =
        AddBanner(hud, "OpponentStarts", Text("Table.opponentStarts"), theme::DialogPlate, TextMain, 460);
    face.timeIsUpAnimation = AddBanner(hud, "TimeIsUp", Text("Table.timeIsUp"), theme::RedTile, TextMain, 340);
    // The table's details fill the middle by then.
    face.rivalIsLeftAnimation =
        AddBanner(hud, "RivalLeft", Text("Table.rivalLeft"), theme::RedTile, TextMain, 580, -310);
}

// The toast waits 36 units above its place, at 232, and drops to 196 while it is shown. Both
// tweens use the same two heights in opposite order, so that hiding starts where showing ended.
GamePlayWarnings& BuildWarnings(Node& hud) {
    constexpr float Shown = BannerHeight;
    constexpr float Away = BannerHeight + 36;
    Node& node = ui::AddNode(hud, "Warnings");
    auto& warnings = node.Add<GamePlayWarnings>();
    Node& toast = ui::AddPlate(node, "Warning", theme::RedTile.Rounded(38), At(Anchor::Center, {0, Away}, {800, 76}));
    toast.SetActive(false);
    warnings.container = toast;
    // Each entry is both the name of the node and the key of its text. The script gets the labels
    // as a plain list, so their order has to match the indices it uses: notPickable is 0 and
    // timeRanOutDiscarded is 8. They all fill the same toast and are told apart only by which one
    // is active.
    for (const char* entry : {"notPickable", "notThrowable", "notYourTurn", "cantPickFromDeck", "alreadyPicked",
                              "pickFirst", "timeRanOut", "timeRanOutPassed", "timeRanOutDiscarded"}) {
        Label& label = ui::AddLabel(toast, entry, Text("Table", entry), theme::Strong.Shadowed(), ui::Filling({44, 0}));
        warnings.warningLabels.emplace_back(label.GetNode());
    }
    warnings.showSettings = {Away, Shown, {0.22f, Ease::OutBack}};
    warnings.hideSettings = {Shown, Away, {0.1f, Ease::InQuad}};
    warnings.labelBounceSettings = {.duration = 0.09f, .cycles = 2, .mode = CycleMode::Rewind};
    return warnings;
}

} // namespace

void BuildTableHud(TableLayout& layout) {
    Node& hud = *layout.hud;
    UILayer& face = *layout.ui;
    face.tableInfoPanel = BuildInfoPanel(hud);
    face.statusLabelPanel = BuildStatus(hud);
    face.gameButtons = BuildStartingButtons(hud);
    BuildHandTools(layout);

    // Hangs 100 below the menu button's position; that button is 84 high, which leaves a gap of
    // 16.
    layout.chatButton = ui::AddIconButton(hud, "ChatButton", "insert_emoticon", ui::Tone::Glass,
                                          At(Anchor::TopLeft, {Margin, -Margin - 100}, SquareButton));
    face.gameButtons->chatButtonObject = layout.chatButton->GetNode();
    layout.piggyPlace = ui::AddNode(hud, "PiggyPlace", At(Anchor::TopRight, {-Margin, -theme::GapS}, {130, 130}));
    // The offset of 146 is the 130 of the piggy bank's place plus a gap of 16.
    layout.missionsPlace =
        ui::AddNode(hud, "MissionsPlace", At(Anchor::TopRight, {-Margin - 146, -Margin}, SquareButton));
    face.missionNotification = layout.missionsPlace;

    BuildBanners(face, hud);
    layout.manager->gamePlayWarnings = BuildWarnings(hud);
    // The warnings were stored in the line before, and the card layer must already have its drag
    // controller.
    layout.manager->gamePlayWarnings->dragController = layout.world.cardLayer->dragController;
}
