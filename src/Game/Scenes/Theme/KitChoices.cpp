/*
 * Builds the controls that hold a choice or a text: switches, choice tiles, tabs and text fields.
 * Each one connects its control's events to the parts that show its state, so that callers deal
 * with the `Toggle` or `TextInput` alone. Tiles and tabs share `MakeChoice`, and the tabs add a
 * common group and an equal share of the strip.
 */
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Util/UI/UISwitchToggle.h"

namespace ui {
namespace {

void FadeWhileLocked(Control& control) {
    auto& group = control.GetNode().Add<CanvasGroup>();
    // The group is also the handler's owner, so the reference it captures is not used after the
    // group is gone.
    control.onInteractableChanged.Add(group, [&group](bool interactable) { group.SetAlpha(interactable ? 1 : 0.35f); });
}

/// Gives the node a gold plate and dark text while it is on.
Toggle& MakeChoice(Node& node, Text text, Color offColor, ToggleGroup* group) {
    auto& toggle = node.Add<Toggle>();
    toggle.SetCheckMark(AddPlate(node, "On", theme::GoldTile));
    Label& label = AddLabel(node, "Label", std::move(text), theme::Strong.Sized(29).In(offColor), Filling({12, 0}));
    // Follows the shown state and not the value event, so the text also turns dark when a toggle
    // is set without notifying, as `AddTabs` does.
    toggle.onShownChanged.Add(label, [&label, offColor](bool on) { label.SetTint(on ? theme::Ink : offColor); });
    toggle.SetGroup(group);
    FadeWhileLocked(toggle);
    return toggle;
}

} // namespace

Toggle& AddSwitch(Node& parent, std::string name, const Spot& spot) {
    constexpr float Inset = 5;
    Node& node = AddNode(parent, std::move(name), spot);
    const Vec2 size = node.Size();
    auto& toggle = node.Add<Toggle>();
    toggle.reach = theme::GapS;
    FadeWhileLocked(toggle);

    auto& look = node.Add<UISwitchToggle>();
    look.backgroundImage = AddImage(node, "Track", art::Rounded(size.y / 2), {}, Color::Hex(0x10163c));
    look.backgroundActiveColor = theme::Green;
    AddImage(node, "Rim", art::RoundedOutline(size.y / 2, 2), {}, Color::White.WithAlpha(0.2f));
    // The handle starts in the off position. A switch of 104 x 56 has a handle 46 wide whose
    // centre is 24 left of the middle, which leaves 5 of the track free on its left, above and
    // below.
    const Spot handle = At(Anchor::Center, {(size.y - size.x) / 2, 0}, Vec2(size.y - 2 * Inset));
    look.handleImage = AddImage(node, "Handle", art::Disc(), handle, theme::TextSoft);
    look.handleRectTransform = look.handleImage->GetNode();
    look.handleActiveColor = Color::White;
    return toggle;
}

Toggle& AddSwitchRow(Node& parent, std::string name, std::string_view icon, Text text, float height) {
    // The row's name is built from a copy, since `name` itself is moved into the switch at the
    // end.
    Node& row = AddListRow(parent, name + "Row", height);
    AddIcon(row, icon, At(Anchor::Left, {theme::GapM, 0}, {42, 42}), theme::Gold);
    // The right inset keeps a long text clear of the switch, and the left one clear of the icon.
    AddLabel(row, "Label", std::move(text), theme::Strong.Left(), Filling({78, 0, SwitchSize.x + theme::GapL, 0}));
    return AddSwitch(row, std::move(name), At(Anchor::Right, {-theme::GapM, 0}, SwitchSize));
}

Toggle& AddChoice(Node& parent, std::string name, Text text, const Spot& spot, ToggleGroup* group) {
    return MakeChoice(AddPlate(parent, std::move(name), theme::Tile, spot), std::move(text), theme::TextMain, group);
}

std::vector<Ref<Toggle>> AddTabs(Node& parent, const std::vector<Tab>& tabs, const Spot& spot) {
    constexpr float Inset = 6;
    // The strip's radius is the tile's plus the inset, so that the two curves run parallel at the
    // corners.
    Node& strip = AddPlate(parent, "Tabs", theme::Well.Rounded(theme::GoldTile.radius + Inset), spot);
    strip.Add<Row>(Inset, Insets(Inset)).stretch = true;
    auto& group = strip.Add<ToggleGroup>();

    std::vector<Ref<Toggle>> toggles;
    for (const Tab& tab : tabs) {
        Node& node = strip.AddChild(tab.name);
        node.Add<LayoutItem>(1.0f);
        toggles.emplace_back(MakeChoice(node, tab.text, theme::TextSoft, &group));
    }
    // There must be at least one tab: `at` throws on an empty list. No value event is sent for the
    // first tab, so the caller has to show its page itself.
    toggles.at(0)->SetIsOnWithoutNotify(true);
    return toggles;
}

void OnTabChosen(const Owner& owner, const std::vector<Ref<Toggle>>& tabs, const std::function<void(int)>& show) {
    for (size_t index = 0; index < tabs.size(); ++index) {
        // Changing tabs also reports the one that goes off, and this is ignored; otherwise the old
        // page would be shown again. Each handler keeps its own copy of `show` and of its index,
        // so the caller may pass a temporary function.
        tabs[index]->onValueChanged.Add(owner, [show, tab = static_cast<int>(index)](bool on) {
            if (on) {
                show(tab);
            }
        });
    }
}

TextInput& AddTextField(Node& parent, std::string name, Text placeholder, const Spot& spot,
                        const theme::TextLook& look) {
    Node& node = AddPlate(parent, std::move(name), theme::Well.Rimmed(theme::TextSoft.WithAlpha(0.4f), 2), spot);
    Node& focusRim = AddImage(node, "Focus", art::RoundedOutline(theme::Well.radius, 3), {}, theme::Gold).GetNode();
    focusRim.SetActive(false);

    // Text that starts at the top needs a larger margin to stay clear of the rim than text aligned
    // otherwise.
    const float inset = look.style.verticalAlign == Align::Start ? 14 : 6;
    TextInput& input = TextInput::AddTo(node, look.style, look.color, {theme::GapM, inset});
    input.placeholder->SetText(std::move(placeholder));
    input.placeholder->SetTint(theme::TextSoft.WithAlpha(0.7f));
    // The event's flag goes straight to `SetActive`. The rim was hidden above because a new field
    // has no focus yet.
    input.onFocusChanged.Add(focusRim, &Node::SetActive);
    return input;
}

} // namespace ui
