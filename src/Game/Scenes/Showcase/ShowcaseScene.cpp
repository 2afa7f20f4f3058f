/*
 * Puts a card table, a HUD and a dialog on the screen and fills them with fixed sample data.
 * `ShowcaseDeal` writes a hand into the card layer when the scene starts and has it dealt. The
 * dialog holds a list of players on one side and a column of controls on the other, and the HUD's
 * buttons open it.
 */
#include "Game/Scenes/Showcase/ShowcaseScene.h"

#include "Game/Scenes/Table/CardWorld.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Table/CardController/DragController.h"

namespace {

/// Lays a hand in progress on the table once the scene runs: eleven cards in the fan, the stock and an up-card, and
/// the opponent's ten. The cards may be dragged about the hand.
class ShowcaseDeal final : public Component {
public:
    Ref<CardLayer> cards;

private:
    static constexpr int OpponentCards = 10;

    // Runs at the start and not while the scene is built. The lists are filled first, because the
    // calls that shuffle and deal are given no cards and work on what the layer holds.
    void OnStart() override {
        cards->totalCardsInDeck = 52;
        // A run, a set, a joker and strays, so that the fan shows melds and faces of every kind.
        cards->playerHandCards = {0, 1, 2, 23, 36, 49, 52, 11, 33, 18, 44};
        cards->discardedCards = {21};
        cards->lastCardInDeck = 38;
        const auto seen = static_cast<int>(cards->playerHandCards.size() + cards->discardedCards.size());
        // What is left after both hands and the up-card: 52 - 10 - (11 + 1) = 30.
        cards->remainingCardsInDeck = cards->totalCardsInDeck - OpponentCards - seen;
        cards->Shuffle(true);
        cards->Deal(true);
        cards->DealDiscard(true);
        // Dragging is allowed last, once the cards have been dealt.
        cards->dragController->fullDisable = false;
    }
};

// Only switches the container on and off; the motion on opening comes from `PopInWhenShown` on the
// panel.
class ShowcaseDialog final : public DialogBase {
    void OnOpen() override { container->SetActive(true); }
    void OnClose() override { container->SetActive(false); }
};

void AddPlayers(Node& body) {
    constexpr int Rows = 20;
    Node& side = ui::AddNode(body, "Players", ui::At(Anchor::TopLeft, {0, 0}, {600, body.Size().y}));
    ui::AddTabs(side, {{"TodayTab", Text("Showcase.today")}, {"WeekTab", Text("Showcase.week")}},
                ui::Band(Anchor::Top, 0, 72));
    // The inset of 84 at the top clears the tabs, which are 72 high, and leaves a gap of 12.
    ScrollView& list = ui::AddList(side, "List", ui::Filling({0, 84, 0, 0}));
    // Twenty rows of 88 come to at least 1760, far more than the dialog's height, so the list has
    // something to scroll.
    for (int i = 1; i <= Rows; ++i) {
        Node& row = ui::AddListRow(*list.content, fmt::format("Row{}", i), 88);
        ui::AddLabel(row, "Name", Text("Showcase.player").With(i), theme::Strong.Left(), ui::Filling({24, 0}));
        // Whole-number division rounds down to full hundred thousands: row 3 gets 833,333 and
        // shows 800,000, row 20 gets 125,000 and shows 100,000. From row 26 on the result would be
        // 0.
        ui::AddChipAmount(row, "Amount", ui::ShortChips(2'500'000 / i / 100'000 * 100'000),
                          ui::At(Anchor::Right, {-24, 0}, {220, 60}), theme::Amount, Anchor::Right);
    }
}

void AddControls(Node& body, ErrorPulse& error) {
    Node& side = ui::AddColumn(body, "Controls", ui::At(Anchor::TopRight, {0, 0}, {540, body.Size().y}), 16);
    ui::AddTextField(side, "NameField", Text("Showcase.name"), ui::Sized({0, 72}));
    ui::AddSwitchRow(side, "MusicSwitch", "music_note", Text("Showcase.music")).SetIsOn(true);
    ui::AddSwitchRow(side, "SoundSwitch", "volume_up", Text("Showcase.sounds"));
    ui::AddProgressBar(side, "Progress", ui::Sized({0, 30})).SetFillAmount(0.6f);

    Node& buttons = ui::AddRow(side, "Buttons", ui::Sized({0, 96}));
    // The pulse is captured by reference, so it has to live as long as the button; both belong to
    // the same dialog.
    ui::AddButton(buttons, "FailButton", "bolt", Text("Showcase.fail"), ui::Tone::Blue, ui::Sized({260, 88}))
        .onClick.Add(error, [&error] { error.Play(); });
    ui::AddButton(buttons, "LockedButton", Text("Showcase.locked"), ui::Tone::Green, ui::Sized({260, 88}))
        .SetInteractable(false);
    ui::AddLoader(ui::AddNode(side, "Wait", ui::Sized({0, 64})), false, 60).SetActive(true);
}

ShowcaseDialog& BuildDialog(Node& parent) {
    const ui::DialogFrame frame = ui::AddDialog(parent, "ShowcaseDialog", Text("Showcase.title"), {1240, 660});
    ui::PopInWhenShown(frame.panel);
    AddPlayers(frame.body);
    // The pulse hangs on the panel and not in the column of controls, whose layout would otherwise
    // give it a place in the row.
    AddControls(frame.body, ui::AddErrorPulse(frame.panel, "Error", Text("Showcase.error"),
                                              ui::At(Anchor::Bottom, {0, -20}, {560, 72})));
    return frame.Add<ShowcaseDialog>();
}

} // namespace

void BuildShowcaseScene(Node& root) {
    const CardWorld world = BuildCardWorld(root);
    root.AddChild("Deal").Add<ShowcaseDeal>().cards = world.cardLayer;
    Node& hud = Canvas::Create(root, "Hud", theme::Layer::Hud).GetNode();
    // Built before the HUD's buttons, since they bind to it. Its own canvas keeps it on the
    // dialogs' layer, apart from the HUD.
    auto& dialog = BuildDialog(Canvas::Create(root, "Dialogs", theme::Layer::Dialogs).GetNode());

    constexpr float Margin = theme::Margin;
    Button& menu = ui::AddIconButton(hud, "MenuButton", "menu", ui::Tone::Glass,
                                     ui::At(Anchor::TopLeft, {Margin, -Margin}, {80, 84}));
    ui::AddBadge(menu.GetNode()).SetCount(3);
    menu.onClick.Add(dialog, &ShowcaseDialog::Open);
    // The offset of 104 is the width of the menu button, 80, and a gap of 24.
    Node& stake = ui::AddPlate(hud, "Stake", theme::Glass, ui::At(Anchor::TopLeft, {Margin + 104, -Margin}, {240, 80}));
    ui::AddChipAmount(stake, "Amount", ui::Chips(128'400), {}, theme::Amount.In(theme::TextMain));
    ui::AddButton(hud, "OpenButton", Text("Showcase.open"), ui::Tone::Gold,
                  ui::At(Anchor::Right, {-Margin, 0}, {240, 100}))
        .onClick.Add(dialog, &ShowcaseDialog::Open);
    // There is no game to start, so this opens the dialog like the two buttons above.
    ui::AddButton(hud, "PlayButton", Text("Common.ok"), ui::Tone::Green,
                  ui::At(Anchor::BottomRight, {-Margin, Margin}, {180, 80}))
        .onClick.Add(dialog, &ShowcaseDialog::Open);
}
