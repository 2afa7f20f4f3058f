/*
 * Draws a card's height as a shadow: the higher the card, the further the shadow shifts, shrinks
 * and fades. One Follow plays this out over time and gives the shadow back at the end, the other
 * sets it for a single frame and has to be called again as the card moves.
 */
#include "Game/Scripts/Table/CardController/FakeShadow.h"

#include "Game/Scripts/Table/CardController/ShadowPool.h"

Tween FakeShadow::Follow(Ref<Node> followObj, float duration, int sortingOrder, Ref<ShadowPool> pool, bool toGround) {
    renderer->SetSortingOrder(sortingOrder);
    const auto show = [this, followObj, toGround](double value) {
        const auto progress = static_cast<float>(value);
        renderer->SetAlpha(toGround ? Lerp(MinFade, MaxFade, progress) : Lerp(MaxFade, 0, progress));
        PlaceUnder(*followObj, toGround ? 1 - progress : progress);
    };
    // Sets the starting look at once, so that the shadow does not show its previous place before
    // the tween's first step.
    show(0);
    return Tween::Value(this, 0, 1, {duration, Ease::Linear}, show).OnComplete([this, pool] {
        if (pool) {
            pool->ReturnShadow(*this);
        } else {
            GetNode().SetActive(false);
        }
    });
}

void FakeShadow::Follow(const Node& followObj, int sortingOrder, bool invisibleSituation) {
    renderer->SetSortingOrder(sortingOrder);
    renderer->SetAlpha(invisibleSituation ? 0 : MinFade);
    if (!invisibleSituation) {
        PlaceUnder(followObj, 1);
    }
}

void FakeShadow::PlaceUnder(const Node& card, float lift) const {
    Node& node = GetNode();
    const Vec3 above = card.Position();
    node.SetLocalEuler({0, 0, card.LocalEuler().z});
    // At full lift the shadow lies 1.5 lower in x and 1.5 higher in z than the card, at 0.7 of its
    // size. It keeps its own height.
    node.SetPosition({above.x - OffsetShadowX * lift, node.Position().y, above.z - OffsetShadowZ * lift});
    node.SetLocalScale(Lerp(1, MinScale, lift));
}
