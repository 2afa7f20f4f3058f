/*
 * Builds the level tooltip and the label that announces the opening pass phase. A tooltip consists
 * of a background that catches presses and a bubble, both hidden at first; pressing the subject
 * opens it and pressing the background closes it. `Furnish` makes the parts that do not depend on
 * the tooltip's contents, and `AddLevelTooltip` then fills in the texts.
 */
#include "Game/Scenes/Shared/Tooltips.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/UI/Canvas.h"

using namespace ui;

namespace {

// The rim has the colour of the tip, so that the two read as one outline.
constexpr theme::PlateLook BubblePlate = theme::DialogPlate.Rounded(22).Rimmed(theme::Gold);
constexpr Vec2 BubbleSize{470, 178};
/// From the bubble's left edge to the tip that points at its subject.
constexpr float TipInset = 60;

/// Gives the tooltip its background and its bubble, which hangs under `subject`. Returns the place for the texts.
Node& Furnish(TooltipBase& tooltip, Node& subject) {
    Node& root = tooltip.GetNode();
    root.Add<Canvas>(theme::Layer::Toasts);
    // Twice the screen covers it from wherever the subject is.
    Node& background = AddNode(root, "TooltipBackground", Sized(Screen::Size() * 2.0f));
    // Added before the bubble, so the bubble is drawn over it.
    background.Add<Button>().onClick.Add(tooltip, [&tooltip] { tooltip.CloseTooltip(); });
    background.SetActive(false);

    // A point without size on the lower edge of the root, from which tip and bubble are both
    // measured.
    Node& container = AddNode(root, "Tooltip", At(Anchor::Bottom, {0, 0}, {0, 0}));
    container.SetActive(false);
    // A square turned by 45 degrees. Half its diagonal is about 20, so with its centre at -20 the
    // upper corner just touches the subject's edge. The bubble starts at -18 and covers the lower
    // half.
    AddImage(container, "Tip", art::Rounded(4), At(Anchor::Center, {0, -20}, {28, 28}), theme::Gold)
        .GetNode()
        .SetLocalEuler({0, 0, 45});
    // Shifted left by the inset, so of the 470 in width, 60 lie left of the tip and 410 to the
    // right.
    Node& bubble = AddPlate(container, "Bubble", BubblePlate, Pinned(Anchor::TopLeft, {-TipInset, -18}, BubbleSize));

    tooltip.bg = background;
    tooltip.container = container;
    tooltip.texts = AddGroup(bubble, "Texts", Filling({26, 18}));
    MakePressable(subject).onClick.Add(tooltip, [&tooltip] { tooltip.OpenTooltip(); });
    return tooltip.texts->GetNode();
}

} // namespace

LevelTooltip& AddLevelTooltip(Node& badge) {
    // Beside the badge and not under it, so that the badge does not hear the presses that the tooltip gets.
    Node& root =
        AddNode(*badge.Parent(), "LevelTooltip",
                {badge.AnchorMin(), badge.AnchorMax(), badge.Pivot(), badge.AnchoredPosition(), badge.SizeDelta()});
    auto& tooltip = root.Add<LevelTooltip>();
    Node& texts = Furnish(tooltip, badge);

    Node& heading = AddRow(texts, "Heading", Band(Anchor::Top, 0, 46), theme::GapS, Anchor::Left);
    // Word and number fit their width to the text, so the number follows directly after the word
    // however long the translation is.
    AddLabel(heading, "Word", Text("Shared.level"), theme::Heading, Sized({0, 46})).SetFit(Fit::Width);
    tooltip.lv = AddLabel(heading, "Number", {}, theme::Heading.In(theme::Gold), Sized({0, 46}));
    tooltip.lv->SetFit(Fit::Width);

    Label& progress = AddLabel(texts, "Progress", Text("Shared.levelProgress").With(0), theme::Body.Sized(25).Left(),
                               Band(Anchor::Center, 0, 40));
    tooltip.progress = progress.GetNode().Add<Locale>();

    AddLabel(texts, "PrizeCaption", Text("Shared.levelPrize"), theme::Caption.Sized(26).Left(),
             At(Anchor::BottomLeft, {0, 0}, {180, 44}));
    Label& prize = AddChipAmount(texts, "Prize", Chips(), At(Anchor::BottomRight, {0, 0}, {230, 44}), theme::Amount,
                                 Anchor::Right);
    tooltip.prize = prize.GetNode().Add<Locale>();
    return tooltip;
}

PassStartAnimation& BuildPassStartLabel(Node& parent) {
    constexpr float Height = -70;
    Node& node = AddLabel(parent, "PassStart", Text("Shared.passStart"), theme::Title.Shadowed(Color::Hex(0, 0.7f)),
                          At(Anchor::Center, {0, Height}, {1200, 80}))
                     .GetNode();
    node.SetActive(false);
    auto& animation = node.Add<PassStartAnimation>();
    animation.spacingMultiplier = 6;
    animation.spacingDuration = 1.8f;
    animation.spacingDelay = 0;
    // The words start 24 below their resting place and rise to it, from -94 to -70.
    animation.moveStart = Height - 24;
    animation.moveEnd = Height;
    animation.moveDuration = 0.4f;
    animation.moveDelay = 0;
    animation.moveEase = Ease::OutBack;
    animation.alphaDuration = 0.4f;
    // The change in alpha begins at 1.4 and takes 0.4, so it ends at 1.8 together with the
    // spacing. Change the one and the other has to follow.
    animation.alphaDelay = 1.4f;
    return animation;
}
