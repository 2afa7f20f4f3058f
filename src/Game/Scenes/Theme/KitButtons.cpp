/*
 * Builds the raised buttons and gives them their behaviour. `AddRaised` stacks a shadow, a side
 * and a face on a pressable node, and `RaisedLook` moves, lights and recolours them as pointer
 * events and changes of the lock arrive. The public functions choose a tone and roundness, then
 * put a label or an icon on the node that `FaceOf` returns. Sizes are computed from the node's
 * height while the button is built, so the spot must settle that height beforehand.
 */
#include <algorithm>
#include <cmath>

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/Tones.h"
#include "Game/Scripts/Util/UI/UIButton.h"
#include "Platform/UI/KeyShortcut.h"

namespace ui {
namespace {

/// The moving parts of a raised button: it lights up under the pointer, sinks when pressed and greys when locked.
class RaisedLook final : public Component, public PressHandler, public HoverHandler {
public:
    // `AddRaised` fills these in after adding the component. `OnCreate` already uses them, so they
    // must be set before it runs.
    Ref<Button> button;
    Ref<Image> side;
    Ref<Image> face;
    Ref<Image> light;
    Ref<CanvasGroup> content;
    ToneColors colors;
    float depth = 0;
    float radius = 0;

    // A locked button neither sinks nor lights up, but a release or an exit resets the look
    // whatever the state.
    void OnPointerDown(const PointerEvent&) override { Sink(button->IsOperable()); }
    void OnPointerUp(const PointerEvent&) override { Sink(false); }
    void OnPointerEnter(const PointerEvent&) override { light->GetNode().SetActive(button->IsOperable()); }
    void OnPointerExit(const PointerEvent&) override { light->GetNode().SetActive(false); }

private:
    void OnCreate() override {
        button->onInteractableChanged.Add(this, &RaisedLook::Paint);
        // The event tells of later changes, so the present state has to be painted once by hand.
        Paint(button->Interactable());
    }
    // A button hidden while it is held down or pointed at may not get the matching release or
    // exit. Without this reset it would come back sunk or lit.
    void OnDisable() override {
        Sink(false);
        light->GetNode().SetActive(false);
    }

