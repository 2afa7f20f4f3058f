/*
 * Builds a seat's sticker bubble and its animated gifts out of emoji sprites. The gifts are data:
 * a figure lists its parts, and each part has timed poses on a clock that the whole figure shares.
 * `BuildGift` makes the sprites and a function that creates the animation anew for each play, and
 * `PlayKeys` turns one part's poses into tweens. The gift pictures and the seat's animations both
 * follow the order of `Figures`, so an index means the same gift in either list.
 */
#include "Game/Scenes/Table/GiftFigures.h"

#include <array>

#include "Game/Scenes/Table/WorldKit.h"
#include "Game/Scenes/Theme/Shapes.h"
#include "Game/Scripts/Table/Seat/GiftAnimation.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatGift.h"
#include "Game/Scripts/Table/Seat/SeatSticker.h"

namespace {

// `StickerPictures` keeps this order. A new face needs a larger count: too many faces for the
// count do not compile, while too few leave empty entries at the end.
constexpr std::array<std::string_view, 18> StickerFaces{
    "😀", "😂", "😍", "😎", "🤔", "😮", "😢", "😡", "😴", "🥳", "👍", "👏", "🙏", "🔥", "💯", "🍀", "🎉", "👋",
};

/// Above the seat's own badges, and under a card that is carried.
constexpr int EmoteOrder = flat::Order::Badge + 2;
constexpr float StickerSize = 132;
constexpr float GiftSize = 150;
constexpr const char* GiftAnimationName = "play";

/// One pose of a part of a gift, in canvas units from the gift's middle. A key eases from the one before it.
struct Key {
    // Counted from the start of the gift, not from the key before. Times have to rise from key to
    // key, because their differences become the tweens' durations.
    float time;
    Vec2 at{0, 0};
    // What a key leaves out returns to these defaults and is not carried over from the key before.
    // That is why the champagne glasses repeat their angle of 20 while they hold still.
    float scale = 1;
    float angle = 0;
    float alpha = 1;
    Ease ease = Ease::InOutSine;
};

// Later parts of a figure are drawn over earlier ones.
struct Part {
    std::string_view emoji;
    float size;
    std::vector<Key> keys;
};

struct Figure {
    std::string_view picture;
    std::vector<Part> parts;
};

void Pose(Node& node, SpriteRenderer& sprite, const Key& key) {
    node.SetLocalPosition(Vec3(flat::Units(key.at.x), flat::Units(key.at.y), 0))
        .SetLocalScale(key.scale)
        .SetLocalEuler({0, 0, key.angle});
    sprite.SetAlpha(key.alpha);
}

/// Puts the part at its first key and returns the moves to the others.
Sequence PlayKeys(Node& node, SpriteRenderer& sprite, const std::vector<Key>& keys) {
    // The pose is set as soon as the track is created, so a replay starts cleanly from wherever
    // the last play ended. There must be at least one key; a single key gives a track without
    // moves.
    Pose(node, sprite, keys.front());
    const Sequence track = Sequence::Create(node);
    for (size_t k = 1; k < keys.size(); ++k) {
        const Key& from = keys[k - 1];
        const Key& to = keys[k];
        // The cookie's hop from 0.6 to 0.8 becomes tweens of 0.2 inserted at 0.6, with the ease of
        // the key it moves to. All four properties share these settings and so arrive together.
        const TweenSettings settings{to.time - from.time, to.ease};
        track.Insert(from.time,
                     Tween::LocalPosition(node, Vec3(flat::Units(to.at.x), flat::Units(to.at.y), 0), settings));
        track.Insert(from.time, Tween::Scale(node, to.scale, settings));
        track.Insert(from.time, Tween::LocalEuler(node, {0, 0, to.angle}, settings));
        track.Insert(from.time, Tween::Alpha(sprite, to.alpha, settings));
    }
    return track;
}

/// Something small that floats up from `at` and fades, starting at `start`.
std::vector<Key> FloatUp(float start, Vec2 at, float rise, float angle = 0) {
    // The first two keys are the same invisible pose, which makes the part wait. For the first
    // heart, `FloatUp(0.7f, {-20, 60}, 110, -10)`, it is fully shown at 0.9 and gone at 1.8,
    // having risen to (-20, 170) and tilted to -20.
    return {{0, at, 0.3f, angle, 0},
            {start, at, 0.3f, angle, 0},
            {start + 0.2f, at, 1, angle, 1},
            {start + 1.1f, at + Vec2(0, rise), 1.1f, angle * 2, 0, Ease::OutSine}};
}

// Each part begins and ends with alpha 0, so nothing appears abruptly or stays behind. Parts may
// end at different times: the present's box is gone at 1.2, its confetti at 2.7.
std::vector<Figure> Figures() {
    return {
        // Tea, served: the cup slides in and steam hearts rise.
        {"☕",
         {{"☕",
           GiftSize,
           {{0, {-180, 0}, 0.8f, -20, 0},
            {0.5f, {0, 0}, 1, 0, 1, Ease::OutBack},
            {2.3f, {0, 0}},
            {2.7f, {0, 10}, 1, 0, 0}}},
          {"💕", 60, FloatUp(0.7f, {-20, 60}, 110, -10)},
          {"💕", 50, FloatUp(1.0f, {25, 60}, 120, 10)}}},
        // A cookie rolls in and hops.
        {"🍪",
         {{"🍪",
           GiftSize,
           {{0, {-200, 0}, 1, 360, 0},
            {0.6f, {0, 0}, 1, 0, 1, Ease::OutQuad},
            {0.8f, {0, 30}, 1.1f, 0, 1, Ease::OutQuad},
            {1.0f, {0, 0}, 1, 0, 1, Ease::InQuad},
            {2.1f, {0, 0}},
            {2.5f, {0, 0}, 0.6f, 0, 0}}}}},
        // A present shakes, then bursts into confetti.
        {"🎁",
         {{"🎁",
           GiftSize,
           {{0, {0, 0}, 0.2f, 0, 0},
            {0.3f, {0, 0}, 1.1f, 0, 1, Ease::OutBack},
            {0.5f, {0, 0}, 1, -12},
            {0.7f, {0, 0}, 1, 12},
            {0.9f, {0, 0}, 1, -8},
            {1.05f, {0, 0}, 1.3f, 0},
            {1.2f, {0, 0}, 1.5f, 0, 0}}},
          {"🎊",
           GiftSize * 1.2f,
           {{0, {0, 0}, 0.3f, 0, 0},
            {1.05f, {0, 0}, 0.3f, 0, 0},
            {1.3f, {0, 20}, 1.2f, 0, 1, Ease::OutBack},
            {2.3f, {0, 20}, 1.2f},
            {2.7f, {0, 40}, 1, 0, 0}}},
          {"✨", 60, FloatUp(1.2f, {-70, 40}, 90, -20)},
          {"✨", 54, FloatUp(1.35f, {75, 30}, 100, 20)}}},
        // A trophy rises with a fanfare and sparkles.
        {"🏆",
         {{"🏆",
           GiftSize,
           {{0, {0, -120}, 0.6f, 0, 0},
            {0.6f, {0, 0}, 1.1f, 0, 1, Ease::OutBack},
            {0.8f, {0, 0}},
            {2.6f, {0, 0}},
            {3.0f, {0, 20}, 0.9f, 0, 0}}},
          {"✨", 64, FloatUp(0.8f, {-70, 50}, 80, -15)},
          {"⭐", 56, FloatUp(1.0f, {70, 60}, 90, 15)},
          {"✨", 48, FloatUp(1.3f, {0, 90}, 70)}}},
        // A rocket shoots up and bursts; the seat's firework follows.
        {"🚀",
         {{"🚀",
           GiftSize * 0.8f,
           {{0, {-30, -90}, 0.8f, 0, 0},
            {0.15f, {-30, -90}, 0.8f, 0, 1},
            {0.7f, {60, 130}, 0.6f, 0, 1, Ease::InQuad},
            {0.8f, {70, 150}, 0.3f, 0, 0}}},
          {"💥",
           GiftSize,
           {{0, {70, 150}, 0.2f, 0, 0},
            {0.75f, {70, 150}, 0.2f, 0, 0},
            {0.95f, {70, 150}, 1.3f, 0, 1, Ease::OutBack},
            {1.4f, {70, 160}, 1.5f, 0, 0}}}}},
        // A teddy bear hops twice to a music box.
        {"🧸",
         {{"🧸",
           GiftSize,
           {{0, {0, 0}, 0.2f, 0, 0},
            {0.3f, {0, 0}, 1, 0, 1, Ease::OutBack},
            {0.5f, {0, 40}, 1, -8, 1, Ease::OutQuad},
            {0.7f, {0, 0}, 1, 0, 1, Ease::InQuad},
            {0.9f, {0, 40}, 1, 8, 1, Ease::OutQuad},
            {1.1f, {0, 0}, 1, 0, 1, Ease::InQuad},
            {2.5f, {0, 0}},
            {2.9f, {0, 0}, 0.6f, 0, 0}}},
          {"🎵", 56, FloatUp(0.6f, {-70, 50}, 90, -10)},
          {"🎶", 56, FloatUp(1.1f, {70, 50}, 100, 10)}}},
        // Champagne: the bottle shakes, the cork pops and it fizzes.
        {"🍾",
         {{"🍾",
           GiftSize,
           {{0, {0, 0}, 0.2f, 0, 0},
            {0.25f, {0, 0}, 1, 0, 1, Ease::OutBack},
            {0.35f, {0, 0}, 1, -10},
            {0.45f, {0, 0}, 1, 10},
            {0.55f, {0, 0}, 1, -6},
            {0.65f, {0, 0}, 1, 0},
            {2.4f, {0, 0}},
            {2.8f, {0, 0}, 0.7f, 0, 0}}},
          {"🥂",
           80,
           {{0, {0, 60}, 0.3f, 0, 0},
            {0.7f, {0, 60}, 0.3f, 0, 0},
            {1.0f, {80, 90}, 1, 20, 1, Ease::OutBack},
            {2.4f, {80, 90}, 1, 20},
            {2.8f, {80, 110}, 1, 20, 0}}},
          {"🫧", 50, FloatUp(0.7f, {-20, 80}, 120, -10)},
          {"🫧", 42, FloatUp(0.95f, {20, 80}, 130, 10)},
          {"✨", 46, FloatUp(1.2f, {0, 90}, 110)}}},
        // A crown comes down onto the sitter and glints.
        {"👑",
         {{"👑",
           GiftSize,
           {{0, {0, 160}, 0.8f, -15, 0},
            {0.7f, {0, 30}, 1.1f, 0, 1, Ease::OutBounce},
            {0.9f, {0, 30}},
            {2.6f, {0, 30}},
            {3.0f, {0, 60}, 0.9f, 0, 0}}},
          {"✨", 60, FloatUp(0.9f, {-75, 70}, 60, -20)},
          {"✨", 52, FloatUp(1.2f, {80, 60}, 70, 20)},
          {"💎", 48, FloatUp(1.5f, {0, 110}, 60)}}},
    };
}

// Makes one sprite for each part, in the same order, so that index i in `parts` and in
// `figure.parts` means the same part.
GiftAnimation& BuildGift(Node& holder, size_t index, const Figure& figure) {
    Node& root = flat::AddNode(holder, "Gift" + std::to_string(index));
    auto& gift = root.Add<GiftAnimation>();
    std::vector<std::pair<Ref<Node>, Ref<SpriteRenderer>>> parts;
    int order = EmoteOrder;
    for (const Part& part : figure.parts) {
        SpriteRenderer& sprite = flat::AddSprite(root, "Part" + std::to_string(parts.size()), Sprite::Emoji(part.emoji),
                                                 {0, 0}, Vec2(part.size), order++);
        parts.emplace_back(sprite.GetNode(), sprite);
    }
    gift.animationName = GiftAnimationName;
    // The figure is captured by value because the caller's list is gone by the time a gift is
    // played. The root is captured by reference, which holds because this function is stored in a
    // component of that same node.
    gift.animations[GiftAnimationName] = [&root, parts, figure] {
        const Sequence play = Sequence::Create(root);
        for (size_t i = 0; i < parts.size(); ++i) {
            // Each track is inserted at 0, so the parts run side by side and the waits come from
            // their own keys.
            play.Insert(0, PlayKeys(*parts[i].first, *parts[i].second, figure.parts[i].keys));
        }
        return play;
    };
    // Built inactive, so a new seat shows no gift.
    root.SetActive(false);
    return gift;
}

// A single burst of 60 sparks. The longest-lived last 1.4, and the additive blend makes them
// brighter where they overlap.
ParticleSettings Firework() {
    return {.sprite = Sprite::Load("ui/sparkle"),
            .blend = Blend::Additive,
            .duration = 0.2f,
            .bursts = {{0, 60}},
            .speed = {0.8f, 1.6f},
            .gravity = {0, -2.2f, 0},
            .drag = 2,
            .lifetime = {0.8f, 1.4f},
            .size = {0.12f, 0.26f},
            .colors = {theme::Gold, theme::Red, theme::Blue, theme::Green, Color::White}};
}

} // namespace

