/*
 * Assembles the nodes that the table's piles, hand and drag input use as prefabs: whole cards,
 * bare backs, loose shadows and empty slots. A whole card gets its pictures and colours first, and
 * its neutral source and marks last, when the renderers and colours are in place.
 */
#include "Game/Scenes/Table/CardTemplate.h"

#include "Game/Scenes/Table/CardWorld.h"
#include "Game/Scenes/Theme/CardArt.h"

namespace {

/// The soft pictures are larger than a card by their blurred margin.
constexpr Vec2 SoftSize = CardSize * Vec2(248.f / art::CardWidth, 328.f / art::CardHeight);
constexpr Vec2 FlightShadowSize{2.7f, 3.3f};
constexpr Vec2 DragShadowSize{4.4f, 5.6f};
constexpr Vec3 TurnedOver{0, 180, 0};

SpriteRenderer& AddPicture(Node& parent, std::string name, Sprite sprite, Vec2 size = CardSize) {
    return parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite), size);
}

/// It shows from both sides, so that it stays while its card turns over.
SpriteRenderer& AddShadow(Node& parent, std::string name, float alpha, Vec2 offset) {
    SpriteRenderer& shadow = AddPicture(parent, std::move(name), Sprite::Load("cards/shadow"), SoftSize);
    shadow.twoSided = true;
    shadow.SetAlpha(alpha);
    shadow.GetNode().SetLocalPosition({offset, 0});
    return shadow;
}

FakeShadow& AddFakeShadow(Node& parent, Vec2 size, Vec2 offset) {
    // The picture hangs on a child, so the offset belongs to the child and scales with the
    // shadow's own node. It starts invisible, with alpha 0.
    auto& shadow = parent.AddChild("FakeShadow").Add<FakeShadow>();
    shadow.renderer = AddPicture(shadow.GetNode(), "Picture", Sprite::Load("table/loose-shadow"), size);
    shadow.renderer->GetNode().SetLocalPosition({offset, 0});
    shadow.renderer->twoSided = true;
    shadow.renderer->SetAlpha(0);
    return shadow;
}

/// The parts share one sorting order, so each covers those added before it.
void AddPictures(Card& card) {
    Node& node = card.GetNode();
    Node& shadows = node.AddChild("Shadows");
    // The half turn reverses x and z for everything below this node: the hand shadow's offset of
    // -0.03 lies at +0.03 along the card's own x.
    shadows.SetLocalEuler(TurnedOver);
    card.shadowHandRenderer = AddShadow(shadows, "HandShadow", 0.8f, {-0.03f, -0.01f});
    // Those of a whole stock add up.
    card.shadowDeckRenderer = AddShadow(shadows, "DeckShadow", 0.13f, {0, -0.03f});
    card.shadowThrowRenderer = AddShadow(shadows, "ThrowShadow", 0.5f, {0, -0.03f});
    card.shadowMeldingRenderer = AddShadow(shadows, "MeldingShadow", 0.7f, {-0.03f, -0.04f});
    card.shadowOutline = AddShadow(shadows, "Outline", 0.7f, {0, 0});
    card.backRenderer = AddPicture(node, "Back", art::CardBack());

    Node& face = node.AddChild("Face");
    face.SetLocalEuler(TurnedOver);
    card.container = face;
    card.frontRenderer = AddPicture(face, "Front", art::CardFace(0));
    card.highlightBorderRenderer = AddPicture(face, "MeldBorder", Sprite::Load("cards/outline"));
    // At 1.66 by 2.3 it is a little larger than the meld border, which uses the same picture.
    card.layOffOutline = AddPicture(face, "LayOffOutline", Sprite::Load("cards/outline"), CardSize + 0.06f);
}

void SetColours(Card& card) {
    // These three lists run in step: index 0 is green, 1 blue and 2 amber in each, so a new
    // highlight needs an entry in all of them.
    card.highlightColors = {Color::Hex(0xd9f8e0), Color::Hex(0xd8e9ff), Color::Hex(0xffefc2)};
    card.surfaceHighlightColors = {Color::Hex(0x2fbf62), Color::Hex(0x4590f7), Color::Hex(0xf2a81d)};
    card.surfaceBlockedHighlightColors = {Color::Hex(0x93b39c), Color::Hex(0x93a3bd), Color::Hex(0xbaab84)};
    card.blockedColor = Color::Hex(0xa9adba);
    card.layOffColors = {Color::Hex(0x3d8bff), Color::Hex(0xff4a5e)};
}

} // namespace

Card& BuildCard(Node& parent) {
    Node& node = parent.AddChild("Card");
    // The collider is flat and on the layer that the drag input's `cardMask` selects, so that a
    // press can find the card.
    node.Add<BoxCollider>(Vec3(CardSize, 0), TableLayer::Cards);
    Card& card = node.Add<Card>();
    // The joker is the last number and is included, so that a card's number is also its index in
    // `sprites`.
    for (int no = 0; no <= Card::Joker; ++no) {
        card.sprites.push_back(art::CardFace(no));
    }
    AddPictures(card);
    SetColours(card);
    card.SetSource(CardSource::None);
    card.SetHighlightNo(Card::Unmarked);
    card.SetLayOff(Card::Unmarked);
    return card;
}

Node& BuildCardBack(Node& parent, int sortingOrder) {
    Node& node = parent.AddChild("CardBack");
    SpriteRenderer& shadow = AddShadow(node, "Shadow", 0.6f, {-0.03f, -0.05f});
    // `AddShadow` makes shadows two-sided, but a bare back that is turned away has to vanish
    // together with its shadow.
    shadow.twoSided = false;
    shadow.SetSortingOrder(sortingOrder);
    // Shadow and back share one order, so the back covers the shadow only because it is added
    // second.
    AddPicture(node, "Back", art::CardBack()).SetSortingOrder(sortingOrder);
    return node;
}

FakeShadow& BuildFlightShadow(Node& parent) {
    return AddFakeShadow(parent, FlightShadowSize, {0, 0});
}

FakeShadow& BuildDragShadow(Node& parent) {
    // A shadow is placed well to the side of a lifted card. This one is drawn most of the way back under it.
    const Vec2 back{FakeShadow::OffsetShadowX * 0.9f, FakeShadow::OffsetShadowZ};
    // The offset is multiplied by the scale of the shadow's node. Dividing by `MinScale` makes it
    // come out as exactly `back` at that scale, and larger in proportion above it.
    return AddFakeShadow(parent, DragShadowSize, back / FakeShadow::MinScale);
}

Node& BuildCardSlot(Node& parent) {
    return parent.AddChild("Slot");
}
