/*
 * Builds avatars for the interface and for the world, both around the same `Avatar` script.
 * `AddScript` gives the script its picture sources, and the two public functions then attach what
 * it draws on: an image under a rim, or a sprite renderer.
 */
#include "Game/Scenes/Theme/KitAvatars.h"

#include "Game/Scenes/Theme/AvatarArt.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Platform/Graphics/SpriteRenderer.h"

namespace ui {
namespace {

// The art and the game scripts declare these sizes separately. A change on one side alone stops
// the build here.
static_assert(art::AvatarCount == Avatar::BuiltInCount);
static_assert(art::AvatarSize == CacheManager::SlotPixels);
static_assert(art::AtlasSquares == CacheManager::SlotsPerRow && art::AtlasSquares == CacheManager::SlotRows);

/// Of the diameter.
constexpr float RimThickness = 0.05f;

Avatar& AddScript(Node& node) {
    auto& avatar = node.Add<Avatar>();
    // The functions themselves are handed over, not their results, so adding an avatar does not
    // call the atlas loader here.
    avatar.baseAtlas = {art::LoadAvatarAtlas, art::AvatarPicture};
    avatar.defaultSprite = Sprite::Load("avatars/default");
    return avatar;
}

} // namespace

Avatar& AddAvatar(Node& parent, std::string name, const Spot& spot, bool tappable, Color rim) {
    Node& node = AddNode(parent, std::move(name), spot);
    Avatar& avatar = AddScript(node);
    // The picture's edge lies under the middle of the rim.
    const Spot inside{.anchorMin = Vec2(RimThickness / 2), .anchorMax = Vec2(1 - RimThickness / 2)};
    avatar.avatarImage = AddImage(node, "Picture", art::AvatarPicture(0), inside);
    AddImage(node, "Rim", art::Ring(RimThickness), {}, rim);
    if (tappable) {
        avatar.button = MakePressable(node);
        // Locked from the start, because without a player id there is no profile card to ask for.
        avatar.button->SetInteractable(false);
        avatar.button->onClick.Add(avatar, &Avatar::ButtonClick);
    }
    return avatar;
}

Avatar& AddWorldAvatar(Node& parent, std::string name, float diameter, int sortingOrder) {
    Node& node = parent.AddChild(std::move(name));
    Avatar& avatar = AddScript(node);
    avatar.avatarRenderer = node.Add<SpriteRenderer>(art::AvatarPicture(0), Vec2(diameter), sortingOrder);
    return avatar;
}

} // namespace ui
