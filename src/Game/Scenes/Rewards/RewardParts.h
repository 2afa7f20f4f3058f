#pragma once

// What the dialogs that hand out or sell chips have in common.

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Util/Locale.h"

class RewardDialog;

namespace ui {

/// Lets a script fill the label's variables.
inline Locale& MakeLocale(Label& label) {
    return label.GetNode().Add<Locale>();
}

/// Slowly turning rays of light, for behind a prize.
void AddRays(Node& parent, const Spot& spot, Color tint);
/// A line of text with a stroke through it. It is as wide as its text, and aligned in `box` as `look` says.
Label& AddCrossedOut(Node& box, std::string name, Text text, const theme::TextLook& look);

/// A dialog that leaves the top of the screen, where the balance is, free.
DialogFrame AddDialogUnderBalance(Node& parent, std::string name, Text title, Vec2 size);
/// A loader that keeps the pointer from everything on the panel but its close button.
Node& AddPanelLoader(Node& panel, const Button& closeButton);
/// Where a dialog's messages show unless it says otherwise: at the bottom of the screen.
extern const Spot ToastSpot;
/// Over the title of a dialog that fills the screen to its foot, where nothing can be pressed.
extern const Spot TitleToastSpot;

/// The red message.
ErrorPulse& AddErrorToast(Node& parent, Text text, const Spot& spot = ToastSpot);
/// A message in the same place that tells of something that is not a failure. Its text is set when it plays.
ErrorPulse& AddNoticeToast(Node& parent, const Spot& spot = ToastSpot);

/// The plain and the video claim, side by side at the bottom of `parent`. Returns the label of the boosted reward.
Locale& AddClaimButtons(Node& parent, RewardDialog& dialog);

} // namespace ui
