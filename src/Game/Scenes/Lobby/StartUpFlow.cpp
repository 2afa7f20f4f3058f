/*
 * Builds the steps the lobby can take a player through at start-up, namely three guided tutorials,
 * two offer steps, a rating dialog and a notifications prompt, and adds a state for each to the
 * lobby manager's node. Each tutorial stands on a dimmed stage with the guide figure and speech
 * bubbles, and its component receives the nodes it shows, hides or animates. AddStartUpFlow
 * expects the mission and bonus managers to exist already, because the tutorials bind their
 * buttons to them. The states carry ids, by which the order of the steps can be set from outside.
 */
#include "Game/Scenes/Lobby/StartUpFlow.h"

#include "Game/Scenes/Lobby/GuideArt.h"
#include "Game/Scenes/Lobby/PlayNowButton.h"
#include "Game/Scenes/Rewards/BonusWidgets.h"
#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scripts/Lobby/DailyBonus/BonusManager.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusButton.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusManager.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferManager.h"
#include "Game/Scripts/Lobby/Rate/RateManager.h"
#include "Game/Scripts/Lobby/States/PromptStates.h"
#include "Game/Scripts/Lobby/StayUpToDate/StayUpToDateManager.h"
#include "Game/Scripts/Missions/MissionManager.h"
#include "Game/Scripts/Tutorial/DailyBonusTutorial/DailyBonusTutorial.h"
#include "Game/Scripts/Tutorial/MissionsTutorial/MissionsTutorial.h"
#include "Game/Scripts/Tutorial/Tutorial.h"

using namespace ui;

