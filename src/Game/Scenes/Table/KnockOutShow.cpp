/*
 * Builds and tunes the pieces of the knock-out and gives them to the card layer: an animator with
 * its poses and eases, the particles, a template for the opponent's card and the stock's jump.
 * Nothing is played here. BuildKnockOutShow reads the layer's throw pile, opponent pile, card pool
 * and deck pile, so these must be in place before it runs. Within BuildAnimator the order matters
 * too, since the particles hang on the slot and the opponent's route ends at the raised pose.
 */
#include "Game/Scenes/Table/KnockOutShow.h"

#include <array>

#include "Game/Scenes/Table/CardTemplate.h"
#include "Game/Scenes/Table/ShowArt.h"
#include "Game/Scripts/Table/CardController/CardKoAnimator.h"
#include "Game/Scripts/Util/BezierSpriteAnimator.h"

namespace {

// The layer's total rise time uses this whole, while the bounce and the turn of the opponent's
// card each take half, 0.425, so a change here keeps all three in step.
constexpr float RiseDuration = 0.85f;
constexpr Vec2 RaisedPoint{70, 90};
constexpr float RaisedZoom = 205;
/// At this zoom a card is as large as those of the opponent's fan.
constexpr float FanZoom = 55;
constexpr Vec2 CrackSize{9.5f};

/// Where the stock's cards come down, as screen points with an angle: all well clear of the discard pile.
constexpr std::array<Vec3, 8> FallPlaces{{
    {-150, 70, 14},
    {-235, 10, -28},
    {-290, 140, 47},
    {-380, 35, -62},
    {-170, 165, -38},
    {-455, 125, 21},
    {-520, 15, 74},
    {-330, 70, 105},
}};

KnockOutParticles& BuildParticles(const CardWorld& world, Node& carrier) {
    // The impact hangs on the tabletop at the place the throw pile has while the scene is built.
    // It does not follow the pile if that is moved later.
    Node& impact = world.tabletop->AddChild("Impact").SetPosition(world.cardLayer->throwPile->GetNode().Position());
    auto& particles = impact.Add<KnockOutParticles>();
    particles.tableHitExplosionParticle = show::AddExplosion(impact);
    particles.crackSprites = show::CrackFrames();
    particles.crack = impact.AddChild("Crack").Add<SpriteRenderer>(Sprite(), CrackSize, show::Order::Crack);
    particles.crack->GetNode().SetActive(false);
    // The curve starts at 0.3 instead of 0, reaches 1 after a quarter of the time and then holds.
    particles.crackEase = {{0, 0.3f}, {0.1f, 0.75f}, {0.25f, 1}, {1, 1}};

    const int order = show::Order::KnockOutGlow;
    // Both systems are children of the carrier and travel with it, unlike the explosion and the
    // crack, which stay on the table.
    particles.chargeParticle = carrier.AddChild("Charge").Add<ParticleSystem>(show::Charge(), order);
    particles.outlineParticle = carrier.AddChild("Aura").Add<ParticleSystem>(show::CardAura(), order);
    return particles;
}

/// The opponent's card leaves the fan face down and swings out to the side on its way up.
Template<Card> OpponentCardTemplate(const CardWorld& world, Node& raised) {
    // The pile's world position is projected to a screen point because AddFacing takes its places
    // in screen terms.
    const Vec2 fan = world.camera->WorldToScreen(world.cardLayer->opponentPile->GetNode().Position());
    const std::vector<Ref<Node>> route{world.AddFacing("KnockOutRoute", fan, FanZoom),
                                       world.AddFacing("KnockOutRoute", {-260, 130}, 120), raised};
    // The template keeps references to the route's nodes, not copies of their poses, so each card
    // starts from where the first node is when that card is built.
    return [route](Node& parent) -> Card& {
        Card& card = BuildCard(parent);
        card.GetNode().SetPosition(route.front()->Position()).SetRotation(route.front()->Rotation());
        auto& animator = card.GetNode().Add<BezierSpriteAnimator>();
        animator.controlPoints = route;
        // The value runs from 0 to 1 and is front-loaded: 0.6 of the way is done at 0.3 of the
        // time, and 0.96 at 0.65.
        animator.animSettings = {0, 1, {.ease = Curve{{0, 0}, {0.3f, 0.6f}, {0.65f, 0.96f}, {1, 1}}}};
        return card;
    };
}

CardKoAnimator& BuildAnimator(const CardWorld& world) {
    Node& node = world.cardLayer->GetNode().AddChild("KnockOut");
    auto& animator = node.Add<CardKoAnimator>();
    animator.cardPool = world.cardLayer->cardPool;
    animator.sortingOrderMultiplier = show::Order::KnockOutCard;
    animator.slot = node.AddChild("Carrier");
    animator.downPos = node.AddChild("Landed");
    // The half turn and the 6 degree tilt are set before SetParent. Set after it, they would be
    // measured against a different parent.
    animator.upPos = world.AddFacing("Raised", RaisedPoint, RaisedZoom).SetLocalEuler({0, 180, 6});
    animator.upPos->SetParent(node);
    animator.knockOutParticles = BuildParticles(world, *animator.slot);

    animator.moveUpwardsEaseKnock = Ease::OutQuart;
    animator.moveUpwardsEase = {{0, 0}, {0.25f, 0.68f}, {0.6f, 0.95f}, {1, 1}};
    // The dip to -0.04 makes the card draw back a little before it drops. By 0.7 of the time it
    // has covered 0.3 of the way, so the last stretch is the fast slam.
    animator.moveDownwardsEase = {{0, 0}, {0.35f, -0.04f}, {0.7f, 0.3f}, {1, 1}};
    animator.cardRotationEase = Ease::OutCubic;
    animator.fullRotateCount = 2;
    animator.bounceSettings.duration = RiseDuration / 2;
    animator.shakeSettings = {.strength = {0, 0, 5}, .duration = 0.3f, .frequency = 20};

    animator.oppKoCard = OpponentCardTemplate(world, *animator.upPos);
    animator.oppCardRotationSettings = {RiseDuration / 2, Ease::InOutQuad};
    return animator;
}

void TuneStockJump(const CardWorld& world, DeckPile& stock) {
    for (const Vec3 place : FallPlaces) {
        // The third number of a place is its angle about z, not a depth, so Vec2 drops it from the
        // position.
        stock.fallSlots.emplace_back(world.AddOnCloth("FallSlot", Vec2(place)).SetLocalEuler({0, 0, place.z}));
    }
    // The count comes from the list, so each animated card has a slot of its own. Adding a place
    // raises both together.
    stock.numberOfCardsToAnimate = static_cast<int>(FallPlaces.size());
    stock.jumpHeightMin = 1.5f;
    stock.jumpHeightMax = 3.6f;
    stock.jumpDuration = 0.24f;
    stock.fallDuration = 0.36f;
    stock.jumpPositionEase = Ease::OutQuad;
    stock.fallPositionEase = Ease::OutBounce;
    stock.jumpRotationEase = Ease::Linear;
    stock.fallRotationEase = Ease::OutQuad;
}

} // namespace

void BuildKnockOutShow(const CardWorld& world) {
    CardLayer& layer = *world.cardLayer;
    layer.cardKoAnimator = BuildAnimator(world);
    layer.knockOutTotalUpDuration = RiseDuration;
    layer.knockOutTotalDownDuration = 0.2f;
    layer.koEndDelay = 0.75f;
    TuneStockJump(world, *layer.deckPile);
}
