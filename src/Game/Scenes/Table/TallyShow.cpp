#include "Game/Scenes/Table/TallyShow.h"

#include "Game/Scenes/Table/MeldShow.h"
#include "Game/Scenes/Table/ShowArt.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scripts/Table/DeadWood/DeadWoodManager.h"
#include "Game/Scripts/Table/DeadWood/JackPotManager.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"
#include "Platform/Graphics/Screen.h"

namespace {

using Orb = DeadWoodManager::Orb;
using show::Hue;

// Places are in the units of the stage, a hundred canvas units each, from the point between the two rows.
/// The orbs open beside the deadwood.
constexpr float OrbColumn = 7.05f;
constexpr Vec3 Meeting{0, 0, 0};

constexpr float JackpotSeconds = 2.55f;

float StageHeight() {
    return (MeldRowHeight(0) + MeldRowHeight(1)) / 2;
}

WorldText& AddText(Node& parent, std::string name, Text text, const theme::TextLook& look, int order) {
    auto& label = parent.AddChild(std::move(name)).Add<WorldText>(std::move(text), look.style, order);
    label.SetTint(look.color);
    return label;
}

theme::TextLook Embossed(float size) {
    return theme::Title.Sized(size)
        .Shadowed(Color::Hex(0x14061e, 0.6f))
        .With(&TextStyle::shadowOffset, Vec2(0, -size / 18));
}

Node& AddPlate(Node& parent, std::string name, Vec2 size, int order) {
    const theme::PlateLook look = theme::Glass.Rounded(size.y * CanvasUnitsPerWorldUnit / 2).Rimmed(theme::Gold);
    return parent.AddChild(std::move(name)).Add<SpriteRenderer>(art::Plate(look), size, order).GetNode();
}

Node& AddOrbLook(Node& orb, Hue hue, float size, int order) {
    Node& look = orb.AddChild("Look");
    look.Add<ParticleSystem>(show::Trail(hue), order);
    look.AddChild("Ball").Add<SpriteRenderer>(show::Orb(hue), Vec2(size), order);
    return look;
}

/// Beside an orb of that size: what its points are for. Above or below it, it would lie on a row of cards, for the
/// orbs meet in the narrow gap between the two rows.
void AddCaption(Node& look, std::string_view entry, float width, float orbSize, int order) {
    // The ball fills the inner part of its picture; the rest is its glow.
    constexpr float BallShare = 0.72f;
    constexpr float Gap = 0.08f;
    const float x = (orbSize * BallShare + width) / 2 + Gap;
    Node& plate = AddPlate(look, "Caption", {width, 0.44f}, order).SetLocalPosition({x, 0, 0});
    AddText(plate, "Text", Text("Show", entry), theme::Caption.Sized(25).In(theme::TextMain), order);
}

/// An orb without its look, which has to be added to its node at a lower order.
Orb BuildOrb(Node& stage, const std::string& name, std::initializer_list<Vec3> route, const TweenSettings& flight,
             int order) {
    Orb orb;
    orb.orbObject = stage.AddChild(name).SetLocalPosition(*route.begin());
    orb.orbObject->SetActive(false);
    orb.orbValueLabel = AddText(*orb.orbObject, "Value", {}, Embossed(62), order + 1);
    orb.animator = orb.orbObject->Add<BezierSpriteAnimator>();
    orb.animator->animSettings = {0, 1, flight};
    for (const Vec3 point : route) {
        orb.animator->controlPoints.emplace_back(stage.AddChild(name + "Route").SetLocalPosition(point));
    }
    return orb;
}

/// It waits to be read, then rushes at the other.
Orb BuildDeadWoodOrb(Node& stage, int seat) {
    const float row = (MeldRowHeight(seat) - StageHeight()) / CanvasUnitsPerWorldUnit;
    const Curve rush{{0, 0}, {0.42f, 0}, {0.55f, -0.02f}, {0.8f, 0.35f}, {1, 1}};
    const Orb orb = BuildOrb(stage, seat == 0 ? "PlayerOrb" : "OpponentOrb",
                             {{OrbColumn, row, 0}, {OrbColumn / 4, row, 0}, Meeting}, {0.95f, rush}, show::Order::Orbs);
    AddOrbLook(*orb.orbObject, seat == 0 ? show::PlayerHue : show::OpponentHue, 1.9f, show::Order::Orbs);
    return orb;
}

/// It joins the difference from the side. The tally takes it to have arrived 0.3 seconds before its flight ends.
Orb BuildBonusOrb(Node& stage, const std::string& name, Hue hue) {
    constexpr int Order = show::Order::Orbs + 2;
    const Curve rush{{0, 0}, {0.42f, 0}, {0.58f, 0.35f}, {0.68f, 1}, {1, 1}};
    const Orb orb = BuildOrb(stage, name, {Meeting + Vec3(-2.4f, 0, 0), Meeting}, {0.95f, rush}, Order);
    AddOrbLook(*orb.orbObject, hue, 1.9f, Order);
    return orb;
}

/// It vanishes a quarter of a second before its flight ends, so it has to be at the seat by then.
Orb BuildResultOrb(Node& stage) {
    struct Style {
        Hue hue;
        std::string_view caption;
        float captionWidth;
    };
    constexpr std::array<Style, 4> Styles{{{show::PlayerHue, "playerScores", 1.9f},
                                           {show::OpponentHue, "opponentScores", 2.9f},
                                           {show::GinHue, "ginPoints", 1.1f},
                                           {show::UnderCutHue, "undercutPoints", 1.8f}}};
    constexpr int Order = show::Order::Orbs + 4;
    const Curve flight{{0, 0}, {0.42f, 0}, {0.62f, 0.5f}, {0.8f, 1}, {1, 1}};
    Orb orb = BuildOrb(stage, "ResultOrb", {Meeting, Meeting, Meeting}, {1.45f, flight}, Order);

    // The tally bends the route along the z of its middle point, which here runs down the screen.
    Node& bend = stage.AddChild("ResultBend").SetLocalPosition({0, 2, 0}).SetLocalEuler({90, 0, 0});
    orb.animator->controlPoints[1]->SetParent(bend, Keep::LocalValues);
    constexpr float Size = 2.1f;
    for (const Style& style : Styles) {
        Node& look = *orb.orbTypes.emplace_back(AddOrbLook(*orb.orbObject, style.hue, Size, Order));
        AddCaption(look, style.caption, style.captionWidth, Size, Order);
    }
    return orb;
}

Node& AddRibbon(Node& parent, std::string name, std::string_view entry, Hue hue) {
    Node& ribbon = parent.AddChild(std::move(name));
    ribbon.Add<SpriteRenderer>(show::Ribbon(hue), show::Order::Banner);
    AddText(ribbon, "Text", Text("Show", entry), Embossed(108), show::Order::Banner);
    ribbon.SetActive(false);
    return ribbon;
}

void AddJokerBanner(Node& stage, DeadWoodAnimations& banners) {
    banners.jokerParent = stage.AddChild("JokerBanner");
    banners.jokerParent->SetActive(false);
    Node& hat = banners.jokerParent->AddChild("Hat").SetLocalPosition({0, 0.95f, 0});
    banners.jokerHat = hat.Add<SpriteRenderer>(Sprite::Load("show/joker-hat"), Vec2(1.9f, 1.3f), show::Order::Banner);
    banners.jokerText = AddText(*banners.jokerParent, "Text", Text("Show.jokerDoubles"), Embossed(36).In(theme::Gold),
                                show::Order::Banner);
    banners.jokerText->GetNode().SetLocalPosition({0, -0.92f, 0});
    banners.hatFallDuration = 0.32f;
    banners.hatScaleDuration = banners.textScaleDuration = 0.25f;
    banners.hatFallCurve = {{0, 0}, {0.5f, 0.35f}, {0.85f, 1.04f}, {1, 1}};
    banners.hatScaleCurve = {{0, 0}, {0.35f, 1}, {1, 0}};
    banners.textScaleCurve = {{0, -1}, {0.6f, 1.3f}, {1, 1}};
}

DeadWoodAnimations& BuildBanners(Node& stage) {
    auto& banners = stage.Add<DeadWoodAnimations>();
    AddJokerBanner(stage, banners);

    banners.ginParent = stage.AddChild("GinBanner");
    banners.ginParticleParent = show::AddFanfare(*banners.ginParent, show::GinHue, 1);
    banners.ginImage = AddRibbon(*banners.ginParent, "GinRibbon", "gin", show::GinHue);
    banners.underCutParent = stage.AddChild("UnderCutBanner");
    banners.underCutParticleParent = show::AddFanfare(*banners.underCutParent, show::UnderCutHue, 1);
    banners.underCutImage = AddRibbon(*banners.underCutParent, "UnderCutRibbon", "undercut", show::UnderCutHue);

    // Stamped down, held at its own size, and gone.
    banners.ginImageScaleCurve = {{0, -0.3f}, {0.12f, 0.38f}, {0.22f, 0.32f}, {0.86f, 0.29f}, {1, 1}};
    banners.underCutImageScaleCurve = banners.ginImageScaleCurve;
    return banners;
}

/// The banner's backdrop, and chips that spring from the winner's edge of the screen.
Node& AddJackpotParticles(Node& banner, int seat) {
    Node& particles = banner.AddChild(seat == 0 ? "PlayerJackpot" : "OpponentJackpot");
    particles.SetActive(false);
    show::AddFanfare(particles, show::GinHue, JackpotSeconds).SetActive(true);

    const float side = seat == 0 ? -1 : 1;
    const float edge = (side * Screen::Size().y / 2 - StageHeight()) / CanvasUnitsPerWorldUnit;
    show::AddChipFountain(particles, "Chips", -90 * side).SetLocalPosition({0, edge, 0}).SetActive(true);
    return particles;
}

JackPotManager& BuildJackpot(Node& stage) {
    Node& banner = stage.AddChild("JackpotBanner");
    auto& jackpot = banner.Add<JackPotManager>();
    jackpot.playerJackPotParticle = AddJackpotParticles(banner, 0);
    jackpot.opponentJackPotParticle = AddJackpotParticles(banner, 1);
    jackpot.jackPotImage = AddRibbon(banner, "JackpotRibbon", "jackpot", show::OpponentHue);
    jackpot.jackPotImage->SetLocalPosition({0, 0.75f, 0});
    jackpot.jackPotImage->AddChild("Chest")
        .SetLocalPosition({0, 1.45f, 0})
        .Add<SpriteRenderer>(Sprite::Load("ui/chest-open"), show::Order::Banner - 1);
    jackpot.jackPotImageCurve = {{0, 0}, {0.25f, 1.15f}, {0.55f, 0.95f}, {1, 1}};

    Node& panel = AddPlate(banner, "JackpotPanel", {5.6f, 1.1f}, show::Order::Banner).SetLocalPosition({0, -0.8f, 0});
    panel.AddChild("Chip")
        .SetLocalPosition({-2.2f, 0, 0})
        .Add<SpriteRenderer>(Sprite::Load("ui/chip"), Vec2(0.76f), show::Order::Banner);
    jackpot.jackPotLabel = AddText(panel, "JackpotAmount", Text("Show.jackpotAmount").With(int64_t{0}),
                                   Embossed(72).In(theme::Gold), show::Order::Banner);
    jackpot.jackPotLabel->SetBox({4.1f, 1});
    jackpot.jackPotLabel->GetNode().SetLocalPosition({0.35f, 0, 0});
    jackpot.amountPanel = panel;
    panel.SetActive(false);
    return jackpot;
}

} // namespace

void BuildTallyShow(const CardWorld& world, const std::array<Ref<SeatScore>, 2>& seatScores) {
    Node& stage = world.AddFacing("Tally", {0, StageHeight()});
    auto& tally = stage.Add<DeadWoodManager>();
    tally.seatScores = seatScores;
    tally.orbs = {BuildDeadWoodOrb(stage, 0), BuildDeadWoodOrb(stage, 1), BuildBonusOrb(stage, "GinOrb", show::GinHue),
                  BuildBonusOrb(stage, "UnderCutOrb", show::UnderCutHue), BuildResultOrb(stage)};
    tally.deadWoodAnimations = BuildBanners(stage);
    world.cardLayer->deadWoodManager = tally;
    world.cardLayer->jackPotManager = BuildJackpot(stage);
}
