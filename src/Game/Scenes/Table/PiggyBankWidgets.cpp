/*
 * Builds the piggy button in its HUD place and a closed panel over the HUD, and ties both to one
 * PiggyBank component. Clicks go straight to that component's methods, and the labels and panels
 * are stored in its fields and in those of the button and the steps. The component is made first
 * because the click handlers bind to it, and the coin animation comes last because it runs between
 * the finished button and the player's avatar. The player's seat must therefore already be built
 * and stored in the table manager.
 */
#include "Game/Scenes/Table/PiggyBankWidgets.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scenes/Shared/CoinEffects.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Table/PiggyBank/PiggyBank.h"
#include "Game/Scripts/Table/PiggyBank/PiggyBankItem.h"
#include "Game/Scripts/Table/PiggyBank/PiggyButton.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "Game/Scripts/Util/Avatar.h"

namespace {

using namespace ui;

/// The server's ladder has this many steps; rows beyond them are hidden.
constexpr int LadderRows = 6;
constexpr Vec2 ContentSize{560, 620};
constexpr float StepHeight = 74;
// Shared by the plates, the captions and the spinner, so that whatever a face shows fills the same
// box.
constexpr Vec2 CaptionSize{150, 40};

/// A caption under the piggy, on a plate of its own look.
Node& AddFace(Node& button, std::string name, const theme::PlateLook& look) {
    Node& face = AddNode(button, std::move(name));
    // The radius of 20 is half the caption's height of 40, which makes the plate's ends full half
    // circles.
    AddPlate(face, "Plate", look.Rounded(20), At(Anchor::Bottom, {0, -6}, CaptionSize));
    return face;
}

// Takes the same anchor, offset and size as the plate from AddFace, so a change to one has to be
// made to the other.
Label& AddCaption(Node& face, Text text, Color ink) {
    return AddLabel(face, "Label", std::move(text), theme::Strong.Sized(22).In(ink),
                    At(Anchor::Bottom, {0, -6}, CaptionSize));
}

// The glow and the piggy picture stay while the caption under them changes. The four faces lie on
// the same spot, so showing two at once would draw one over the other.
PiggyButton& BuildButton(Node& place, PiggyBank& piggy) {
    Node& node = AddNode(place, "PiggyButton");
    auto& button = node.Add<PiggyButton>();
    button.button = MakePressable(node, 0.92f);
    button.button->onClick.Add(piggy, &PiggyBank::OnPiggyButtonClicked);
    AddImage(node, "Glow", Sprite::Load("ui/glow"), Sized({150, 150}), theme::Gold.WithAlpha(0.35f));
    AddPicture(node, "Piggy", "ui/piggy", At(Anchor::Top, {0, 4}, {112, 96}));

    Node& title = AddFace(node, "Title", theme::Glass);
    AddCaption(title, Text("Piggy.title"), theme::Gold);
    button.buttonTitle = title;

    Node& progress = AddFace(node, "Progress", theme::Glass);
    // The text takes two values, and both are 0 until real ones are set through the stored label.
    button.buttonProgressLabel =
        MakeLocale(AddCaption(progress, Text("Piggy.progress").WithValues({0, 0}), theme::TextMain));
    button.buttonProgress = progress;

    Node& claim = AddFace(node, "Claim", theme::GoldTile);
    AddCaption(claim, Text("Piggy.claim"), theme::Ink);
    button.buttonClaim = claim;

    Node& claiming = AddFace(node, "Claiming", theme::GoldTile);
    AddLoader(AddNode(claiming, "Spinner", At(Anchor::Bottom, {0, -6}, CaptionSize)), false, 32).SetActive(true);
    button.buttonClaiming = claiming;

    // Leaves the title as the one visible face. A face added above must be put in this list too,
    // or it would start out on top of the title.
    for (Node* face : {&title, &progress, &claim, &claiming}) {
        face->SetActive(face == &title);
    }
    return button;
}

// A row holds three panels over one plate, for a step that is done, under way or still to come.
// All three are left active here, and the references in PiggyBankItem are the means to choose
// between them.
PiggyBankItem& BuildStep(Node& ladder, int index) {
    Node& row = AddPlate(ladder, "Step" + std::to_string(index), theme::Tile, Sized({0, StepHeight}));
    auto& step = row.Add<PiggyBankItem>();
    // The three panels share this box, so the description keeps its place when the row changes
    // state. The side margins leave room for the icon on the left and the reward on the right.
    const Spot text = Filling({70, 0, 170, 0});
    const Spot reward = At(Anchor::Right, {-14, 0}, {160, 44});

    Node& done = AddNode(row, "Complete");
    AddIcon(done, "check_circle", At(Anchor::Left, {16, 0}, {40, 40}), theme::Green);
    step.completeDescriptionLabel = MakeLocale(
        AddLabel(done, "Text", Text("Piggy.complete").With(int64_t{0}), theme::Body.Left().In(theme::TextSoft), text));
    step.completePanel = done;

    Node& current = AddNode(row, "Progress");
    AddImage(current, "Rim", art::RoundedOutline(theme::Tile.radius, 3), {}, theme::Gold);
    AddPicture(current, "Piggy", "ui/piggy", At(Anchor::Left, {12, 0}, {48, 42}));
    step.progressDescriptionLabel =
        MakeLocale(AddLabel(current, "Text", Text("Piggy.playing").WithValues({0, 0}), theme::Body.Left(), text));
    // The amount is a child of the progress panel and is hidden along with it. The other two
    // panels have no reward label.
    step.rewardMoneyLabel = MakeLocale(AddChipAmount(current, "Reward", Chips(), reward, theme::Amount.Sized(28)));
    step.progressPanel = current;

    Node& todo = AddNode(row, "ToDo");
    AddIcon(todo, "lock", At(Anchor::Left, {18, 0}, {36, 36}), theme::TextSoft);
    step.todoDescriptionLabel =
        MakeLocale(AddLabel(todo, "Text", Text("Piggy.todo").With(0), theme::Body.Left().In(theme::TextSoft), text));
    step.todoPanel = todo;
    return step;
}

void BuildContent(Node& hud, PiggyBank& piggy) {
    Node& content = AddNode(hud, "PiggyContent");
    // This node holds the dimmer as well as the panel, so switching it shows or hides both
    // together.
    piggy.contentParent = content;
    // Makes the dimmer a button, so that a tap on it closes the panel just as the close button
    // does.
    AddDimmer(content).GetNode().Add<Button>().onClick.Add(piggy, &PiggyBank::CloseContent);
    Node& panel = AddPanel(content, "Panel", theme::DialogPlate, Sized(ContentSize));
    PopInWhenShown(panel);
    AddPicture(panel, "Piggy", "ui/piggy", At(Anchor::Top, {0, 46}, {150, 128}));
    AddCloseButton(panel, At(Anchor::TopRight, {-6, -6}, {72, 72})).onClick.Add(piggy, &PiggyBank::CloseContent);

    Node& ladder = AddNode(panel, "Ladder", Filling({theme::GapL, 96, theme::GapL, theme::GapL}));
    // The note is 64 high and the column starts 76 down, which leaves 12 between them.
    AddLabel(ladder, "Note", Text("Piggy.ladderNote"), theme::Note.Wrapped(), Band(Anchor::Top, 0, 64));
    Node& steps = AddColumn(ladder, "Steps", Filling({0, 76, 0, 0}), theme::GapS);
    for (int i = 0; i < LadderRows; ++i) {
        // The list keeps the order of the rows in the column, so an index means the same step in
        // both.
        piggy.piggyBankItemList.emplace_back(BuildStep(steps, i));
    }
    piggy.piggyItemContent = ladder;

    // Fills exactly the same area as the ladder. The panel's lower part shows one or the other,
    // through piggyItemContent and keepPlayingObject.
    Node& notice = AddNode(panel, "KeepPlaying", Filling({theme::GapL, 96, theme::GapL, theme::GapL}));
    piggy.noticeTitle = MakeLocale(
        AddLabel(notice, "Title", Text("Piggy.keepPlaying"), theme::Title.In(theme::Gold), Band(Anchor::Top, -60, 70)));
    piggy.noticeText = MakeLocale(
        AddLabel(notice, "Note", Text("Piggy.keepPlayingNote"), theme::Body.Wrapped(), Band(Anchor::Top, -160, 140)));
    // What the ladder would fill: the chips that the hands will save.
    AddImage(notice, "Glow", Sprite::Load("ui/glow"), At(Anchor::Bottom, {0, 0}, {300, 240}),
             theme::Gold.WithAlpha(0.2f));
    AddPicture(notice, "Chips", "ui/chip-pile-4", At(Anchor::Bottom, {0, 20}, {240, 200}));
    piggy.keepPlayingObject = notice;
    // The panel starts closed. Hiding the top node is enough, as nothing below it is visible
    // without it.
    content.SetActive(false);
}

} // namespace

PiggyBank& BuildPiggyBank(const TableLayout& layout) {
    Node& place = *layout.piggyPlace;
    auto& piggy = place.Add<PiggyBank>();
    piggy.piggyButton = BuildButton(place, piggy);
    BuildContent(*layout.hud, piggy);
    Seat& seat = *layout.manager->playerSeat;
    // The animation hangs on the HUD's parent and not on the HUD, so it does not depend on the
    // HUD's own node being active. It needs piggyButton, which was set above.
    piggy.piggyCoinAnimation = BuildPiggyCoinAnimation(*layout.hud->Parent(), piggy.piggyButton->GetNode(),
                                                       seat.avatar->GetNode(), *layout.world.camera);
    layout.ui->piggyBank = piggy;
    return piggy;
}
