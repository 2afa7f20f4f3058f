#include "Game/Scenes/Table/CardWorld.h"

#include <array>

#include <fmt/format.h>

#include "Game/Scenes/Table/CardTemplate.h"
#include "Game/Scenes/Theme/SvgParts.h"
#include "Game/Scripts/Table/CardController/OpponentFan.h"
#include "Game/Scripts/Table/CardController/ResolutionMathcer.h"
#include "Platform/Graphics/Screen.h"

namespace {

// The camera looks down at the middle of the cloth.
constexpr float CameraPitch = 62;
constexpr float CameraDistance = 18.6f;
constexpr float CameraField = 26;

// Places are screen points, and zooms are canvas units to a world unit.
constexpr Vec2 StockPoint{-110, 48};
constexpr Vec2 DiscardsPoint{110, 56};
constexpr float RailBelowTop = 66;
constexpr float OpponentBelowTop = 92;
constexpr float HandZoom = 116;
/// The arc is measured in smaller units than the cards, so that its slots stand about one pointer window apart and a
/// dragged card changes places half-way to its neighbour.
constexpr float ArcScale = 0.6f;
constexpr float HandAboveBottom = 98;
/// The hand rises by this share of the height that a screen has beyond the design's.
constexpr float HandRise = 0.12f;
/// A card has left the hand when its centre is this far above the ends of the arc.
constexpr float HandEdgeRise = 175;
/// In world units. On the cloth itself the shadow would lie too far from a carried card to read as its own.
constexpr float DragShadowHeight = 3;

constexpr int TableWidth = 1000;
constexpr int TableHeight = 800;
constexpr Vec2 TableSize{20.4f, 16.32f};
/// The share of the table's picture that lies beyond its far rail.
constexpr float TableMargin = 0.025f;

constexpr int LargestHand = 11;
constexpr Vec3 FaceUp{0, 180, 0};

/// The felt of a stake level: under the lamp, half-way out and at the rail; and its inlaid line.
struct Felt {
    std::string_view lit, body, edge, line;
};

constexpr std::array<Felt, 5> Felts{{
    {"#23a46f", "#157a50", "#09452d", "#e9cf7a"},
    {"#1ca3ab", "#11747f", "#083f4c", "#d5f1ea"},
    {"#b12c48", "#821a33", "#460b1d", "#f2c877"},
    {"#7a4fcf", "#54319c", "#2b1659", "#e3d0ff"},
    {"#42424c", "#292932", "#121218", "#ffcf4d"},
}};

Vec2 FromTop(float distance) {
    return {0, Screen::Size().y / 2 - distance};
}

/// The middle of the line between the ends of the hand's arc.
Vec2 HandPoint() {
    const float spare = Screen::Size().y - Screen::DesignSize.y;
    return {0, HandAboveBottom + spare * HandRise - Screen::Size().y / 2};
}

Node& BuildHandSlot(Node& parent) {
    return BuildCardSlot(parent).SetLocalEuler(FaceUp).SetLocalScale(1 / ArcScale);
}

void BuildCamera(CardWorld& world, Node& root) {
    const Vec3 pitch{CameraPitch, 0, 0};
    const Vec3 position = Euler(pitch) * Vec3(0, 0, -CameraDistance);
    world.cameraRig = root.AddChild("CameraRig").SetLocalPosition(position).SetLocalEuler(pitch);
    world.camera = world.cameraRig->AddChild("Camera").Add<Camera>();
    world.camera->SetFieldOfView(CameraField);
    world.camera->background = Color::Hex(0x0b0f28);
    // Within one sorting order, what is held covers what lies on the cloth.
    world.tabletop = root.AddChild("Tabletop").SetLocalEuler({90, 0, 0});
    world.view = root.AddChild("View").SetLocalPosition(position).SetLocalEuler(pitch);
}

void BuildRoom(CardWorld& world, const std::shared_ptr<HandSettingsSO>& handSettings) {
    Node& floor = world.tabletop->AddChild("Floor").SetLocalPosition({0, 3, 3});
    floor.Add<SpriteRenderer>(Sprite::Load("table/floor"), Vec2(44, 30), TableOrder::Room);

    // The table hangs from its far rail, so that this stays under the opponent's cards whatever the scale.
    Node& table = world.AddOnCloth("Table", FromTop(RailBelowTop));
    world.cloth = table.Add<SpriteRenderer>(ClothTextures().front(), TableSize, TableOrder::Cloth);
    world.cloth->pivot = {0.5f, 1 - TableMargin};

    auto& fit = table.Add<ResolutionMathcer>();
    fit.handSettingsSo = handSettings;
    fit.maxGameWidth = 1.1f;
    fit.minHandWidth = fit.handWidthMultiplier = handSettings->handWidth;
}

void Wire(CardPile& pile, const CardLayer& layer, ShadowPool& shadows, int sortingOrder) {
    pile.sortingOrderMultiplier = sortingOrder;
    pile.slotPrefab = BuildCardSlot;
    pile.cardPool = layer.cardPool;
    pile.shadowPool = shadows;
}

void BuildPiles(const CardWorld& world, CardLayer& layer, ShadowPool& shadows) {
    layer.deckPile = world.AddOnCloth("Stock", StockPoint).Add<DeckPile>();
    Wire(*layer.deckPile, layer, shadows, TableOrder::Stock);
    layer.deckPile->cardLayer = layer;
    layer.deckPile->offset = {0, 0, -0.011f};

    layer.throwPile = world.AddOnCloth("Discards", DiscardsPoint).SetLocalEuler(FaceUp).Add<ThrowPile>();
    Wire(*layer.throwPile, layer, shadows, TableOrder::Discards);
    layer.throwPile->offset = {0, 0, 0.004f};
    layer.throwPile->moveDuration = 0.26f;
    layer.throwPile->slideDuration = 0.24f;
    layer.throwPile->positionEase = {{0, 0}, {0.5f, 0.6f}, {1, 1}};
    layer.throwPile->slideEase = Ease::OutCubic;
}

void BuildOpponent(const CardWorld& world, CardLayer& layer, ShadowPool& shadows) {
    Node& node = world.AddFacing("Opponent", FromTop(OpponentBelowTop), 88).AddChild("OpponentCards");
    layer.opponentPile = node.SetLocalScale(0.62f).Add<OpponentPile>();
    Wire(*layer.opponentPile, layer, shadows, TableOrder::OpponentCards);
    layer.opponentPile->moveDuration = 0.36f;
    layer.opponentPile->ease = Ease::InOutQuad;
    // Turned away, the backs are not drawn: the cards are on the table then.
    layer.opponentRotations.melding = FaceUp;

    auto& fan = node.AddChild("Fan").Add<OpponentFan>();
    fan.pile = layer.opponentPile;
    fan.radius = 12.5f;
    fan.step = 2.75f;
    fan.spread = {0.24f, Ease::OutCubic};
    for (int i = 0; i < LargestHand; ++i) {
        fan.backs.emplace_back(BuildCardBack(fan.GetNode(), TableOrder::OpponentFan + i))->SetActive(false);
    }
}

void BuildHand(const CardWorld& world, CardLayer& layer, const std::shared_ptr<HandSettingsSO>& handSettings) {
    Node& node = world.AddFacing("Hand", HandPoint(), HandZoom).SetLocalScale(ArcScale);
    auto& hand = node.Add<HandController>();
    hand.handSlotArc = node.Add<HandSlotArc>();
    hand.handSlotArc->handSettingsSo = handSettings;
    hand.cardLayer = layer;
    hand.cardPool = layer.cardPool;
    hand.sortingOrderMultiplier = TableOrder::Hand;
    hand.moveDuration = 0.24f;
    hand.slotPrefab = BuildHandSlot;
    for (int i = 0; i < LargestHand; ++i) {
        hand.slotsPool.emplace_back(BuildHandSlot(node));
    }
    layer.handController = hand;
}

void BuildDragInput(const CardWorld& world, CardLayer& layer) {
    // The plane of the hand, so a card keeps its size wherever it is carried. It leans, so up the screen is up.
    Node& plane = world.AddFacing("DragPlane", {0, 0}, HandZoom);
    plane.Add<BoxCollider>(Vec3(400, 400, 0), TableLayer::DragPlane);

    auto& drag = plane.Add<DragController>();
    drag.cardLayer = layer;
    drag.shadowPool = world.tabletop->AddChild("DragShadows").Add<ShadowPool>();
    drag.shadowPool->GetNode().SetLocalPosition({0, 0, -DragShadowHeight});
    drag.shadowPool->shadowPrefab = BuildDragShadow;
    drag.gameCamera = world.camera;
    drag.planeMask = MaskOf(TableLayer::DragPlane);
    drag.cardMask = MaskOf(TableLayer::Cards);
    drag.slot = plane.AddChild("Carrier").SetLocalEuler(FaceUp);
    drag.handEdge = world.AddFacing("HandEdge", HandPoint() + Vec2(0, HandEdgeRise), HandZoom);
    drag.draggingCardMoveLocallyZeroDuration = 0.09f;
    drag.scaleUpMultiplier = 1.07f;
    drag.scaleUpDuration = 0.12f;
    layer.dragController = drag;
}

/// The cards spin in from beyond the left edge, are dealt with a flip in mid-air, and the up-card turns over:
/// 4.4 seconds in all.
void TuneDeal(const CardWorld& world, CardLayer& layer) {
    layer.shuffleMoveDuration = 0.55f;
    layer.shuffleDelayBetweenEachCard = 0.015f;
    layer.shuffleEasing = Ease::OutCubic;

    layer.dealDelayBetweenEachCard = 0.095f;
    layer.dealMoveDurationMePart1 = 0.44f;
    layer.dealMoveDurationMePart2 = 0.7f;
    layer.dealMoveDurationOpponent = 0.38f;
    layer.dealMeEasePart1 = Ease::InSine;
    layer.dealMeEasePart2 = Ease::OutCubic;
    layer.dealOppEase = Ease::InOutQuad;
    for (int i = 0; i < LargestHand; ++i) {
        const float across = Lerp(-1, 1, static_cast<float>(i) / (LargestHand - 1));
        const Vec2 place = HandPoint() + Vec2(across * 520, 40);
        Node& waypoint = world.AddFacing("DealWaypoint", Lerp(StockPoint, place, 0.45f) + Vec2(0, 60), HandZoom);
        layer.dealHandCurveTransforms.emplace_back(waypoint.SetLocalEuler({0, 95, across * 8}));
    }

    layer.discardDuration = 0.46f;
    layer.discardCurveSlot = layer.throwPile->GetNode().AddChild("UpCardWaypoint");
    layer.discardCurveSlot->SetLocalPosition({1.3f, 0, 1.7f}).SetLocalEuler({0, 88, 0});
}

} // namespace

