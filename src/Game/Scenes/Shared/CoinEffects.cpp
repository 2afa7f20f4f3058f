/*
 * Builds the node trees of the coin effects and hands their parts to the animation components,
 * which the builders return. Apart from `Chest`, which runs its own sequence whenever it is
 * enabled, the code here only assembles and wires. Flying coins are images with a Bezier animator
 * whose control points are nodes, so a route can join places under different parents. The purchase
 * effect spreads over three canvas orders and also borrows the caller's counter plate, which the
 * chest lifts while it is shown.
 */
#include "Game/Scenes/Shared/CoinEffects.h"

#include <cmath>

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/UISpinner.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/ParticleSystem.h"
#include "Platform/UI/Canvas.h"

using namespace ui;

namespace {

// The orders are consecutive: the dimmer and the chest lie lowest, the counter above them, and the
// coins on top, so that they pass over the counter they land on.
constexpr int DimmerOrder = theme::Layer::Effects;
constexpr int CounterOrder = DimmerOrder + 1;
constexpr int CoinOrder = DimmerOrder + 2;

constexpr float CoinSize = 72;
constexpr int CoinCount = 8;
// Stretches the drop and the rattle together. At 1 they take 0.3 and 0.5, so the lid opens at 0.8;
// the last bounce of 0.3 is not scaled by it.
constexpr float ChestOpening = 1;

Image& AddCoin(Node& parent, Vec2 position = {0, 0}, float size = CoinSize) {
    return AddPicture(parent, "Coin", "ui/coin", At(Anchor::Center, position, Vec2(size)));
}

// The point has no size. It serves as a place on a route or as the origin that children are
// centred on.
Node& AddPoint(Node& parent, std::string name, Vec2 position = {0, 0}) {
    return AddNode(parent, std::move(name), At(Anchor::Center, position, {0, 0}));
}

/// An empty point on a canvas of its own.
Node& AddEffect(Node& parent, const std::string& name) {
    // Returns the point and not the canvas, so a caller who moves the result shifts the effect
    // within a canvas that stays where it is.
    return AddPoint(Canvas::Create(parent, name + "Canvas", CoinOrder).GetNode(), name);
}

/// Invisible until its flight fades it in.
BezierSpriteAnimator& AddFlyingCoin(Node& parent, float size, std::vector<Ref<Node>> route, float seconds) {
    Image& image = AddCoin(parent, {0, 0}, size);
    image.SetAlpha(0);
    auto& coin = image.GetNode().Add<BezierSpriteAnimator>();
    coin.spriteRenderer = image;
    coin.controlPoints = std::move(route);
    coin.animSettings.settings = {seconds, Ease::InOutSine};
    return coin;
}

// Area, speed and size all follow from `reach`, so one number fits the burst to its subject. A
// reach of 240 gives speeds from 240 to 600 and sizes from 24 to 60; 110 gives speeds up to 275
// and sizes from 11 to 27.5.
ParticleSystem& AddSparkles(Node& parent, float reach) {
    return AddPoint(parent, "Sparkles")
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("ui/sparkle"),
                                              .duration = 0.8f,
                                              .rate = 24,
                                              .bursts = {{0, 18}},
                                              .area = Vec2(reach / 3),
                                              .speed = {reach, reach * 2.5f},
                                              .drag = 2,
                                              .lifetime = {0.6f, 1.1f},
                                              .size = {reach / 10, reach / 4},
                                              .spin = {-120, 120},
                                              .colors = {theme::Gold, Color::White}});
}

