/*
 * Builds the two seats out of world sprites and fills in a Seat component for each. BuildSeat
 * serves both, and the SeatShape, the rim colour and the collider layer make the difference
 * between them. A seat has one container for the empty place and another for the sitter, with the
 * ready and pass bubbles beside them on the seat's own node. The helpers find their parents
 * through the Seat, so hasPlayerContainer and infoPanelContainer must be set before they are
 * called. The finished seats are stored in the table manager.
 */
#include "Game/Scenes/Table/SeatWidgets.h"

#include "Game/Scenes/Table/WorldKit.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatMoney.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "Game/Scripts/Table/Seat/TurnTimer.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/SpriteFrameUpdater.h"
#include "Platform/Graphics/Screen.h"

namespace {

using flat::Order::Badge;
using flat::Order::Figure;
using flat::Order::Glow;
using flat::Order::Plate;

/// Where the parts of a seat lie, counted from the middle of its picture.
struct SeatShape {
    // The diameter of the picture with its rim, in canvas units like the rest of the shape.
    float picture;
    Vec2 plate;
    Vec2 plateSize;
    /// The middle of the name. The score and the turn bar hang under it.
    Vec2 name;
    float textWidth;
    // The middle of the bubbles. The sign of its y also decides on which side their tail is drawn.
    Vec2 bubble;
};

// The values follow the order of the fields. Here the picture reaches down to -62 and the plate
// starts at -116 + 64 = -52, so the plate tucks 10 under the picture.
constexpr SeatShape Upright{124, {0, -116}, {200, 128}, {0, -94}, 172, {0, 108}};
/// The opponent's words hang under the right of the plate, clear of the warnings in the middle of the table.
constexpr SeatShape Sideways{108, {135, 0}, {270, 104}, {160, 27}, 176, {200, -96}};

// Both lines are offsets from the name. On the upright seat the score comes to -94 - 34 = -128 and
// the bar to -157, above the plate's lower edge at -180.
constexpr Vec2 SecondLine{0, -34};
constexpr Vec2 BarLine{0, -63};
constexpr float BarHeight = 12;
constexpr float Rim = 5;
constexpr float ResultZoom = 128;

// The picture goes under the given parent, but the star and the level go under the info container,
// so hiding the info leaves the picture in view.
void AddPortrait(Seat& seat, Node& parent, const SeatShape& shape, Color rim) {
    // The picture is smaller than its ring by the rim's width, 119 inside 124, so its edge stays
    // covered by the ring.
    seat.avatar = ui::AddWorldAvatar(parent, "Avatar", flat::Units(shape.picture - Rim), Figure);
    Node& picture = seat.avatar->GetNode();
    flat::AddSprite(picture, "Rim", art::Ring(Rim / shape.picture), {0, 0}, Vec2(shape.picture), Figure, rim);

    // The two factors lie about 0.49 of the picture's size from its middle, which puts the star on
    // the rim at the lower right whatever the size.
    const Vec2 corner = Vec2(0.39f, -0.3f) * shape.picture;
    flat::AddSprite(*seat.infoPanelContainer, "Star", Sprite::Load("ui/star"), corner, {52, 52}, Figure + 1);
    seat.levelLabel = flat::AddText(*seat.infoPanelContainer, "Level", {}, theme::Strong.Sized(21).In(theme::Ink),
                                    corner - Vec2(0, 2), 28, Figure + 1);
}

// The money and the score take nearly the same place under the name. They hang under different
// containers, so the info can be switched off to leave room for the score.
void AddMoney(Seat& seat, const SeatShape& shape) {
    Node& line = flat::AddNode(*seat.infoPanelContainer, "Money", shape.name + SecondLine - Vec2(0, 8));
    flat::AddSprite(line, "Chip", Sprite::Load("ui/chip"), {-48, 0}, {32, 32}, Figure);
    seat.money = line.Add<SeatMoney>();
    seat.money->seatMoney =
        flat::AddText(line, "Amount", ui::ShortChips(), theme::Amount.Sized(29).Left(), {30, 0}, 110, Figure);
}

void AddScore(Seat& seat, const SeatShape& shape) {
    Node& panel = flat::AddNode(*seat.hasPlayerContainer, "Score", shape.name + SecondLine);
    // The component sits on the seat's node and not on the panel it controls, so it does not go
    // inactive when the panel is hidden.
    seat.seatScore = seat.GetNode().Add<SeatScore>();
    seat.seatScore->scorePanel = panel;
    seat.seatScore->deadWoodMergeTargetTransform = panel;
    seat.seatScore->scoreLabel =
        flat::AddText(panel, "Points", {}, theme::Amount.Sized(30), {0, 0}, shape.textWidth, Figure);
}

// At 16 sparks a second that live 0.6 seconds at most, about ten are alive at a time.
ParticleSettings FuseSparks() {
    return {.sprite = Sprite::Load("ui/sparkle"),
            .blend = Blend::Additive,
            .playOnEnable = true,
            .loop = true,
            .rate = 16,
            .speed = {0.1f, 0.45f},
            .lifetime = {0.3f, 0.6f},
            .size = {0.1f, 0.2f},
            .colors = {Color::White, theme::Gold}};
}

/// The burning end of the turn timer's bar, which flickers while the time runs.
void AddFuseHead(Node& fuse) {
    constexpr int FlickerFrames = 4;
    constexpr int FlickersPerSecond = 14;
    SpriteRenderer& head = flat::AddSprite(fuse, "Head", Sprite::Load("ui/fuse-0"), {0, 0}, {34, 34}, Figure + 1);
    head.blend = Blend::Additive;
    auto& flicker = head.GetNode().Add<SpriteFrameUpdater>();
    flicker.spriteRenderer = head;
    // The names run from fuse-0 to fuse-3. Four frames at 14 a second make a loop of about 0.29
    // seconds.
    for (int frame = 0; frame < FlickerFrames; ++frame) {
        flicker.sprites.push_back(Sprite::Load(fmt::format("ui/fuse-{}", frame)));
    }
    flicker.loop = true;
    flicker.frameRate = FlickersPerSecond;
}

void AddTurnTimer(Seat& seat, const SeatShape& shape) {
    Node& node = flat::AddNode(*seat.hasPlayerContainer, "TurnTimer");
    auto& timer = node.Add<TurnTimer>();
    // The keys run from red at the low end through gold to green. A value of 0.5 gives gold with
    // about a third of the way to green.
    timer.fillGradient = {{0.12f, Color::Hex(0xff4a5e)}, {0.42f, theme::Gold}, {0.65f, Color::Hex(0x56e686)}};
    timer.glowSpriteRenderer =
        flat::AddSprite(node, "Glow", art::Ring(0.07f), {0, 0}, Vec2(shape.picture * 0.85f), Plate + 1);

    // The bar is a little narrower than the text above it. The track and the fill share this size.
    const Vec2 size{shape.textWidth - theme::GapM, BarHeight};
    const Sprite pill = art::Rounded(BarHeight / 2);
    flat::AddSprite(node, "Track", pill, shape.name + BarLine, size, Figure, Color::Hex(0x02040f, 0.7f));
    // The fill turns on its left edge, so it is moved left by half its width to start where the
    // centred track starts. Narrowing it then moves the right end alone.
    timer.fillSpriteRenderer =
        flat::AddSprite(node, "Bar", pill, shape.name + BarLine - Vec2(size.x / 2, 0), size, Figure);
    timer.fillSpriteRenderer->pivot = Anchor::Left;
    // The fill is never to be narrower than its height, as the two round ends need that much. The
    // timer's fields take world units, hence the conversion.
    timer.fillMinWidth = flat::Units(BarHeight);
    timer.particleTransformOffset = flat::Units(BarHeight / 2);
    // The fuse begins in the middle of the full bar's right round end, half the bar's height in
    // from the tip. That is the same distance as particleTransformOffset.
    timer.particleParent = flat::AddNode(timer.fillSpriteRenderer->GetNode(), "Fuse", {size.x - BarHeight / 2, 0});
    timer.particles.emplace_back(timer.particleParent->Add<ParticleSystem>(FuseSparks(), Figure + 1));
    AddFuseHead(*timer.particleParent);
    seat.turnTimer = timer;
}

/// A word that the sitter says.
Node& AddBubble(Node& parent, std::string name, Text word, Color color, Vec2 at) {
    Node& bubble = flat::AddNode(parent, std::move(name), at);
    // The tail points at the sitter: down from a bubble above the picture, as on the upright seat,
    // and up from one below.
    const Vec2 towardsSitter{0, at.y > 0 ? -24 : 24};
    // A square of 24 turned by 45 degrees reaches about 17 from its middle, so the tail ends near
    // 41 while the body ends at 27. The rest is hidden in the body.
    flat::AddSprite(bubble, "Tail", art::Rounded(4), towardsSitter, {24, 24}, Badge)
        .GetNode()
        .SetLocalEuler({0, 0, 45});
    flat::AddSprite(bubble, "Body", art::Rounded(22), {0, 0}, {142, 54}, Badge);
    flat::AddText(bubble, "Word", std::move(word), theme::Strong.In(color), {0, 0}, 120, Badge);
    return bubble;
}

Node& AddEmptyLook(Node& parent, const SeatShape& shape) {
    Node& look = flat::AddNode(parent, "Empty");
    flat::AddSprite(look, "Plate", art::Plate(theme::Glass), shape.plate, shape.plateSize, Plate);
    flat::AddSprite(look, "Disc", art::Disc(), {0, 0}, Vec2(shape.picture), Figure, theme::Tile.bottom);
    flat::AddSprite(look, "Rim", art::Ring(Rim / shape.picture), {0, 0}, Vec2(shape.picture), Figure, theme::TextSoft);
    flat::AddSprite(look, "Icon", Sprite::Icon("person_add"), {-2, 0}, Vec2(shape.picture / 2), Figure);
    // The hint is centred on the plate's height and not on the name's, since the empty place has
    // no second line or bar.
    flat::AddText(look, "Hint", Text("Table.invite"), theme::Strong.Sized(27), {shape.name.x, shape.plate.y},
                  shape.textWidth + theme::GapS, Figure);
    return look;
}

// The box encloses the picture and the plate together. On the upright seat it runs from (-100,
// -180) to (100, 62), so it is 200 by 242 with its middle at (0, -59), all divided down to world
// units. The bubbles lie partly or wholly outside it.
void AddCollider(Seat& seat, const SeatShape& shape, int layer) {
    const Vec2 low = glm::min(Vec2(-shape.picture / 2), shape.plate - shape.plateSize / 2.0f);
    const Vec2 high = glm::max(Vec2(shape.picture / 2), shape.plate + shape.plateSize / 2.0f);
    const Rect box{low / CanvasUnitsPerWorldUnit, high / CanvasUnitsPerWorldUnit};
    seat.GetNode().Add<BoxCollider>(Vec3(box.Size(), 0), layer).center = Vec3(box.Center(), 0);
    seat.buttonLayerMask = MaskOf(layer);
}

Seat& BuildSeat(Node& node, const SeatShape& shape, Color rim, int layer) {
    auto& seat = node.Add<Seat>();
    seat.noPlayerContainer = AddEmptyLook(node, shape);
    Node& sitter = flat::AddNode(node, "Sitter");
    seat.hasPlayerContainer = sitter;
    flat::AddSprite(sitter, "Shadow", art::SoftShadow(theme::Glass.radius), shape.plate - Vec2(0, 5),
                    shape.plateSize + art::ShadowReach, Glow, Color::Hex(0, 0.35f));
    flat::AddSprite(sitter, "Plate", art::Plate(theme::Glass), shape.plate, shape.plateSize, Plate);
    // The name hangs on the sitter and not on the info container, so it stays when the info is
    // hidden.
    seat.nickLabel = flat::AddText(sitter, "Nick", {}, theme::Strong.Sized(28), shape.name, shape.textWidth, Figure);
    seat.infoPanelContainer = flat::AddNode(sitter, "Info");
    AddPortrait(seat, sitter, shape, rim);
    AddMoney(seat, shape);
    AddScore(seat, shape);
    AddTurnTimer(seat, shape);
    AddCollider(seat, shape, layer);

    // The two bubbles share one place, so showing both would overlap them. They hang on the seat's
    // node and do not depend on the sitter's container.
    seat.readyContainer = AddBubble(node, "ReadyBadge", Text("Table.ready"), Color::Hex(0x12893c), shape.bubble);
    seat.passContainer = AddBubble(node, "PassBadge", Text("Table.pass"), Color::Hex(0x2860dc), shape.bubble);
    // OutBack runs past 1 before it settles, which gives the bubbles a small pop.
    seat.readyTweenSettings = seat.passTweenSettings = {0, 1, {0.25f, Ease::OutBack}};
    // Ends back at 0, so this is a pulse that peaks at 0.35 of the time, while the curve below
    // swings over and under before it rests at 1.
    seat.turnOnCurve = {{0, 0}, {0.35f, 1}, {1, 0}};
    seat.sitDownCurve = {{0, 0}, {0.4f, 1.5f}, {0.7f, 0.8f}, {1, 1}};
    return seat;
}

} // namespace