namespace {

/// The ids under which the remote order names the steps.
enum StepId { FirstGame = 1, BonusGuide, MissionsGuide, StandardOffers, SpecialOffers, RatePrompt, UpdatesPrompt };

constexpr Vec2 BubbleSize{720, 270};
/// Room below the words for a button.
constexpr float ButtonRoom = 130;
const Spot GuideSpot = At(Anchor::BottomLeft, {150, 0}, GuideFigure::Size);
// Shared by all speech bubbles, so that one message replaces another in the same spot beside the
// guide.
const Spot BubbleSpot = At(Anchor::Left, {480, 120}, BubbleSize);
/// Over the lobby's corner buttons, so that the dimmed corner shows no edge of them beside it.
const Spot SkipSpot = At(Anchor::TopRight, {-theme::Margin, -26}, {290, 84});

Text Entry(std::string_view name) {
    return Text("Tutorial", name);
}

/// The dimmed stage that every tutorial has: its container over the scene, with the guide at the bottom left.
struct Stage {
    // References, not owners: the nodes belong to the scene tree, so a Stage is only a handy way
    // to pass them on while building.
    Node& root;
    Node& container;
    GuideFigure guide;
};

Stage AddStage(Node& parent, std::string name) {
    Node& root = AddNode(parent, std::move(name));
    Node& container = AddNode(root, "Container");
    // Only the container is hidden. The tutorial component is added to the root, which stays
    // active and can switch the container on when its turn comes.
    container.SetActive(false);
    // Added before the guide and the bubbles, so it is drawn beneath them and dims only what lies
    // behind the stage.
    AddDimmer(container);
    return {root, container, AddGuide(container, GuideSpot)};
}

Label& AddSpeech(Node& bubble, Text text,
                 const Spot& spot = Filling({theme::GapL, theme::GapM, theme::GapL, ButtonRoom})) {
    // With the default spot a bubble of 270 leaves 270 - 130 = 140 for the words, less the gap on
    // top. A longer text needs a larger bubble or a spot of its own.
    return AddLabel(bubble, "Text", std::move(text), theme::Body.Sized(32).Wrapped(), spot);
}

Tutorial& BuildTutorial(Node& parent, const LobbyLayout& lobby) {
    LobbyManager& manager = *lobby.manager;
    Stage stage = AddStage(parent, "Tutorial");
    auto& tutorial = stage.root.Add<Tutorial>();
    tutorial.container = stage.container;
    tutorial.girlParts = stage.guide.group;
    tutorial.eyesSmile = stage.guide.eyesSmile;
    tutorial.eyesLaugh = stage.guide.eyesLaugh;
    tutorial.headSmile = stage.guide.headSmile;
    tutorial.headLaugh = stage.guide.headLaugh;
    tutorial.waveHand = stage.guide.waveHand;
    tutorial.hipHand = stage.guide.hipHand;
    // Found by name, so the guide's art must keep a child called `Light` under its group.
    tutorial.girlLight = stage.guide.group->GetNode().Find("Light");
    tutorial.playButtonColor = theme::Green.WithAlpha(1);

    Node& hello = AddSpeechBubble(stage.container, "FirstMessage", BubbleSpot);
    AddSpeech(hello, Entry("hello"));
    tutorial.countDownText = AddLabel(hello, "CountDown", Text::Literal("5"), theme::Title.Sized(64).In(theme::Gold),
                                      At(Anchor::BottomLeft, {theme::GapL + 40, 16}, {80, 80}));
    Button& helloButton = AsDefault(AddButton(hello, "HelloButton", Entry("helloButton"), Tone::Blue,
                                              At(Anchor::BottomRight, {-theme::GapL, theme::GapM}, {280, 76})));
    helloButton.onClick.Add(tutorial, &Tutorial::OnClickHelloButton);
    tutorial.helloButton = helloButton.GetNode();
    tutorial.firstMessagePopUp = hello;

    Node& playNow = AddSpeechBubble(stage.container, "SecondMessage", BubbleSpot);
    // This bubble has no button, so the words may use the room that others leave below them.
    AddSpeech(playNow, Entry("playNow"), Filling({theme::GapL, theme::GapM, theme::GapL, theme::GapM}));
    // Hidden from the start, since the greeting in the same spot comes first.
    playNow.SetActive(false);
    tutorial.secondMessagePopUp = playNow;

    Node& original = lobby.playNowButton->GetNode();
    // Makes a second, working button on request: it has the original's size, read when the factory
    // runs, and sends the same command to the manager. Both captures are references, so the
    // manager and the original must outlive the tutorial.
    tutorial.playNowButton = [&manager, &original](Node& parent) -> Node& {
        return AddPlayNowButton(parent, manager, Sized(original.Size())).GetNode();
    };
    tutorial.playNowButtonOriginal = original;
    // The button's 390 by 136 and 30 more on every side. These numbers repeat the size given in
    // BuildPlayButtons, so change them together.
    Image& glow = AddImage(stage.container, "PlayNowGlow", art::SoftShadow(40), Sized({390 + 60, 136 + 60}));
    glow.GetNode().SetActive(false);
    tutorial.playNowButtonHighlighter = glow;

    // Says what it does: the greeting goes for good. The guide's later steps, the time bonus first, still come.
    AsCancel(AddButton(stage.container, "CloseButton", "close", Entry("skip"), Tone::Glass, SkipSpot))
        .onClick.Add(tutorial, &DialogBase::Close);
    return tutorial;
}

DailyBonusTutorial& BuildDailyBonusTutorial(Node& parent, const LobbyLayout& lobby) {
    Stage stage = AddStage(parent, "DailyBonusTutorial");
    auto& tutorial = stage.root.Add<DailyBonusTutorial>();
    tutorial.container = stage.container;
    tutorial.girlFadeTransform = stage.guide.group;
    // The head is switched once, here, because this tutorial is handed the laughing eyes and the
    // hands but neither head.
    stage.guide.headSmile->SetActive(false);
    stage.guide.headLaugh->SetActive(true);
    tutorial.eyesLaugh = stage.guide.eyesLaugh;
    tutorial.handOnHip = stage.guide.hipHand;
    tutorial.handOK = stage.guide.waveHand;

    Node& opening = AddSpeechBubble(stage.container, "Speech1", BubbleSpot);
    AddSpeech(opening, Entry("bonus"));
    tutorial.speechDialog1 = opening;
    Node& closing = AddSpeechBubble(stage.container, "Speech2", BubbleSpot);
    AddSpeech(closing, Entry("bonusDone"));
    tutorial.speechDialog2 = closing;

    // Sits in the room that AddSpeech keeps free below the words: its height of 104 has to fit,
    // with the gap beneath it, into those 130.
    Node& place = AddNode(opening, "BonusPlace",
                          At(Anchor::BottomRight, {-theme::GapL, theme::GapS}, {LobbyLayout::ColumnWidth, 104}));
    DailyBonusButton& button = BuildDailyBonusButton(place);
    tutorial.dailyBonusButton = button.GetNode();
    // Neither pointer is checked, here or two lines below, so the bonus manager and its daily
    // dialog must be in place before the flow is built.
    auto& bonuses = *lobby.manager->bonusManager;
    bonuses.dailyBonusTutorialButton = button;
    DailyBonusManager& dialog = *bonuses.dailyBonusManager;
    // A click goes to the tutorial first and then opens the bonus dialog in its tutorial mode. The
    // dialog reports back through one of two events: one returns to this tutorial, the other
    // closes it.
    AsDefault(*button.button).onClick.Add(tutorial, &DailyBonusTutorial::OnClickDailyBonusButton);
    button.button->onClick.Add(dialog, &DailyBonusManager::OnOpenWithTutorial);
    dialog.onReturnToTutorial.Add(tutorial, &DailyBonusTutorial::OnOpenWithDailyBonusOnClose);
    dialog.onLeaveTutorial.Add(tutorial, &DialogBase::Close);

    // One button takes both roles, default and cancel, because thanking the guide is the only way
    // on from this bubble.
    Button& close = AsCancel(AsDefault(AddButton(closing, "CloseButton", Entry("thanks"), Tone::Green,
                                                 At(Anchor::BottomRight, {-theme::GapL, theme::GapM}, {280, 80}))));
    close.onClick.Add(tutorial, &DialogBase::Close);
    tutorial.closeButton = close.GetNode();
    return tutorial;
}

MissionsTutorial& BuildMissionsTutorial(Node& parent, const LobbyLayout& lobby, MissionManager& missions) {
    Stage stage = AddStage(parent, "MissionsTutorial");
    auto& tutorial = stage.root.Add<MissionsTutorial>();
    tutorial.container = stage.container;
    tutorial.girlFadeTransform = stage.guide.group;
    tutorial.eyesLaugh = stage.guide.eyesSmile;

    Node& speech = AddSpeechBubble(stage.container, "Speech1", BubbleSpot);
    AddSpeech(speech, Entry("missions"));
    tutorial.speechDialog1 = speech;
    Button& open =
        AsDefault(AddButton(speech, "GuideMissionsButton", "assignment_turned_in", Entry("missionsButton").With(0),
                            Tone::Blue, At(Anchor::BottomRight, {-theme::GapL, theme::GapM}, {340, 80})));
    // The number in the button's text starts at 0; the manager gets the `Locale` so that it can
    // put in the count of available missions.
    lobby.manager->availableMissionsLocaleTutorial = MakeLocale(LabelOf(open));
    // Hidden first, then closed once the missions are open, so that the flow waits for the missions to close.
    open.onClick.Add(tutorial, &MissionsTutorial::OnCloseWithMissionButton);
    open.onClick.Add(missions, &DialogBase::Open);
    // Follows Open, so the refresh reaches a dialog that is already open.
    open.onClick.Add(missions, [&missions] { missions.Refresh(true); });
    open.onClick.Add(tutorial, &DialogBase::Close);
    return tutorial;
}

RateManager& BuildRateDialog(Node& parent) {
    const DialogFrame frame = AddDialog(parent, "Rate", Entry("rateTitle"), {760, 360});
    // The frame comes with a close button, which this dialog does not show.
    frame.closeButton.GetNode().SetActive(false);
    auto& dialog = frame.Add<RateManager>();
    Node& stars = AddRow(frame.body, "Stars", Band(Anchor::Top, -10, 90), theme::GapS);
    // The stars are plain icons with no click handler. Five of them take 5 x 84 = 420 plus four
    // gaps, which fits the panel's 760.
    for (int i = 0; i < 5; ++i) {
        AddIcon(stars, "star", Sized({84, 84}), theme::Gold);
    }
    AddLabel(frame.body, "Text", Entry("rate"), theme::Body.Wrapped().In(theme::TextSoft),
             Band(Anchor::Bottom, 0, 100));
    PopInWhenShown(frame.panel);
    return dialog;
}

StayUpToDateManager& BuildStayUpToDateDialog(Node& parent) {
    const DialogFrame frame = AddDialog(parent, "StayUpToDate", Entry("updatesTitle"), {900, 460});
    auto& dialog = frame.Add<StayUpToDateManager>();
    AddIcon(frame.body, "notifications_active", At(Anchor::Top, {0, -10}, {96, 96}), theme::Gold);
    AddLabel(frame.body, "Text", Entry("updates"), theme::Body.Wrapped(), Band(Anchor::Top, -120, 100, 20));
    Node& buttons = AddRow(frame.body, "Buttons", Band(Anchor::Bottom, 0, 84), theme::GapL);
    AddButton(buttons, "LaterButton", Entry("later"), Tone::Blue, Sized({280, 84}))
        .onClick.Add(dialog, &StayUpToDateManager::Later);
    // Enabling is the default action; putting it off takes a press on the other button.
    AsDefault(AddButton(buttons, "EnableButton", Entry("enable"), Tone::Green, Sized({320, 84})))
        .onClick.Add(dialog, &StayUpToDateManager::Enable);
    PopInWhenShown(frame.panel);
    return dialog;
}

// Adds a state of the given type and sets its id. It returns the concrete type, so the caller can
// fill in a field that only that state has.
template <class State>
State& AddStep(Node& node, int id) {
    auto& state = node.Add<State>();
    state.stateID = id;
    return state;
}

} // namespace

