#include "Game/Scenes/Shared/Curtain.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Platform/UI/Canvas.h"

namespace {

constexpr Color Cloth = Color::Hex(0x141c55);
/// The spade's widest part lies above its middle. This size and drop put the whole screen inside it when it has grown.
constexpr float SpadeSize = 640;
constexpr Vec2 SpadeOffset{0, 8};
constexpr float SpadeRim = 14;
constexpr Vec2 LogoSize{900, 450};

/// Lets the image on its node flash up once, each time it is enabled.
class Gleam final : public Component {
private:
    void OnEnable() override { _start = Time::Now(); }
    void OnFrame() override { GetNode().Get<Image>()->SetAlpha(_strength.Evaluate(float(Time::Now() - _start))); }

    Curve _strength{{0.2f, 0}, {0.4f, 0.55f}, {0.8f, 0}};
    double _start = 0;
};

} // namespace

SceneLoader& BuildCurtain(Node& sceneRoot) {
    using namespace ui;
    Node& root = Canvas::Create(sceneRoot, "Curtain", theme::Layer::Curtain).GetNode();
    auto& loader = root.Add<SceneLoader>();
    loader.bgImage = AddImage(root, "Blocker", {}, {}, Color::Clear);

    loader.shapeCanvasGroup = AddGroup(root, "Shape", Sized({0, 0}));
    Node& shape = loader.shapeCanvasGroup->GetNode();
    const Sprite spade = Sprite::Load("ui/curtain");
    AddImage(shape, "Rim", spade, At(Anchor::Center, SpadeOffset, Vec2(SpadeSize + SpadeRim)), theme::Gold);
    AddImage(shape, "Spade", spade, At(Anchor::Center, SpadeOffset, Vec2(SpadeSize)), Cloth);
    AddImage(shape, "Light", Sprite::Load("ui/glow"), Sized({300, 200}), theme::Blue.WithAlpha(0.4f));
    loader.shapeRectTransform = shape;

    loader.logoCanvasGroup = AddGroup(root, "Logo", Sized(LogoSize));
    Node& logo = loader.logoCanvasGroup->GetNode();
    AddPicture(logo, "Title", "ui/logo");
    Image& gleam = AddPicture(logo, "Gleam", "ui/logo");
    gleam.blend = Blend::Additive;
    gleam.SetAlpha(0);
    loader.logoRectTransform = logo;
    loader.logoUIEffect = gleam;
    loader.logoUIEffectTweener = gleam.GetNode().Add<Gleam>();

    loader.ResetBeforeEnter();
    return loader;
}
