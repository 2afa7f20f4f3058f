#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/SpriteRenderer.h"

class ShadowPool;

/// A loose shadow on the cloth, under a card that flies or is dragged.
class FakeShadow : public Component {
public:
    /// From the shadow of a lifted card to the card, in the world.
    static constexpr float OffsetShadowX = 1.5f;
    static constexpr float OffsetShadowZ = -1.5f;
    static constexpr float MaxFade = 0.4f;
    static constexpr float MinFade = 0.2f;
    static constexpr float MinScale = 0.7f;

    Ref<SpriteRenderer> renderer;
    /// The pool may hand it out.
    bool canPick = true;

    /// Closes in under a card that lands, or drifts away from one that lifts off. Then it returns to the pool.
    Tween Follow(Ref<Node> followObj, float duration, int sortingOrder, Ref<ShadowPool> pool, bool toGround);
    /// Takes its place under a dragged card for this frame.
    void Follow(const Node& followObj, int sortingOrder, bool invisibleSituation);

private:
    /// `lift` is 0 for a card on the cloth and 1 for one in the air.
    void PlaceUnder(const Node& card, float lift) const;
};
