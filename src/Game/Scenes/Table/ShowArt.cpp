/*
 * Makes the pictures, particle settings and ready-made effects for the shows at the end of a hand.
 * Sprites are put together as SVG text from shared parts, either recoloured or clipped. Charge,
 * CardAura and Trail return plain settings for the caller to attach, while the Add functions
 * return an inactive node with several particle layers below it. Those layers play on being
 * enabled, so activating the node starts the whole effect at once. Burst is the base they are
 * built from, and Sheet and Scatter refine it.
 */
#include "Game/Scenes/Table/ShowArt.h"

#include <fmt/format.h>

#include "Game/Scenes/Table/CardTemplate.h"
#include "Game/Scenes/Theme/SvgParts.h"
#include "Game/Scenes/Theme/Theme.h"

namespace show {
namespace {

// More frames make the crack spread in finer steps, since CrackFrames works out its radii from
// this number.
constexpr int CrackFrameCount = 6;
constexpr int CrackPictureSize = 800;

constexpr Color PaleGold = Color::Hex(0xfff1bd);

// The part's name picks both the file and the element to draw. The style fills in the colours of
// the gradient stops marked lit and deep. Doubled braces come out as single ones, and the width of
// six pads a colour such as 0xff00 to #00ff00.
Sprite InHue(std::string_view part, int width, int height, Hue hue) {
    const std::string colours =
        fmt::format("<style>.lit{{stop-color:#{:06x}}} .deep{{stop-color:#{:06x}}}</style>", hue.lit, hue.deep);
    const std::string parts = art::ReadParts(fmt::format("show/parts/{}", part));
    return Sprite::FromSvg(fmt::format("show/{}-{:06x}", part, hue.lit),
                           art::SvgDocument(width, height, parts + colours + art::UsePart(part)));
}

// A share of 0.25 fades in over the first quarter, stays full until 0.75 and fades out over the
// last. The share has to stay below 0.5, or the two middle keys would change places.
Gradient FadeInAndOut(float share) {
    const Color unseen = Color::White.WithAlpha(0);
    return {{0, unseen}, {share, Color::White}, {1 - share, Color::White}, {1, unseen}};
}

/// `count` particles at once, as soon as the effect is activated.
ParticleSettings Burst(std::string_view picture, int count, ParticleSettings::Range lifetime) {
    return {.sprite = Sprite::Load(picture), .playOnEnable = true, .bursts = {{0, count}}, .lifetime = lifetime};
}

/// One picture that lies in its node's plane.
ParticleSettings Sheet(std::string_view picture, float size, Color color, float seconds) {
    // One particle whose lifetime is the whole length of the effect, so its curves over life run
    // across all of it.
    ParticleSettings sheet = Burst(picture, 1, {seconds});
    sheet.faceCamera = false;
    sheet.size = {size};
    sheet.colors = {color};
    return sheet;
}

ParticleSettings Scatter(std::string_view picture, int count, float speed, std::vector<Color> colors) {
    ParticleSettings scatter = Burst(picture, count, {0.55f, 0.95f});
    // The slowest particles have a third of the top speed, so 22 gives a range from about 7.3 to
    // 22, and the burst fills its inside as well as its edge.
    scatter.speed = {speed / 3, speed};
    scatter.drag = 3;
    scatter.size = {0.22f, 0.55f};
    scatter.rotation = {0, 360};
    scatter.spin = {-240, 240};
    scatter.colors = std::move(colors);
    return scatter;
}

// The settings are taken by value, so a caller can go on using its own after the call. The blend
// given here replaces the one they carry.
void AddLayer(Node& effect, std::string name, ParticleSettings settings, int order, Blend blend = Blend::Normal) {
    settings.blend = blend;
    effect.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings), order);
}

Node& AddEffect(Node& parent, std::string name) {
    Node& effect = parent.AddChild(std::move(name));
    // Switched off before any layer is added, because a layer that plays on enable would otherwise
    // start while the scene is being built.
    effect.SetActive(false);
    return effect;
}

} // namespace