std::vector<Sprite> StickerPictures() {
    std::vector<Sprite> pictures;
    for (const std::string_view face : StickerFaces) {
        pictures.push_back(Sprite::Emoji(face));
    }
    return pictures;
}

// The whole figures are built just to read their pictures, which keeps the pictures and the
// animations in one order.
std::vector<Sprite> GiftPictures() {
    std::vector<Sprite> pictures;
    for (const Figure& figure : Figures()) {
        pictures.push_back(Sprite::Emoji(figure.picture));
    }
    return pictures;
}

void AddSeatEmotes(Seat& seat, Vec2 bubble) {
    Node& node = seat.GetNode();
    // The pictures go under this node, while the sticker and gift components sit on the seat's own
    // node and stay active when a picture is hidden.
    Node& emotes = flat::AddNode(node, "Emotes", bubble);

    SpriteRenderer& picture = flat::AddSprite(emotes, "Sticker", {}, {0, 0}, Vec2(StickerSize), EmoteOrder + 1);
    // The disc is a child of the sticker, so it is hidden, moved and scaled with it. Its lower
    // order puts it behind, and its size of 168 leaves a rim of 18 around the sticker's 132.
    flat::AddSprite(picture.GetNode(), "Bubble", art::Disc(), {0, 0}, Vec2(StickerSize + 36), EmoteOrder,
                    Color::White.WithAlpha(0.92f));
    picture.GetNode().SetActive(false);
    auto& sticker = node.Add<SeatSticker>();
    sticker.stickerImage = picture;
    sticker.stickers = StickerPictures();
    // Rises from 0 to its peak at 0.4 and is back at 0 by the end.
    sticker.stickerAnimationCurve = {{0, 0}, {0.4f, 1}, {1, 0}};
    seat.sticker = sticker;

    auto& gift = node.Add<SeatGift>();
    const std::vector<Figure> figures = Figures();
    for (size_t i = 0; i < figures.size(); ++i) {
        gift.giftAnimations.emplace_back(BuildGift(emotes, i, figures[i]));
    }
    // The place is where the rocket's last key ends and its burst begins, so the three have to be
    // moved together. The order clears the parts of a gift, which count up from `EmoteOrder`: the
    // champagne, with five, reaches `EmoteOrder + 4`. A figure of more than eight parts would
    // reach past the firework.
    gift.firework = flat::AddNode(emotes, "Firework", {70, 150}).Add<ParticleSystem>(Firework(), EmoteOrder + 8);
    seat.gift = gift;
}
