/*
 * Builds a modal sheet, waits for one choice and then removes itself. Open assembles the nodes and
 * binds the close button; callers add their own buttons through Bind or AddAction, and all of
 * these clicks end in Choose. Choose completes the task that callers await, and from then on
 * OnFrame fades the sheet out and destroys it.
 */
#include "Game/Scenes/Services/Sheet.h"

using namespace ui;

namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float NoteHeight = 36;
constexpr float FootHeight = NoteHeight + theme::GapM;
/// What a dialog's title and margins take.
constexpr Vec2 FrameSize{64, 138};
constexpr Vec2 ActionSize{310, 84};

void AddSimulationNote(Node& parent, Text note) {
    Node& row = AddRow(parent, "Simulation", Band(Anchor::Bottom, -8, NoteHeight), 14);
    Node& tag = AddPlate(row, "Tag", theme::GoldTile.Rounded(10), Sized({140, 32}));
    AddLabel(tag, "Label", Text("Services.simulated"), theme::Caption.Sized(20).In(theme::Ink));
    AddLabel(row, "Note", std::move(note), theme::Note.Sized(21), Sized({0, NoteHeight})).SetFit(Fit::Width);
}

} // namespace

Sheet& Sheet::Open(Node& canvas, const std::string& name, Text title, Text note, Vec2 bodySize) {
    // The caller gives the size of the usable body, and frame and foot are added to it. A body 800
    // wide makes a dialog 864 wide.
    const DialogFrame frame =
        AddDialog(canvas, name + "Sheet", std::move(title), bodySize + FrameSize + Vec2(0, FootHeight));
    AddSimulationNote(frame.body, std::move(note));
    PopInWhenShown(frame.panel);
    frame.group.SetAlpha(0.1f);
    frame.container.SetActive(true);

    auto& sheet = frame.root.Add<Sheet>();
    sheet._group = frame.group;
    sheet._body = AddNode(frame.body, "Content", Filling({0, 0, 0, FootHeight}));
    sheet._actions = AddRow(*sheet._body, "Actions", Band(Anchor::Bottom, 0, ActionSize.y));
    sheet.Bind(frame.closeButton, Closed).GetNode().SetName(name + "CloseButton");
    return sheet;
}

Button& Sheet::Bind(Button& button, int choice) {
    button.onClick.Add(this, [this, choice] { Choose(choice); });
    return button;
}

Button& Sheet::AddAction(std::string name, Text text, Tone tone, int choice) {
    return Bind(AddButton(*_actions, std::move(name), std::move(text), tone, Sized(ActionSize)), choice);
}

void Sheet::Choose(int choice) {
    // Stops further clicks during the fade. TrySetResult also leaves the first choice in place if
    // another one still gets through.
    _group->interactable = false;
    _choice.TrySetResult(choice);
}

void Sheet::OnFrame() {
    const float step = Time::UnscaledDelta() / FadeSeconds;
    // Unscaled time keeps the fade going while game time stands still. A frame of 0.05 seconds
    // changes the alpha by a third.
    _group->SetAlpha(_group->Alpha() + (_choice.IsDone() ? -step : step));
    if (_choice.IsDone() && _group->Alpha() == 0) {
        GetNode().Destroy();
    }
}