Sprite Orb(Hue hue) {
    return InHue("orb", 200, 200, hue);
}

Sprite Ribbon(Hue hue) {
    return InHue("ribbon", 900, 230, hue);
}

// Each frame shows the same crack through a wider circle. The radius goes from 400 * 4 / 9 = 177
// in the first frame to the full 400 in the sixth. Multiplying before the integer division
// matters, as the fraction alone would round down to 0 in every frame but the last.
std::vector<Sprite> CrackFrames() {
    const std::string parts = art::ReadParts("show/parts/crack");
    std::vector<Sprite> frames;
    for (int frame = 1; frame <= CrackFrameCount; ++frame) {
        const int middle = CrackPictureSize / 2;
        const std::string reached = fmt::format(
            R"svg(<clipPath id="reach"><circle cx="{0}" cy="{0}" r="{1}"/></clipPath><g clip-path="url(#reach)">{2}</g>)svg",
            middle, middle * (frame + 3) / (CrackFrameCount + 3), art::UsePart("crack"));
        frames.push_back(Sprite::FromSvg(fmt::format("show/crack-{}", frame),
                                         art::SvgDocument(CrackPictureSize, CrackPictureSize, parts + reached)));
    }
    return frames;
}

// The negative radial speed draws the sparkles from the ring towards the middle. The fastest and
// longest-lived cover about 9 * 0.34 = 3.1 units, so the speed, the lifetime and the ring's size
// have to be changed together.
ParticleSettings Charge() {
    return {.sprite = Sprite::Load("ui/sparkle"),
            .blend = Blend::Additive,
            .duration = 0.8f,
            .rate = 320,
            .shape = ParticleSettings::Shape::Ring,
            .area = {6, 6},
            .radial = true,
            .speed = {-9, -5},
            .lifetime = {0.25f, 0.34f},
            .size = {0.15f, 0.4f},
            .spin = {-200, 200},
            .colors = {theme::Gold, PaleGold},
            .colorOverLife = FadeInAndOut(0.25f)};
}

// Takes its area from CardSize, so the glow starts on the card's outline and moves slowly
// outwards. With 420 particles a second and at most 0.35 seconds of life, up to about 147 are
// alive.
ParticleSettings CardAura() {
    return {.blend = Blend::Additive,
            .duration = 0.8f,
            .rate = 420,
            .shape = ParticleSettings::Shape::BoxEdge,
            .area = CardSize,
            .radial = true,
            .speed = {0.2f, 1.2f},
            .lifetime = {0.2f, 0.35f},
            .size = {0.3f, 0.7f},
            .colors = {theme::Gold, Color::Hex(0xff9a2e)},
            .colorOverLife = FadeInAndOut(0.3f)};
}

// Particles in world space stay where they were released, so a moving node leaves them behind it
// as a tail. They shrink to a fifth of their size on the way out.
ParticleSettings Trail(Hue hue) {
    return {.sprite = Sprite::Load("ui/sparkle"),
            .blend = Blend::Additive,
            .playOnEnable = true,
            .loop = true,
            .rate = 70,
            .area = {1, 1},
            .speed = {0.2f, 0.9f},
            .worldSpace = true,
            .lifetime = {0.3f, 0.55f},
            .size = {0.14f, 0.36f},
            .colors = {Color::Hex(hue.lit), PaleGold},
            .sizeOverLife = {{0, 1}, {1, 0.2f}}};
}

Node& AddExplosion(Node& parent) {
    Node& explosion = AddEffect(parent, "Explosion");
    ParticleSettings flash = Sheet("ui/glow", 13, theme::Gold, 0.45f);
    // Begins at full strength with no fade-in, so that the flash falls on the moment of the
    // impact. The shock wave uses the same fade.
    flash.colorOverLife = {{0, Color::White}, {1, Color::White.WithAlpha(0)}};
    AddLayer(explosion, "Flash", flash, Order::KnockOutGlow, Blend::Additive);

    ParticleSettings wave = Sheet("show/shock-wave", 17, PaleGold, 0.6f);
    // The wave grows quickly and then slows down: of its size of 17 it shows about 2 at the start,
    // 11.6 at 0.35 of its life and all of it at the end.
    wave.sizeOverLife = {{0, 0.12f}, {0.35f, 0.68f}, {1, 1}};
    wave.colorOverLife = flash.colorOverLife;
    AddLayer(explosion, "ShockWave", wave, Order::KnockOutGlow, Blend::Additive);

    AddLayer(explosion, "Sparks", Scatter("ui/sparkle", 70, 22, {theme::Gold, PaleGold}), Order::Explosion,
             Blend::Additive);
    for (const std::string_view suit : {"spade", "heart", "diamond", "club"}) {
        // Eight of each suit make 32 pictures in all. Every suit needs a layer of its own, because
        // a layer has one sprite.
        ParticleSettings suits = Scatter(fmt::format("ui/suit-{}", suit), 8, 18, {theme::Gold, Color::White});
        suits.lift = {3, 12};
        // The pull is along z here, while AddChipFountain has it along y, so the numbers of one do
        // not suit the other.
        suits.gravity = {0, 0, 14};
        AddLayer(explosion, "Suits", suits, Order::Explosion);
    }
    return explosion;
}

Node& AddFanfare(Node& parent, Hue hue, float seconds) {
    Node& fanfare = AddEffect(parent, "Fanfare");
    ParticleSettings shade = Sheet("ui/glow", 26, theme::Night.WithAlpha(0.9f), seconds);
    // Dividing by the length keeps each fade at 0.15 seconds: a fanfare of 3 seconds gets a share
    // of 0.05. The length must be above 0.3 for the two fades to fit.
    shade.colorOverLife = FadeInAndOut(0.15f / seconds);
    AddLayer(fanfare, "Shade", shade, Order::Orbs - 1);

    ParticleSettings rays = Sheet("ui/rays", 13, Color::Hex(hue.lit), seconds);
    rays.spin = {28};
    // The rays share the shade's fade, so both come and go together.
    rays.colorOverLife = shade.colorOverLife;
    AddLayer(fanfare, "Rays", rays, Order::BannerGlow, Blend::Additive);

    // The stars and the sparks ignore the given length. They are gone within 0.95 seconds, while
    // the shade and the rays stay to the end.
    ParticleSettings stars = Scatter("ui/star", 36, 17, {Color::White});
    stars.area = {5, 0.6f};
    AddLayer(fanfare, "Stars", stars, Order::BannerGlow);
    AddLayer(fanfare, "Sparks", Scatter("ui/sparkle", 50, 22, {Color::Hex(hue.lit), PaleGold}), Order::BannerGlow,
             Blend::Additive);
    return fanfare;
}

// Each picture starts with 12 pieces and adds 45 a second for 1.35 seconds, about 73 in all, and
// the last are gone after some 2.55 seconds. The heading is the middle of a spread of 76 degrees,
// so two fountains can be aimed apart.
Node& AddChipFountain(Node& parent, std::string name, float heading) {
    Node& fountain = AddEffect(parent, std::move(name));
    for (const std::string_view picture : {"ui/chip", "ui/coin"}) {
        ParticleSettings spray = Burst(picture, 12, {0.9f, 1.2f});
        spray.duration = 1.35f;
        spray.rate = 45;
        spray.area = {7, 0.4f};
        spray.direction = {heading - 38, heading + 38};
        spray.speed = {4, 9};
        spray.gravity = {0, -9, 0};
        spray.size = {0.4f, 0.72f};
        spray.spin = {-300, 300};
        spray.colorOverLife = FadeInAndOut(0.1f);
        AddLayer(fountain, "Spray", spray, Order::BannerGlow + 1);
    }
    return fountain;
}

} // namespace show
