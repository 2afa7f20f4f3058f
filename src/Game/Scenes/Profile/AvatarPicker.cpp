/*
 * Builds the profile card's page for choosing a picture: a header with a way back, above a
 * scrolling grid. The grid starts empty; the card gets BuildCell as its prefab and the grid's
 * content as the parent for the cells. A cell stacks its states on the same picture spot, with
 * ProfileAvatarItem holding a reference to each, and BuildCell hides none of them.
 */
#include "Game/Scenes/Profile/AvatarPicker.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/KitAvatars.h"
#include "Game/Scripts/Profile/ProfileAvatarItem.h"
#include "Game/Scripts/Profile/ProfileCard.h"
#include "Game/Scripts/Util/Locale.h"

using namespace ui;

namespace {

constexpr float PictureSize = 136;
constexpr Vec2 CellSize{150, 158};
constexpr Vec2 TagSize{124, 38};
constexpr float HeaderHeight = 64;
constexpr theme::TextLook TagLook = theme::Strong.Sized(24);

// The picture ends 142 below the cell's top and the tag starts at 120, so a tag covers the
// picture's lowest 22 units.
Spot PictureSpot() {
    return At(Anchor::Top, {0, -6}, Vec2(PictureSize));
}

// Half the height as radius, 19 for a tag of 38, rounds the ends fully. The rim colour tells the
// kinds of tag apart.
Node& AddTag(Node& parent, std::string name, Color rim) {
    const theme::PlateLook plate{theme::Night, theme::Night, TagSize.y / 2, rim};
    return AddPlate(parent, std::move(name), plate, At(Anchor::Bottom, {0, 0}, TagSize));
}

Node& AddSelectedMark(Node& cell) {
    Node& mark = AddImage(cell, "Selected", art::Ring(0.06f), PictureSpot(), theme::Green).GetNode();
    Node& tick = AddImage(mark, "Tick", art::Disc(), At(Anchor::TopRight, {0, 0}, {44, 44}), theme::Green).GetNode();
    AddIcon(tick, "check", Filling(6));
    return mark;
}

void AddLock(ProfileAvatarItem& item, Node& cell) {
    // Shade, icon and tag hang under this one node, so a single switch shows or hides the whole
    // lock.
    item.level = AddNode(cell, "Lock");
    Node& shade = AddImage(*item.level, "Shade", art::Disc(), PictureSpot(), theme::Night.WithAlpha(0.6f)).GetNode();
    AddIcon(shade, "lock", Sized({48, 48}));
    Node& tag = AddTag(*item.level, "Tag", theme::TextSoft);
    item.levelLabel = AddLabel(tag, "Level", Text("Profile.level").With(0), TagLook).GetNode().Add<Locale>();
}

Button& AddFacebookEntry(Node& cell) {
    CanvasGroup& group = AddGroup(cell, "FacebookEntry");
    Node& entry = group.GetNode();
    AddIcon(AddImage(entry, "Disc", art::Disc(), PictureSpot(), theme::Blue).GetNode(), "add_a_photo", Filling(36));
    AddLabel(AddTag(entry, "Tag", theme::Blue), "Label", Text("Profile.useFacebook"), TagLook);
    Button& button = MakePressable(entry);
    // The group sits on the button's own node, so disc and tag fade together when the button can't
    // be pressed.
    button.onInteractableChanged.Add(group, [&group](bool interactable) { group.SetAlpha(interactable ? 1 : 0.4f); });
    return button;
}

ProfileAvatarItem& BuildCell(Node& grid) {
    Node& cell = AddNode(grid, "AvatarCell", Sized(CellSize));
    auto& item = cell.Add<ProfileAvatarItem>();
    item.avatar = AddAvatar(cell, "AvatarChoice", PictureSpot(), false, theme::TextSoft);
    item.avatarButton = MakePressable(item.avatar->GetNode());
    item.avatarButton->onClick.Add(item, &ProfileAvatarItem::SubmitAvatar);
    item.facebookButton = AddFacebookEntry(cell);
    item.facebookButton->onClick.Add(item, &ProfileAvatarItem::FacebookConnect);

    // Ring, lock and price come after the picture, and so are drawn over it.
    item.selected = AddSelectedMark(cell);
    AddLock(item, cell);
    item.price = AddTag(cell, "PriceTag", theme::Gold);
    Label& price = AddChipAmount(*item.price, "Price", ShortChips(), Filling({8, 0}), TagLook.In(theme::Gold));
    item.priceLabel = price.GetNode().Add<Locale>();
    return item;
}

} // namespace

void BuildAvatarPicker(ProfileCard& card, Node& parent) {
    Node& page = AddNode(parent, "AvatarPicker");
    AddButton(page, "BackButton", "arrow_back", Text("Profile.back"), Tone::Blue,
              At(Anchor::TopLeft, {0, 0}, {180, HeaderHeight}))
        .onClick.Add(card, &ProfileCard::CloseAvatarPanel);
    // Kept 200 in from the sides, which clears the back button's 180.
    AddLabel(page, "Heading", Text("Profile.choosePicture"), theme::Heading, Band(Anchor::Top, 0, HeaderHeight, 200));

    Node& well = AddPlate(page, "Well", theme::Well, Filling({0, HeaderHeight + 14, 0, 0}));
    card.avatarsScrollRect = AddGridList(well, "Avatars", Filling({theme::GapM, 6}), CellSize, {12, 12});
    card.avatarItems.prefab = BuildCell;
    card.avatarItems.parent = card.avatarsScrollRect->content;
    card.avatarsPanel = page;
}