void AddStartUpFlow(const LobbyLayout& lobby) {
    Node& dialogs = *lobby.dialogs;
    // The steps join the node that already carries the manager and its other states.
    Node& flow = lobby.manager->GetNode();
    // Both searches can see only what has been built under the dialogs so far. `offers` is merely
    // passed on, but `missions` is dereferenced below and so must be found.
    auto* offers = dialogs.GetInChildren<LobbyOfferManager>();
    auto* missions = dialogs.GetInChildren<MissionManager>();

    // The right side of an assignment is evaluated first, so each dialog is complete before its
    // state is added to the node.
    AddStep<TutorialState>(flow, FirstGame).tutorial = BuildTutorial(dialogs, lobby);
    AddStep<DailyBonusTutorialState>(flow, BonusGuide).tutorial = BuildDailyBonusTutorial(dialogs, lobby);
    AddStep<MissionsTutorialState>(flow, MissionsGuide).tutorial = BuildMissionsTutorial(dialogs, lobby, *missions);
    // Both offer steps drive the same manager; only their state types and ids tell them apart.
    AddStep<OfferState>(flow, StandardOffers).offerManager = offers;
    AddStep<SpecialOfferState>(flow, SpecialOffers).offerManager = offers;
    AddStep<RateState>(flow, RatePrompt).rateManager = BuildRateDialog(dialogs);
    AddStep<StayUpToDateState>(flow, UpdatesPrompt).stayUpToDateManager = BuildStayUpToDateDialog(dialogs);
}
