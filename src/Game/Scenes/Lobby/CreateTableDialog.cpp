/*
 * Builds the dialog for creating a table and hands its controls to a `CreateTableManager`. The
 * frame and the manager are made first, since the three sections for the bet, the scores and the
 * rules each store their controls in the manager as they add them. Everything the player presses
 * or types ends in the manager: the bet field, the dimmed backdrop and the confirm button are
 * bound to its methods. The sections sit at fixed offsets in one body, so a change of height in
 * one means moving those below it.
 */
#include "Game/Scenes/Lobby/CreateTableDialog.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Lobby/CreateTable/CreateTableManager.h"
#include "Game/Scripts/Util/Locale.h"

using namespace ui;

namespace {

constexpr Vec2 PanelSize{900, 690};
/// Where the panel waits, as its script slides it.
constexpr float AwayX = 980;
constexpr int ScoreChoices = 3;
constexpr Vec2 ChoiceSize{250, 72};
constexpr float RuleHeight = 72;
// Also the right inset of the caption and the range, so that their text ends where the field
// begins.
constexpr float BetFieldWidth = 420;
constexpr float ConfirmHeight = 88;

Text Entry(std::string_view name) {
    return Text("CreateTable", name);
}

void AddBet(Node& body, CreateTableManager& dialog) {
    Node& row = AddNode(body, "Bet", Band(Anchor::Top, 0, 72));
    AddIcon(row, "toll", At(Anchor::Left, {0, 0}, {44, 44}), theme::Gold);
    AddLabel(row, "Caption", Entry("bet"), theme::Strong.Left(), Filling({60, 0, BetFieldWidth, 34}));
    // The two zeros stand in for the bounds until the manager puts real ones through the `Locale`
    // added to the label.
    const Text range = Entry("betRange").WithValues({int64_t{0}, int64_t{0}});
    dialog.betRangeLabel =
        AddLabel(row, "Range", range, theme::Note.Left(), Filling({60, 38, BetFieldWidth, 0})).GetNode().Add<Locale>();
    TextInput& field = AddTextField(row, "BetField", Entry("betHint"), At(Anchor::Right, {0, 0}, {BetFieldWidth, 72}),
                                    theme::Amount.Right());
    // With 18 characters, even a text of nothing but digits stays within a signed 64-bit integer,
    // whose largest value has 19.
    field.characterLimit = 18;
    field.onEndEdit.Add(dialog, &CreateTableManager::OnBetEndEdit);
    dialog.inputField = field;
}

void AddScores(Node& body, CreateTableManager& dialog) {
    // The offsets run down the body: the bet row ends at 72, this caption takes 92 to 128, the
    // choices take 136 to 208, and the rules begin at 236.
    AddLabel(body, "ScoreCaption", Entry("score"), theme::Strong.Left(), Band(Anchor::Top, -92, 36));
    Node& row = AddRow(body, "Scores", Band(Anchor::Top, -136, ChoiceSize.y), theme::GapM, Anchor::Left);
    auto& group = row.Add<ToggleGroup>();
    dialog.scoreToggleGroup = group;
    for (int i = 0; i < ScoreChoices; ++i) {
        Toggle& choice = AddChoice(row, "Score" + std::to_string(i), {}, Sized(ChoiceSize), &group);
        // Both lists grow together, so one index gives a choice and its label. The label is still
        // blank here.
        dialog.scoreToggles.emplace_back(choice);
        dialog.scoreValueLabels.emplace_back(LabelOf(choice));
    }
}

void AddRules(Node& body, CreateTableManager& dialog) {
    Node& rules = AddNode(body, "Rules", Band(Anchor::Top, -236, 2 * RuleHeight + theme::GapS));
    // Two halves and the gap between them fill the panel's width less `GapL` on either side. The
    // height above likewise holds two rows and one gap, so a third switch in a column needs a
    // taller band.
    const float half = (PanelSize.x - 2 * theme::GapL - theme::GapS) / 2;
    Node& left = AddColumn(rules, "Left", Pinned(Anchor::TopLeft, {0, 0}, {half, 0}), theme::GapS);
    Node& right = AddColumn(rules, "Right", Pinned(Anchor::TopRight, {0, 0}, {half, 0}), theme::GapS);
    dialog.straightGinToggle = AddSwitchRow(left, "StraightGinSwitch", "gavel", Entry("straightGin"), RuleHeight);
    dialog.rushToggle = AddSwitchRow(left, "RushSwitch", "bolt", Entry("rush"), RuleHeight);
    dialog.privateToggle = AddSwitchRow(right, "PrivateSwitch", "lock", Entry("private"), RuleHeight);
    dialog.jokerToggle = AddSwitchRow(right, "JokerSwitch", "face", Entry("joker"), RuleHeight);
}

} // namespace

CreateTableManager& BuildCreateTableDialog(Node& parent) {
    const DialogFrame frame = AddDialog(parent, "CreateTable", Entry("title"), PanelSize);
    // The panel slides within a place at the right of the screen, from which it starts off to the right.
    Node& place = AddNode(frame.container, "Place", Pinned(Anchor::Right, {-theme::Margin, 0}, PanelSize));
    frame.panel.SetParent(place, Keep::LocalValues);
    // The spot is applied after the move to the new parent, because its anchors refer to the
    // place. The position is set last, over the spot's own zero: 980 is 80 more than the panel's
    // width, so the panel starts wholly to the right of its place.
    Pinned(Anchor::Right, {0, 0}, PanelSize).Apply(frame.panel).SetAnchoredPosition({AwayX, 0});
    auto& dialog = frame.Add<CreateTableManager>();
    dialog.dialogRectTransform = frame.panel;
    // The backdrop is made a button, so a click beside the panel closes the dialog.
    frame.dimmer.GetNode().Add<Button>().onClick.Add(dialog, &CreateTableManager::Close);

    AddBet(frame.body, dialog);
    AddScores(frame.body, dialog);
    AddRules(frame.body, dialog);
    // In the free band above the confirm button, where it covers none of the choices.
    dialog.betError =
        AddErrorPulse(frame.body, "BetError", Entry("wholeChips"),
                      At(Anchor::Bottom, {0, ConfirmHeight + theme::GapS / 2}, {PanelSize.x - 2 * theme::GapL, 64}));
    AsDefault(AddButton(frame.body, "CreateTableButton", "add_circle", Entry("create"), Tone::Green,
                        At(Anchor::Bottom, {0, 0}, {420, ConfirmHeight})))
        .onClick.Add(dialog, &CreateTableManager::Done);
    return dialog;
}