/// Whenever it is shown, the chest drops in, rattles and springs open, and the counter stands above the dimmer.
class Chest final : public Component {
public:
    // The box is a child of the chest's own node. The drop scales the parent while the rattle and
    // the bounce move the box, so the steps do not work on the same transform.
    Ref<Image> picture;
    Ref<ParticleSystem> sparkles;
    // Sits on the counter's plate, outside the chest's own nodes, hence the check before it is
    // switched off in `OnDisable`.
    Ref<Canvas> counterCanvas;

private:
    void OnEnable() override {
        Node& box = picture->GetNode();
        counterCanvas->SetEnabled(true);
        // An earlier showing may have been cut short or have ended with the lid open, so picture,
        // rotation and scales all go back to their starting values first.
        picture->sprite = Sprite::Load("ui/chest-closed");
        box.SetLocalRotation(NoRotation).SetLocalScale(1);
        GetNode().SetLocalScale(0);
        _opening = Sequence::Create(this)
                       .Chain(Tween::Scale(GetNode(), 1, {0.3f * ChestOpening, Ease::OutBack}))
                       .Chain(Tween::PunchLocalRotation(box, {{0, 0, 9}, 0.5f * ChestOpening, 14, false}))
                       .ChainCallback([this] {
                           picture->sprite = Sprite::Load("ui/chest-open");
                           sparkles->Play();
                       })
                       .Chain(Tween::Scale(box, 1.1f, {0.3f, Ease::OutBack}).From(Vec3(1.2f, 0.8f, 1)));
    }

    void OnDisable() override {
        // Stopped midway, the sequence can no longer open the lid or start the sparkles on a
        // hidden chest.
        _opening.Stop();
        if (counterCanvas) {
            counterCanvas->SetEnabled(false);
        }
    }

    Sequence _opening;
};

CanvasGroup& AddChestLight(Node& parent) {
    CanvasGroup& light = AddGroup(parent, "Light", Sized({860, 860}), 0);
    auto& turning = AddImage(light.GetNode(), "Rays", Sprite::Load("ui/rays"), {}, theme::Gold.WithAlpha(0.4f))
                        .GetNode()
                        .Add<UISpinner>();
    turning.rainbow = false;
    turning.rotationSpeed = 0.06f;
    AddImage(light.GetNode(), "Glow", Sprite::Load("ui/glow"), Filling(130), theme::Gold.WithAlpha(0.55f));
    return light;
}

void AddChest(PurchaseCoinAnimation& effect, Node& parent, Node& counterPlate) {
    Node& node = AddPoint(parent, "Chest");
    // Must come before the component is added: `OnEnable` uses the picture and the counter's
    // canvas, which are only filled in below.
    node.SetActive(false);
    auto& chest = node.Add<Chest>();
    chest.picture = AddPicture(node, "Box", "ui/chest-closed", At(Anchor::Center, {0, 20}, {384, 320}));
    chest.sparkles = AddSparkles(node, 240);
    chest.counterCanvas = counterPlate.Add<Canvas>(CounterOrder);
    // Off until the chest appears, so that adding the canvas does not change where the counter is
    // drawn in the meantime.
    chest.counterCanvas->SetEnabled(false);

    // Both captions share this spot, so they are alternatives: shown together they would overlap.
    const Spot caption = At(Anchor::Center, {0, 250}, {900, 70});
    effect.purchaseText = AddLabel(node, "Purchase", Text("Shared.purchaseCaption"), theme::Title, caption).GetNode();
    effect.bonusText = AddLabel(node, "Bonus", Text("Shared.bonusCaption"), theme::Title, caption).GetNode();
    // The explicit type gives the text a 64-bit variable; a plain 0 would be an int.
    Label& earned = AddChipAmount(node, "Earned", Text("Shared.earned").With(int64_t{0}),
                                  At(Anchor::Center, {0, -225}, {900, 90}), theme::Amount.Sized(76).Shadowed());
    effect.earnedMoneyLabel = earned.GetNode().Add<Locale>();
    effect.chest = node;
    effect.animationClipLength = ChestOpening;
}

} // namespace

PurchaseCoinAnimation& BuildPurchaseCoinAnimation(Node& parent, const MoneyCounter& counter) {
    Node& root = Canvas::Create(parent, "PurchaseCoins", CoinOrder).GetNode();
    auto& effect = root.Add<PurchaseCoinAnimation>();
    effect.moneyLabel = counter.label;

    Node& stage = AddNode(root, "Stage");
    // The stage has a canvas of its own inside the coins' canvas. Without it the dimmer and the
    // chest would be drawn at the coins' order, above the counter.
    stage.Add<Canvas>(DimmerOrder);
    effect.bgCanvasGroup = AddGroup(stage, "Background", {}, 0);
    // The dimmer covers the screen, but presses still go through to what lies below.
    effect.bgCanvasGroup->blocksPointer = false;
    AddDimmer(effect.bgCanvasGroup->GetNode()).SetAlpha(0.86f);
    effect.BagCoinAnimationBg = AddChestLight(effect.bgCanvasGroup->GetNode());
    AddChest(effect, stage, counter.plate);

    // A Bezier curve touches only its first and last points: coins leave the chest's mouth and end
    // on the counter's icon, while the two between them bend the path up and then to the left.
    const std::vector<Ref<Node>> route{AddPoint(root, "Mouth", {0, 50}), AddPoint(root, "Rise", {-60, 330}),
                                       AddPoint(root, "Dip", {-420, -60}), counter.icon};
    // Coins are made on demand, after this function has returned, so the route is captured by
    // value. Each coin gets its own copy of the list.
    effect.coinAnimator = [route](Node& holder) -> auto& { return AddFlyingCoin(holder, CoinSize, route, 0.8f); };
    return effect;
}

