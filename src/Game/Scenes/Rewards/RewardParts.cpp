/*
 * Supplies the building blocks that reward and sales dialogs are put together from: turning rays,
 * struck-out text, a lowered dialog frame, a loader with a veil, toasts and the pair of claim
 * buttons. The functions add nodes under a parent that the caller owns and return the part that
 * the caller goes on to fill or control. No state is kept between calls; what lasts is in the
 * nodes and, for the claim buttons, in the dialog passed in.
 */
#include "Game/Scenes/Rewards/RewardParts.h"

#include <cmath>

#include "Game/Scripts/Claims/RewardDialog.h"

namespace ui {
namespace {

class Turning final : public Component {
private:
    static constexpr double DegreesPerSecond = -12;

    // The angle comes from the clock and not from a running sum, so uneven frames cause no drift.
    // At 40 seconds it is 40 * -12 = -480, which fmod brings to -120; a full turn takes 30
    // seconds.
    void OnFrame() override { GetNode().SetLocalEuler({0, 0, std::fmod(Time::Now() * DegreesPerSecond, 360)}); }
};

} // namespace

void AddRays(Node& parent, const Spot& spot, Color tint) {
    Node& light = AddImage(parent, "Light", Sprite::Load("ui/glow"), spot, tint).GetNode();
    AddImage(light, "Rays", Sprite::Load("ui/rays"), {}, tint).GetNode().Add<Turning>();
}

// The size of `box` is read during the call, so the box must have its size by then. The stroke is
// a child of the label and not of the box, which ties it to the width of the text.
Label& AddCrossedOut(Node& box, std::string name, Text text, const theme::TextLook& look) {
    constexpr float Stroke = 3;
    const Align align = look.style.align;
    const Vec2 side = align == Align::Start ? Anchor::Left : align == Align::End ? Anchor::Right : Anchor::Center;
    Label& label = AddLabel(box, std::move(name), std::move(text), look, Pinned(side, {0, 0}, box.Size()));
    label.SetFit(Fit::Width, box.Size().x);
    AddImage(label.GetNode(), "Stroke", art::Rounded(Stroke / 2), Band(Anchor::Center, 0, Stroke, -4), theme::Red)
        .GetNode()
        .SetLocalEuler({0, 0, 5});
    return label;
}

DialogFrame AddDialogUnderBalance(Node& parent, std::string name, Text title, Vec2 size) {
    constexpr float Drop = 50;
    const DialogFrame frame = AddDialog(parent, std::move(name), std::move(title), size);
    frame.panel.SetAnchoredPosition({0, -Drop});
    PopInWhenShown(frame.panel);
    return frame;
}

Node& AddPanelLoader(Node& panel, const Button& closeButton) {
    Node& loader = AddLoader(panel);
    Image& veil = AddImage(loader, "Veil", art::Rounded(theme::DialogPlate.radius), {}, theme::Dim.WithAlpha(0.4f));
    veil.pointerTarget = true;
    // Puts the veil behind the loader's other children, which would otherwise be dimmed by it too.
    veil.GetNode().SetSiblingIndex(0);
    // Siblings further back in the order lie on top, so this lifts the button over the veil. A
    // node added to the panel later would also end up above the veil.
    closeButton.GetNode().SetAsLastSibling();
    return loader;
}

namespace {

constexpr Vec2 ToastSize{860, 76};

} // namespace

const Spot ToastSpot = At(Anchor::Bottom, {0, theme::Margin}, ToastSize);
// Centred on the title's band.
const Spot TitleToastSpot = At(Anchor::Top, {0, -9}, ToastSize);

ErrorPulse& AddErrorToast(Node& parent, Text text, const Spot& spot) {
    return AddErrorPulse(parent, "ErrorPanel", std::move(text), spot);
}

ErrorPulse& AddNoticeToast(Node& parent, const Spot& spot) {
    return AddErrorPulse(parent, "NoticePanel", {}, spot, theme::Tile);
}

// Replaces the dialog's whole list of claim buttons with these two, so both are under its control.
// Their clicks part ways: one claims at once, the other asks for the rewarded ad.
Locale& AddClaimButtons(Node& parent, RewardDialog& dialog) {
    constexpr float Height = 108;
    Node& row = AddRow(parent, "ClaimButtons", Band(Anchor::Bottom, 0, Height), theme::GapL);
    Button& claim = AsDefault(AddButton(row, "ClaimButton", Text("Rewards.collect"), Tone::Blue, Sized({300, Height})));
    claim.onClick.Add(dialog, &RewardDialog::Claim);

    Button& video = AddBlankButton(row, "VideoButton", Tone::Green, Sized({400, Height}));
    video.onClick.Add(dialog, &RewardDialog::ShowRewardedAd);
    dialog.claimButtons = {claim, video};
    Node& face = FaceOf(video);
    AddPicture(face, "Video", "ui/video", At(Anchor::Left, {18, 0}, {96, 96}));
    AddLabel(face, "Caption", Text("Rewards.watchFor"), theme::Strong.Sized(26).Shadowed(),
             At(Anchor::TopRight, {-20, -10}, {260, 34}));
    return MakeLocale(AddChipAmount(face, "Boosted", Chips(), At(Anchor::BottomRight, {-20, 8}, {260, 50}),
                                    theme::Heading.Sized(40).Shadowed()));
}

} // namespace ui
