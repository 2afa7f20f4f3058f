/*
 * Makes the plain building blocks that the other pieces of the kit are composed of. `AddNode`
 * creates and places a node, and the other functions build on it, directly or through `AddImage`,
 * by adding a layout, a group, an image or a label. They return a reference to the part that a
 * caller is likely to adjust next.
 */
#include "Game/Scenes/Theme/Kit.h"

namespace ui {
namespace {

/// Keeps its node just large enough to cover the parent without distortion.
class Cover final : public Component {
public:
    explicit Cover(Vec2 shape) : _shape(shape) {}

private:
    void OnEnable() override {
        // The larger of the two ratios wins, as the smaller would leave a strip of the parent
        // bare. A shape of 1600 x 900 in a parent of 2000 x 900 gives 1.25 and 1, so the node
        // becomes 2000 x 1125 and overhangs in height. The parent's size is read when the node is
        // enabled.
        const Vec2 stretch = GetNode().Parent()->Size() / _shape;
        GetNode().SetSizeDelta(_shape * std::max(stretch.x, stretch.y));
    }

    Vec2 _shape;
};

} // namespace

Node& AddNode(Node& parent, std::string name, const Spot& spot) {
    // The spot is applied to a node that already has its parent.
    return spot.Apply(parent.AddChild(std::move(name)));
}

CanvasGroup& AddGroup(Node& parent, std::string name, const Spot& spot, float alpha) {
    return AddNode(parent, std::move(name), spot).Add<CanvasGroup>(alpha);
}

Node& AddRow(Node& parent, std::string name, const Spot& spot, float gap, Vec2 gatherAt) {
    return AddNode(parent, std::move(name), spot).Add<Row>(gap, Insets{}, gatherAt).GetNode();
}

Node& AddColumn(Node& parent, std::string name, const Spot& spot, float gap, Vec2 gatherAt) {
    auto& column = AddNode(parent, std::move(name), spot).Add<Column>(gap, Insets{}, gatherAt);
    column.stretch = true;
    return column.GetNode();
}

Image& AddImage(Node& parent, std::string name, Sprite sprite, const Spot& spot, Color tint) {
    return AddNode(parent, std::move(name), spot).Add<Image>(std::move(sprite), tint);
}

Image& AddPicture(Node& parent, std::string name, std::string_view art, const Spot& spot) {
    Image& image = AddImage(parent, std::move(name), Sprite::Load(art), spot);
    image.preserveAspect = true;
    return image;
}

Image& AddIcon(Node& parent, std::string_view icon, const Spot& spot, Color tint) {
    Image& image = AddImage(parent, "Icon", Sprite::Icon(icon), spot, tint);
    image.preserveAspect = true;
    return image;
}

Label& AddLabel(Node& parent, std::string name, Text text, const theme::TextLook& look, const Spot& spot) {
    return AddNode(parent, std::move(name), spot).Add<Label>(std::move(text), look.style, look.color);
}

Node& AddPlate(Node& parent, std::string name, const theme::PlateLook& look, const Spot& spot) {
    return AddImage(parent, std::move(name), art::Plate(look), spot).GetNode();
}

Node& AddPanel(Node& parent, std::string name, const theme::PlateLook& look, const Spot& spot) {
    constexpr float Drop = 10;
    constexpr float Reach = art::ShadowReach;
    Node& panel = AddNode(parent, std::move(name), spot);
    // The negative insets let the shadow reach beyond the panel, and `Drop` moves it down without
    // changing its size. With a reach of 30 it would stick out 20 above and 40 below. It is added
    // before the plate so that the plate lies over it.
    AddImage(panel, "Shadow", art::SoftShadow(look.radius), Filling({-Reach, Drop - Reach, -Reach, -Drop - Reach}),
             Color::Black.WithAlpha(0.5f));
    AddImage(panel, "Plate", art::Plate(look)).pointerTarget = true;
    return panel;
}

Image& AddRoom(Node& parent) {
    Image& room = AddImage(parent, "Room", Sprite::Load("ui/room"), Sized({0, 0}));
    // The cover takes its proportions from the sprite itself, so another room picture needs no
    // change here.
    room.GetNode().Add<Cover>(room.sprite.Size());
    return room;
}

Image& AddDimmer(Node& parent) {
    Image& dimmer = AddImage(parent, "Dimmer", {}, {}, theme::Dim);
    dimmer.pointerTarget = true;
    return dimmer;
}

} // namespace ui