Node& CardWorld::AddFacing(std::string name, Vec2 screenPoint, float zoom) const {
    const float focalLength = Screen::DesignSize.y / 2 / std::tan(glm::radians(CameraField / 2));
    return view->AddChild(std::move(name)).SetLocalPosition(Vec3(screenPoint, focalLength) / zoom);
}

Node& CardWorld::AddOnCloth(std::string name, Vec2 screenPoint) const {
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    return tabletop->AddChild(std::move(name)).SetPosition(ray.origin - ray.direction * ray.origin.y / ray.direction.y);
}

CardWorld BuildCardWorld(Node& parent) {
    // Each card of the hand lies nearer than the one before, so that a press finds the card drawn on top. The step
    // is larger than the distance below which the hand leaves a slot where it is.
    const auto handSettings = std::make_shared<HandSettingsSO>(
        HandSettingsSO{.handHeight = 0.7f, .handWidth = 13.46f, .maxCardAngle = 5, .zDistance = -0.015f});

    CardWorld world;
    Node& root = parent.AddChild("World");
    BuildCamera(world, root);
    BuildRoom(world, handSettings);

    // Turned over like the cards whose twist the shadows copy.
    auto& shadows = world.tabletop->AddChild("ShadowPool").SetLocalEuler(FaceUp).Add<ShadowPool>();
    shadows.shadowPrefab = BuildFlightShadow;

    CardLayer& layer = root.Add<CardLayer>();
    Node& pool = world.AddOnCloth("CardPool", {-Screen::Size().x / 2 - 160, 130});
    pool.SetLocalPosition(pool.LocalPosition() + Vec3(0, 0, -1.5f)).SetLocalEuler({0, 0, 150});
    layer.cardPool = pool.Add<CardPool>();
    layer.cardPool->cardPrefab = BuildCard;

    BuildPiles(world, layer, shadows);
    BuildOpponent(world, layer, shadows);
    BuildHand(world, layer, handSettings);
    BuildDragInput(world, layer);
    TuneDeal(world, layer);
    world.cardLayer = layer;
    return world;
}

std::vector<Sprite> ClothTextures() {
    const std::string parts = art::ReadParts("table/parts/table");
    std::vector<Sprite> textures;
    for (const Felt& felt : Felts) {
        const std::string colours =
            fmt::format("<style>.lit{{stop-color:{}}} .body{{stop-color:{}}} .edge{{stop-color:{}}} "
                        ".line{{stroke:{}}}</style>",
                        felt.lit, felt.body, felt.edge, felt.line);
        const std::string svg = art::SvgDocument(TableWidth, TableHeight, parts + colours + art::UsePart("table"));
        textures.push_back(Sprite::FromSvg(fmt::format("table/cloth-{}", textures.size()), svg));
    }
    return textures;
}