void BuildSeats(const TableLayout& layout) {
    const CardWorld& world = layout.world;
    // Screen points count from the middle, so taking off half the screen makes a place count from
    // the lower left corner. The player's seat thus stays 124 and 200 from the edges on any screen
    // size.
    const Vec2 corner = Screen::Size() / 2.0f;

    Seat& player =
        BuildSeat(world.AddFacing("PlayerSeat", Vec2(124, 200) - corner), Upright, theme::Gold, TableLayer::PlayerSeat);
    player.gameOverTarget = world.AddFacing("PlayerResultPose", {-440, 50}, ResultZoom);
    player.gameCamera = world.camera;
    // Other builders find the seat through the manager, as BuildPiggyBank does for the avatar, so
    // they have to run after this one.
    layout.manager->playerSeat = player;

    // The height follows the upper edge of the screen, 74 below it, while the 300 to the right is
    // counted from the middle.
    Seat& opponent = BuildSeat(world.AddFacing("OpponentSeat", {300, corner.y - 74}), Sideways, Color::White,
                               TableLayer::OpponentSeat);
    opponent.gameOverTarget = world.AddFacing("OpponentResultPose", {360, 0}, ResultZoom);
    opponent.gameCamera = world.camera;
    layout.manager->opponentSeat = opponent;
}
