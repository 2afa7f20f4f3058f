/*
 * Assembles the frame of a dialog and supplies a spring-up effect for nodes that have no animation
 * of their own. The frame has an active root for the script and a hidden container for everything
 * visible, so the script can run while the dialog is closed.
 */
#include "Game/Scenes/Theme/Kit.h"

namespace ui {
namespace {

constexpr float TitleHeight = 96;
constexpr Vec2 CloseSize{66, 71};

/// Runs on frames and not on a tween, so that a stop of all tweens cannot leave a panel half grown.
class PopIn final : public Component {
private:
    static constexpr float Duration = 0.24f;
    static constexpr float StartScale = 0.86f;

    // Starts again from the small scale each time the node is shown, even if it was hidden
    // halfway.
    void OnEnable() override { Show(0); }
    void OnFrame() override {
        if (_progress < 1) {
            // Unscaled time keeps the effect running while the game's time is slowed or stopped.
            // At 60 frames a second it takes about 15 frames.
            Show(_progress + Time::UnscaledDelta() / Duration);
        }
    }
    void Show(float progress) {
        _progress = progress;
        GetNode().SetLocalScale(Lerp(StartScale, 1, Easing(Ease::OutBack).Evaluate(progress)));
    }

    float _progress = 0;
};

} // namespace

DialogFrame AddDialog(Node& parent, std::string name, Text title, Vec2 size) {
    Node& root = AddNode(parent, std::move(name));
    CanvasGroup& group = AddGroup(root, "Container");
    Node& container = group.GetNode();
    container.SetActive(false);
    Image& dimmer = AddDimmer(container);

    Node& panel = AddPanel(container, "Panel", theme::DialogPlate, Sized(size));
    AddImage(panel, "Rule", Sprite::Load("ui/rule"), Band(Anchor::Top, 10 - TitleHeight, 4, theme::GapL), theme::Gold);
    Label& label = AddLabel(panel, "Title", std::move(title), theme::Title.Sized(46), Band(Anchor::Top, -12, 70, 100));
    Node& body = AddNode(panel, "Body", Filling({theme::GapL, TitleHeight + theme::GapS, theme::GapL, theme::GapL}));
    Button& close = AddCloseButton(panel, At(Anchor::TopRight, {-16, -13}, CloseSize));
    // The order must match the fields of `DialogFrame`. Four of them are plain nodes, so a swap
    // would still compile.
    return {root, container, group, dimmer, panel, body, label, close};
}

void PopInWhenShown(Node& node) {
    node.Add<PopIn>();
}

} // namespace ui
