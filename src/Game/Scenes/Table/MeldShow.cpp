/*
 * Builds a MeldingNew display for each seat, lays it on the cloth and links the two to each other.
 * A display node is turned half round about y and scaled so that one local unit is one card step
 * on the screen, and the offsets and sizes below are given in that unit. The player's start poses
 * hang on the hand controller's node, while the opponent's are computed from the fan. The camera,
 * card pool, hand controller and opponent pile with its fan have to exist before BuildMeldShow is
 * called.
 */
#include "Game/Scenes/Table/MeldShow.h"

#include "Game/Scenes/Table/CardTemplate.h"
#include "Game/Scenes/Table/ShowArt.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scripts/Table/CardController/MeldingNew.h"
#include "Game/Scripts/Table/CardController/OpponentFan.h"
#include "Platform/Graphics/Screen.h"

namespace {

constexpr int HandSize = 10;
// A half turn about y mirrors x. Children of a display get it a second time, which cancels the
// first, so the strip and the label read the right way round.
constexpr Vec3 TurnedOver{0, 180, 0};

// Across the screen: the centres of the first meld card and of the last deadwood card, and the step between cards.
constexpr float RowLeft = -500;
constexpr float RowRight = 530;
constexpr float CardStep = 66;
/// A display's unit is one step, and its cards are larger by this.
constexpr float CardScale = 1.22f;
// In display units: the height of an enlarged card and 0.25 to spare above and below it.
constexpr float StripHeight = CardSize.y * CardScale + 0.5f;

Node& BuildMeldSlot(Node& parent) {
    return BuildCardSlot(parent).SetLocalScale(CardScale);
}

// The ten poses start without a placement of their own. AddOpponentStartPoses sets position,
// rotation and scale on its set afterwards.
Node& AddStartPoses(Node& parent) {
    Node& poses = parent.AddChild("MeldStartPoses");
    for (int i = 0; i < HandSize; ++i) {
        poses.AddChild("Pose");
    }
    return poses;
}

/// Face up, where the backs of a fan of ten are.
Node& AddOpponentStartPoses(const CardWorld& world, const Node& display) {
    const Node& pile = world.cardLayer->opponentPile->GetNode();
    // The fan is dereferenced unchecked, so the pile must already have an OpponentFan among its
    // children.
    const OpponentFan& fan = *pile.GetInChildren<OpponentFan>();
    // A pose's scale becomes the scale of its card within a slot.
    const float scale = pile.WorldScale().x / (display.WorldScale().x * CardScale);
    Node& poses = AddStartPoses(*pile.Parent());
    for (int i = 0; i < HandSize; ++i) {
        // Spreads the cards evenly about the middle: card 0 turns by -4.5 steps and card 9 by
        // +4.5. The division has to be in floating point to keep that half step.
        const Quat turn = Euler({0, 0, fan.step * (static_cast<float>(i) - (HandSize - 1) / 2.f)});
        const Vec3 up{0, fan.radius, 0};
        // The fan turns about a point one radius above the pile. With no turn the two vectors
        // cancel and the card lies at the pile's own origin; with a turn it moves along the arc.
        poses.Child(i)
            .SetPosition(pile.TransformPoint(up - turn * up))
            .SetLocalRotation(turn * Euler(TurnedOver))
            .SetLocalScale(scale);
    }
    return poses;
}

void AddDeadWoodStrip(MeldingNew& display) {
    constexpr theme::PlateLook Strip{Color::Hex(0x040816, 0.5f), Color::Hex(0x040816, 0.38f), 34,
                                     Color::Hex(0xffffff, 0.22f), 3};
    Node& strip = display.GetNode().AddChild("DeadWoodStrip").SetLocalEuler(TurnedOver);
    display.deadWoodBackground =
        strip.Add<SpriteRenderer>(art::Plate(Strip), Vec2(0, StripHeight), show::Order::DeadWoodStrip);
    // The strip begins with no width, and the left pivot holds that edge in place when it is
    // widened.
    display.deadWoodBackground->pivot = Anchor::Left;
    strip.SetActive(false);

    // The labels of both rows lie on the side towards the other row, clear of the seats.
    const float side = display.isMine == 0 ? 1 : -1;
    Node& label = display.deadWoodStart->AddChild("DeadWoodLabel").SetLocalEuler(TurnedOver);
    // The label sits 0.3 units beyond the strip's edge, above it for the player and below it for
    // the opponent.
    label.SetLocalPosition({0, side * (StripHeight / 2 + 0.3f), 0});
    const TextStyle style = theme::Caption.Sized(40).Shadowed().style;
    display.deadWoodLabel = label.Add<WorldText>(Text("Show.deadwood"), style, show::Order::DeadWoodStrip);
    display.deadWoodLabel->SetAlpha(0);
}

void Tune(MeldingNew& display) {
    display.sortingOrderMultiplier = show::Order::Melds;
    // One unit is one step because the node is scaled by CardStep, so the gap of 0.35 between
    // groups is about 23 on the screen.
    display.widthPerCard = 1;
    display.widthBtwMeldGroups = 0.35f;
    display.layOffSlotCompressionMultiplier = 0.032f;
    display.meldCardsMoveDuration = 0.36f;
    display.deadWoodCardsMoveDuration = 0.32f;
    display.delayEachMeldCard = 0.035f;
    display.delayEachDeadWoodCard = 0.05f;
    display.delayBtwEachGroup = 0.04f;
    display.meldCardsEase = display.deadWoodCardsEase = Ease::InOutCubic;
    display.meldCardHeightCurve = display.deadWoodCardHeightCurve = {{0, 0}, {0.4f, -0.15f}, {1, 1}};
}

MeldingNew& BuildDisplay(const CardWorld& world, int seat) {
    const float height = MeldRowHeight(seat);
    Node& node = world.AddOnCloth(seat == 0 ? "PlayerMelds" : "OpponentMelds", {0, height});
    // The far row is larger by what the perspective takes from it.
    const float zoom = world.camera->WorldToScreen(node.TransformPoint({1, 0, 0})).x;
    node.SetLocalEuler(TurnedOver).SetLocalScale(CardStep / zoom);

    auto& display = node.Add<MeldingNew>();
    // The field takes the seat number, so 0 stands for the player's display and 1 for the
    // opponent's.
    display.isMine = seat;
    display.cardLayer = world.cardLayer;
    display.cardPool = world.cardLayer->cardPool;
    display.slotPrefab = BuildMeldSlot;
    // The sign is flipped because the display is turned over: -500 on the screen becomes about
    // +7.58 units.
    display.meldStart = node.AddChild("MeldStart").SetLocalPosition({-RowLeft / CardStep, 0, 0});
    display.deadWoodStart = node.AddChild("DeadWoodStart").SetLocalPosition({-RowRight / CardStep, 0, 0});
    // The opponent's poses are sized against this node's world scale, so the scale has to be set
    // by now.
    display.cardStartTransformsParent =
        seat == 0 ? AddStartPoses(world.cardLayer->handController->GetNode()) : AddOpponentStartPoses(world, node);
    // Reads isMine and deadWoodStart, which must be set first.
    AddDeadWoodStrip(display);
    Tune(display);
    return display;
}

} // namespace

// Moves the rows apart by 0.12 of the height the screen has beyond the design size. With 200 to
// spare, the player's row goes from -205 to -229 and the opponent's from 125 to 149.
float MeldRowHeight(int seat) {
    const float spare = Screen::Size().y - Screen::DesignSize.y;
    return seat == 0 ? -205 - spare * 0.12f : 125 + spare * 0.12f;
}

void BuildMeldShow(const CardWorld& world) {
    MeldingNew& player = BuildDisplay(world, 0);
    MeldingNew& opponent = BuildDisplay(world, 1);
    // The links run both ways, so they can be made only once both displays exist.
    player.oppMeldingPile = opponent;
    opponent.oppMeldingPile = player;
    world.cardLayer->meldingNews = {player, opponent};
}
