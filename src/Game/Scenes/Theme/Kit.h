#pragma once

// The pieces that every screen is made of. Each `Add` makes a child of `parent` and returns what a script needs.

#include <functional>
#include <string>
#include <vector>

#include "Game/Prelude.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scenes/Theme/Spot.h"
#include "Game/Scenes/Theme/Theme.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Game/Scripts/Util/UI/UINotificationBadge.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Toggle.h"

class FlagImage;

namespace ui {

// Basics.

Node& AddNode(Node& parent, std::string name, const Spot& spot = {});
/// A node that fades as a whole.
CanvasGroup& AddGroup(Node& parent, std::string name, const Spot& spot = {}, float alpha = 1);
Node& AddRow(Node& parent, std::string name, const Spot& spot, float gap = theme::GapM, Vec2 gatherAt = Anchor::Center);
/// Its children are as wide as it is.
Node& AddColumn(Node& parent, std::string name, const Spot& spot, float gap = theme::GapM, Vec2 gatherAt = Anchor::Top);

/// Stretched over its rectangle.
Image& AddImage(Node& parent, std::string name, Sprite sprite, const Spot& spot = {}, Color tint = Color::White);
/// `assets/art/<art>.svg`, undistorted.
Image& AddPicture(Node& parent, std::string name, std::string_view art, const Spot& spot = {});
/// A glyph of the icon font by its name: "settings", "close".
Image& AddIcon(Node& parent, std::string_view icon, const Spot& spot, Color tint = theme::TextMain);
Label& AddLabel(Node& parent, std::string name, Text text, const theme::TextLook& look, const Spot& spot = {});
Node& AddPlate(Node& parent, std::string name, const theme::PlateLook& look, const Spot& spot = {});
/// A plate that casts a shadow and stops the pointer.
Node& AddPanel(Node& parent, std::string name, const theme::PlateLook& look, const Spot& spot);
/// The night-blue room, covering its parent.
Image& AddRoom(Node& parent);
/// Darkens its parent and stops the pointer.
Image& AddDimmer(Node& parent);

// Buttons.

enum class Tone { Green, Blue, Gold, Red, Glass };

/// Raised, with a click sound; grey while it is not interactable. Its height must be fixed by `spot`.
Button& AddButton(Node& parent, std::string name, Text text, Tone tone, const Spot& spot);
Button& AddButton(Node& parent, std::string name, std::string_view icon, Text text, Tone tone, const Spot& spot);
Button& AddIconButton(Node& parent, std::string name, std::string_view icon, Tone tone, const Spot& spot);
/// With an empty face, for the caller to fill.
Button& AddBlankButton(Node& parent, std::string name, Tone tone, const Spot& spot);
/// The round red one, named "CloseButton". Escape presses it.
Button& AddCloseButton(Node& parent, const Spot& spot);
/// Marks a dialog's main button, which Enter presses while it can be clicked. Where the main choice destroys something,
/// mark the safe one instead: a stray Enter must not forfeit or delete.
Button& AsDefault(Button& button);
/// Marks the button that closes what it is on, which Escape presses while it can be clicked, as it does the close
/// button.
Button& AsCancel(Button& button);
/// Makes any node a button that shrinks to `pressedScale` and clicks.
Button& MakePressable(Node& node, float pressedScale = 0.95f);
/// The part of a raised button that sinks when it is pressed.
Node& FaceOf(const Button& button);
/// The first label in a button, a tab or a choice.
Label& LabelOf(const Component& control);

// Choices and input.

inline constexpr Vec2 SwitchSize{104, 56};
Toggle& AddSwitch(Node& parent, std::string name, const Spot& spot);
/// A tile with an icon, a label and a switch named `name`; for a column.
Toggle& AddSwitchRow(Node& parent, std::string name, std::string_view icon, Text text, float height = 84);
/// A labelled tile that is gold while it is on, and faint while it is not interactable.
Toggle& AddChoice(Node& parent, std::string name, Text text, const Spot& spot, ToggleGroup* group = nullptr);

struct Tab {
    std::string name;
    Text text;
};
/// Choices of equal width in one strip and one group, the first on.
std::vector<Ref<Toggle>> AddTabs(Node& parent, const std::vector<Tab>& tabs, const Spot& spot);
/// Calls `show` with a tab's index each time its toggle is switched on, for as long as `owner` lives.
void OnTabChosen(const Owner& owner, const std::vector<Ref<Toggle>>& tabs, const std::function<void(int)>& show);

TextInput& AddTextField(Node& parent, std::string name, Text placeholder, const Spot& spot,
                        const theme::TextLook& look = theme::Body.Left());

// Lists.

/// A vertical scroll view with a scroll mark; its `content` is a column that grows with its rows.
ScrollView& AddList(Node& parent, std::string name, const Spot& spot = {}, float gap = theme::GapS);
/// The same with equal cells in rows.
ScrollView& AddGridList(Node& parent, std::string name, const Spot& spot, Vec2 cell, Vec2 gap);
Node& AddListRow(Node& content, std::string name, float height = 96);
/// What a list shows when it has no rows. Starts hidden.
Node& AddEmptyState(Node& parent, std::string_view icon, Text text);

// Indicators.

/// A spinner in the middle of its parent; a blocking one dims the parent and stops the pointer. Starts hidden.
Node& AddLoader(Node& parent, bool blocking = false, float size = 84);
/// A red count on the parent's top right corner. Starts hidden.
UINotificationBadge& AddBadge(Node& parent);
/// A chip followed by an amount, gathered at `gatherAt` in the spot.
Label& AddChipAmount(Node& parent, std::string name, Text amount, const Spot& spot,
                     const theme::TextLook& look = theme::Amount, Vec2 gatherAt = Anchor::Center);
/// "12,500", and "12.5K": texts with one 64-bit variable.
Text Chips(int64_t amount = 0);
Text ShortChips(int64_t amount = 0);
/// Returns the fill, which starts empty: see `Image::SetFillAmount`.
Image& AddProgressBar(Node& parent, std::string name, const Spot& spot, Tone tone = Tone::Blue);
/// A message that comes and goes, red by default.
ErrorPulse& AddErrorPulse(Node& parent, std::string name, Text text, const Spot& spot,
                          const theme::PlateLook& look = theme::RedTile);
/// Country codes are two capitals.
FlagImage& AddFlag(Node& parent, const Spot& spot);

// Dialogs.

struct DialogFrame {
    /// Always active: the dialog's script goes here.
    Node& root;
    /// Everything visible. Starts hidden.
    Node& container;
    /// Fades the container.
    CanvasGroup& group;
    Image& dimmer;
    Node& panel;
    /// The panel less its title and margins.
    Node& body;
    Label& title;
    Button& closeButton;

    /// Adds the dialog's script, with its container set and the close button bound to `Close`.
    template <class Dialog>
    Dialog& Add() const {
        auto& dialog = root.Add<Dialog>();
        dialog.container = container;
        closeButton.onClick.Add(dialog, &Dialog::Close);
        return dialog;
    }
};

/// A gold-rimmed panel with a title and a close button over a dimmer. Up to 1600 x 720 fits every screen.
DialogFrame AddDialog(Node& parent, std::string name, Text title, Vec2 size);
/// Makes the node spring up whenever it is shown: for panels whose script does not animate them.
void PopInWhenShown(Node& node);

} // namespace ui
