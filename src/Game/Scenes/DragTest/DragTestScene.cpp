/*
 * Builds a scene for trying out card dragging: a card world, ten fixed cards under a node that
 * faces the camera, an input script and two labels. The world comes first, because the hand hangs
 * from one of its facing nodes and the input needs its camera. The hand and the input meet through
 * layers: the input gets one mask for the cards and one for the drag plane, so each collider must
 * sit on the matching layer.
 */
#include "Game/Scenes/DragTest/DragTestScene.h"

#include "Game/Scenes/Table/CardTemplate.h"
#include "Game/Scenes/Table/CardWorld.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/DragTest/CardDragInput.h"
#include "Game/Scripts/DragTest/EmptyComponents.h"
#include "Game/Scripts/Table/CardController/DragController.h"

namespace {

constexpr Vec2 HandPoint{0, -150};
constexpr float Zoom = 116;
constexpr Vec3 FaceUp{0, 180, 0};
/// A run and a few strays, so that there is something to put in order.
constexpr std::array Deal{3, 17, 4, 30, 5, 45, 52, 22, 9, 36};

Node& BuildHolder(Node& parent) {
    return parent.AddChild("CardHolder");
}

cp& BuildHand(const CardWorld& world) {
    Node& facing = world.AddFacing("Hand", HandPoint, Zoom);
    // A box with no depth, 400 on each side, so it reaches far beyond the cards. Its layer is the
    // one that `planeMask` selects below, which keeps hits on it apart from hits on the cards.
    facing.AddChild("DragPlane").Add<BoxCollider>(Vec3(400, 400, 0), TableLayer::DragPlane);

    Node& node = facing.AddChild("cp").SetLocalEuler(FaceUp);
    auto& hand = node.Add<cp>();
    hand.height = 0.6f;
    hand.width = 9;
    hand.yPerCard = -0.005f;
    hand.moveDuration = 0.25f;
    hand.liftHeight = 2.6f;
    hand.cardHolderPrefab = BuildHolder;
    for (const int no : Deal) {
        Card& card = BuildCard(node);
        card.SetNo(no);
        card.SetSource(CardSource::Hand);
        hand.Add(card, false);
    }
    return hand;
}

void BuildLabels(Node& root, cp& hand) {
    Node& hud = Canvas::Create(root, "Hud", theme::Layer::Hud).GetNode();
    constexpr float Margin = theme::Margin;
    ui::AddLabel(hud, "Hint", Text("DragTest.hint"), theme::Strong, ui::At(Anchor::Top, {0, -Margin}, {1200, 60}));
    Node& plate = ui::AddPlate(hud, "State", theme::Glass, ui::At(Anchor::TopLeft, {Margin, -Margin}, {330, 330}));
    // The label starts empty; the hand keeps a reference to it as its place for debug text.
    hand.debugText = ui::AddLabel(plate, "DebugText", Text::Literal(""), theme::Note.Left(), ui::Filling({18, 14}));
}

} // namespace

void BuildDragTestScene(Node& root) {
    const CardWorld world = BuildCardWorld(root);
    // The table's own hand and drag input stay idle here.
    world.cardLayer->dragController->fullDisable = true;

    cp& hand = BuildHand(world);
    auto& input = root.AddChild("Input").Add<CardDragInput>();
    input.hand = hand;
    input.gameCamera = world.camera;
    input.cardMask = MaskOf(TableLayer::Cards);
    input.planeMask = MaskOf(TableLayer::DragPlane);

    Node& markers = root.AddChild("Markers");
    markers.Add<drg>();
    markers.Add<str>();
    markers.Add<Brindlewood::FPSCounter>();
    BuildLabels(root, hand);
}