MissionCoinAnimation& BuildMissionCoinAnimation(Node& parent, const MoneyCounter& counter) {
    auto& effect = AddEffect(parent, "MissionCoins").Add<MissionCoinAnimation>();
    effect.moneyLabel = counter.label;
    effect.targetTransform = counter.icon;
    Node& pattern = AddPoint(effect.GetNode(), "Pattern");
    // Keeps the coins out of sight as they are built; the effect reaches them through its own
    // references.
    pattern.SetActive(false);
    // Scattered like the seeds of a sunflower: evenly, but in no order that the eye finds.
    constexpr float GoldenAngle = 2.4f;
    for (int i = 0; i < CoinCount; ++i) {
        const float angle = GoldenAngle * static_cast<float>(i);
        // The square root keeps the spacing even, since area grows with the square of the
        // distance. Coin 0 lies in the middle, coin 1 at 30, coin 4 at 60 and coin 7 at about 79.
        // Coin 1, at an angle of 2.4, lands near (-22, 20).
        const float distance = 30 * std::sqrt(static_cast<float>(i));
        Image& coin = AddCoin(pattern, Vec2(std::cos(angle), std::sin(angle)) * distance);
        // The tilt stays within 40 degrees either way; coin 1 gets about 27.
        coin.GetNode().SetLocalEuler({0, 0, 40 * std::sin(angle)});
        effect.coins.emplace_back(coin);
    }
    return effect;
}

MissionTableCoinAnimation& BuildMissionTableCoinAnimation(Node& parent) {
    auto& effect = AddEffect(parent, "CoinBurst").Add<MissionTableCoinAnimation>();
    for (int i = 0; i < CoinCount; ++i) {
        // The coins are stacked on the effect's point at scale 0, so none is seen until something
        // scales it up.
        effect.coins.emplace_back(AddCoin(effect.GetNode()))->GetNode().SetLocalScale(0);
    }
    return effect;
}

PiggyCoinAnimation& BuildPiggyCoinAnimation(Node& parent, Node& piggy, Node& seat, Camera& camera) {
    // The flight shows its coins at less than half their size.
    constexpr float PiggyCoinSize = 130;
    Node& node = AddEffect(parent, "PiggyCoins");
    auto& effect = node.Add<PiggyCoinAnimation>();
    effect.playerSeat = seat;
    effect.cam = camera;
    effect.canvas = node;
    // The route ends at this point on the effect's canvas, because `seat` lies in the world and
    // not in the interface.
    effect.targetTransform = AddPoint(node, "Target");
    effect.scaleCurve = {{0, 0.5f}, {0.3f, 0}, {0.85f, 0.15f}, {1, 0.7f}};
    // Keys are time and value: a coin fades in over the first tenth and out over the last.
    effect.fadeCurve = {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
    effect.coinParticle = AddSparkles(piggy, 110);

    // Each bend belongs to its end of the route, so it moves along with it: coins leave the piggy
    // upwards and come down on the target from above, wherever the two are.
    Node& rise = AddPoint(piggy, "CoinRise", {0, 200});
    Node& fall = AddPoint(*effect.targetTransform, "CoinFall", {0, 260});
    for (int i = 0; i < CoinCount; ++i) {
        effect.coinAnimators.emplace_back(
            AddFlyingCoin(node, PiggyCoinSize, {piggy, rise, fall, effect.targetTransform}, 1));
    }
    return effect;
}
