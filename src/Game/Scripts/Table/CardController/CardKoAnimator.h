#pragma once

#include "Game/Scripts/Table/CardController/CardPool.h"
#include "Game/Scripts/Table/ParticleEffects/KnockOutParticles.h"

/// Lifts the card that finishes a hand and slams it onto the discard pile. The card rides on a carrier, which is a
/// child of this node like the two poses that it moves between.
class CardKoAnimator : public Component {
public:
    Ease moveUpwardsEaseKnock = Ease::Default;
    /// The rise of a gin card.
    Curve moveUpwardsEase;
    Curve moveDownwardsEase;
    /// The spin of a gin card.
    Ease cardRotationEase = Ease::Default;
    int fullRotateCount = 0;
    ShakeSettings shakeSettings;
    /// Only its duration counts: that of the charge.
    TweenSettings bounceSettings;

    Ref<Node> upPos;
    Ref<Node> downPos;
    /// The carrier.
    Ref<Node> slot;
    Ref<CardPool> cardPool;
    int sortingOrderMultiplier = 0;
    Ref<KnockOutParticles> knockOutParticles;

    /// A card in the opponent's hand, with a `BezierSpriteAnimator` whose route leads to `upPos`.
    Template<Card> oppKoCard;
    /// How that card turns over on its way.
    TweenSettings oppCardRotationSettings;

    /// The rise of the player's card or, for null, of a new card of the opponent's, which never has effects.
    Sequence MoveUpPosition(Card* discardedCard, int cardNo, float duration, bool withEffects);
    /// The fall, to a pose in this node's space.
    Sequence MoveDownPosition(Vec3 endPosition, Quat endRotation, float duration);
    /// Vibrates at once, and returns the effects of the hit.
    Sequence AfterKnockOut(float duration, bool withEffects);
    /// Gives the card to the pool and ends the effects.
    Task<> ClearCards(bool force);

    /// Puts the carrier where the card is, and the card onto it.
    void SetUp();
    Sequence UpdatePosition(float duration, const Node& target, const Easing& easing);
    Sequence UpdateRotation(float duration, const Node& target, const Easing& easing);
    Sequence GinEffects(float duration);
    Sequence CardRiseEffect(float duration);
    Sequence CardShakeEffect(float delay);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    /// The card of `oppKoCard`, made once and put back at its start for each knock-out.
    Card& OpponentCard();
    Sequence RaiseOpponentCard(float duration);
    void CarryAt(const Node& pose) const;

    Ref<Card> _discardedCard;
    Ref<Card> _opponentCard;
    Pose _opponentStart;
};