    void Paint(bool interactable) {
        const ToneColors& shown = interactable ? colors : LockedColors;
        // The face is drawn for its exact height, so it is made anew with each change of colours
        // instead of being tinted.
        face->sprite = art::ButtonFace(shown.top, shown.bottom, face->GetNode().Size().y, radius);
        side->SetTint(shown.side);
        content->SetAlpha(interactable ? 1 : 0.6f);
    }
    // The face is shorter than the node by `depth` and rests at the top, so its centre is `depth /
    // 2` above the node's. With a depth of 8 it rests at 4 and sinks to -1.6, which hides most of
    // the side.
    void Sink(bool down) { face->GetNode().SetAnchoredPosition({0, down ? -depth * 0.2f : depth / 2}); }
};

Button& AddRaised(Node& parent, std::string name, Tone tone, const Spot& spot, float roundness) {
    Node& node = AddNode(parent, std::move(name), spot);
    const float height = node.Size().y;
    Button& button = MakePressable(node, 0.97f);

    auto& look = node.Add<RaisedLook>();
    look.button = button;
    look.colors = ColorsOf(tone);
    // Doubling a rounded number keeps the depth even, so that half of it is whole. It runs from 4
    // to 8: a height of 71 gives 2.84, rounded to 3, and so a depth of 6.
    look.depth = 2 * std::round(std::clamp(height * 0.04f, 2.0f, 4.0f));
    // Measured on the shorter side of the face, as the side and the shadow share this radius. A
    // button of 66 x 71 with a depth of 6 has a face of 66 x 65, and a roundness of 0.5 gives 32.
    look.radius = std::floor(std::min(height - look.depth, node.Size().x) * roundness);

    const Sprite rounded = art::Rounded(look.radius);
    AddImage(node, "Shadow", rounded, Filling({-1, look.depth + 3, -1, -4}), Color::Black.WithAlpha(0.22f));
    look.side = AddImage(node, "Side", rounded, Filling({0, look.depth, 0, 0}));
    look.face = AddImage(node, "Top", {}, Filling({0, 0, 0, look.depth}));
    look.light = AddImage(look.face->GetNode(), "Light", rounded, {}, Color::White.WithAlpha(0.12f));
    look.light->GetNode().SetActive(false);
    // Icons and labels go into this group inside the face, so they sink with it and fade together
    // when the button is locked.
    look.content = AddGroup(look.face->GetNode(), "Face");
    return button;
}

theme::TextLook LookOn(const Button& button, Tone tone) {
    const ToneColors colors = ColorsOf(tone);
    // The text grows with the button, but less than in proportion: a face 70 high gets 0.3 × 70 +
    // 9 = 30.
    const theme::TextLook look = theme::Strong.Sized(std::round(FaceOf(button).Size().y * 0.3f + 9)).In(colors.text);
    return look.Shadowed(tone == Tone::Gold ? Color::White.WithAlpha(0.35f) : Color::Black.WithAlpha(0.3f));
}

void AddFaceIcon(const Button& button, std::string_view icon, Tone tone) {
    Node& face = FaceOf(button);
    AddIcon(face, icon, Sized(Vec2(std::round(face.Size().y * 0.62f))), ColorsOf(tone).text);
}

} // namespace

Button& MakePressable(Node& node, float pressedScale) {
    // The feedback first, so that it hears a click before the click's handlers can lock the button.
    node.Add<UIButton>().toScale = pressedScale;
    return node.Add<Button>();
}

Button& AddBlankButton(Node& parent, std::string name, Tone tone, const Spot& spot) {
    return AddRaised(parent, std::move(name), tone, spot, 0.34f);
}

Button& AddButton(Node& parent, std::string name, Text text, Tone tone, const Spot& spot) {
    Button& button = AddBlankButton(parent, std::move(name), tone, spot);
    AddLabel(FaceOf(button), "Label", std::move(text), LookOn(button, tone), Filling({16, 0}));
    return button;
}

Button& AddButton(Node& parent, std::string name, std::string_view icon, Text text, Tone tone, const Spot& spot) {
    Button& button = AddBlankButton(parent, std::move(name), tone, spot);
    const Vec2 faceSize = FaceOf(button).Size();
    const float iconSize = std::round(faceSize.y * 0.52f);
    Node& row = AddRow(FaceOf(button), "Row", {}, theme::GapS);
    AddIcon(row, icon, Sized(Vec2(iconSize)), ColorsOf(tone).text);
    // The label may grow until the icon and four gaps are left: one gap lies between icon and
    // text, the other three keep the row off the edges. On a face of 300 x 70 the icon takes 36,
    // which leaves 264 less the gaps.
    AddLabel(row, "Label", std::move(text), LookOn(button, tone), Sized({0, faceSize.y}))
        .SetFit(Fit::Width, faceSize.x - iconSize - 4 * theme::GapS);
    return button;
}

Button& AddIconButton(Node& parent, std::string name, std::string_view icon, Tone tone, const Spot& spot) {
    Button& button = AddBlankButton(parent, std::move(name), tone, spot);
    AddFaceIcon(button, icon, tone);
    return button;
}

Button& AddCloseButton(Node& parent, const Spot& spot) {
    Button& button = AddRaised(parent, "CloseButton", Tone::Red, spot, 0.5f);
    AddFaceIcon(button, "close", Tone::Red);
    button.reach = theme::GapS;
    return AsCancel(button);
}

Button& AsDefault(Button& button) {
    KeyShortcut::AddTo(button.GetNode(), Key::Enter);
    return button;
}

Button& AsCancel(Button& button) {
    KeyShortcut::AddTo(button.GetNode(), Key::Escape);
    return button;
}

// Valid for buttons made by `AddRaised`. One from `MakePressable` alone has no `RaisedLook` to
// ask.
Node& FaceOf(const Button& button) {
    return button.GetNode().Get<RaisedLook>()->content->GetNode();
}

// The control must have a label in its node or below; an icon button, for instance, has none.
Label& LabelOf(const Component& control) {
    return *Ref(control.GetNode().GetInChildren<Label>());
}

} // namespace ui
