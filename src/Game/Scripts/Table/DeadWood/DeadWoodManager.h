#pragma once

#include <array>
#include <vector>

#include "Game/Scripts/Table/DeadWood/DeadWoodAnimations.h"
#include "Game/Scripts/Table/FinishingType.h"
#include "Platform/Graphics/WorldText.h"

class BezierSpriteAnimator;
class SeatScore;

/// Shows how a hand's points come about: the two deadwoods meet as orbs, a bonus joins them, and the result flies to
/// the winner's score. It only works out what to show; the scores are the server's.
class DeadWoodManager : public Component {
public:
    /// What a gin or an undercut adds.
    static constexpr int Bonus = 25;

    /// A number that flies along a route. Each operation acts `delay` seconds after its sequence has started.
    class Orb {
    public:
        Ref<Node> orbObject;
        Ref<WorldText> orbValueLabel;
        Ref<BezierSpriteAnimator> animator;
        /// The looks of the result orb, by `ResultStyle`.
        std::vector<Ref<Node>> orbTypes;

        /// Shows it at the start of its route.
        Sequence Open(float delay, bool withBounceEffect) const;
        /// Hides it there.
        Sequence Return(float delay) const;
        Sequence UpdateValue(int value, float delay) const;
        Sequence BounceEffect(float delay) const;
        Tween Move(float startDelay) const;

    private:
        void PlaceAtStart(bool shown) const;

        Vec3 _initialScale{1};
    };
    enum OrbIndex : size_t { PlayerOrb, OpponentOrb, GinOrb, UnderCutOrb, ResultOrb, OrbCount };
    enum ResultStyle : size_t { PlayerWins, OpponentWins, GinStyle, UnderCutStyle };

    Ref<DeadWoodAnimations> deadWoodAnimations;
    std::array<Orb, OrbCount> orbs;
    /// The player's, then the opponent's.
    std::array<Ref<SeatScore>, 2> seatScores;

    Sequence Play(int myDeadWoodScore, int oppDeadWoodScore, int winnerIndex, int finisherIndex, bool finishWithJoker,
                  FinishingType finishingType);

    // The steps of `Play`. They all start with it, and wait out their own delays.

    Sequence OpenOrbs(int myValue, int oppValue);
    /// A joker finish doubles the deadwood of the player who did not finish.
    Sequence JokerCheck(int myValue, int oppValue, bool finishWithJoker, int finisherIndex);
    Sequence MergeMineAndOpp(int mergedValue, int winnerIndex, float startDelay);
    Sequence GinCheck(int mergedValue, bool isGin, float delay);
    Sequence UnderCutCheck(int mergedValue, bool isUnderCut, float delay);
    Sequence MoveToWinnerSeat(bool isGin, bool isUnderCut, int winnerIndex, float delay);
    Sequence Reset();
    Sequence PlayMergeSoundFx(float delay);

private:
    const Orb& OrbOf(int seat) const { return orbs.at(static_cast<size_t>(seat)); }
    SeatScore& ScoreOf(int seat) const;
    Sequence AddBonus(const Sequence& banner, const Orb& orb, int mergedValue);
    void AimResultOrb(int winnerIndex, size_t style) const;

    Sequence _deadWoodSequence;
    int _afterJokerMyValue = 0;
    int _afterJokerOppValue = 0;
    int _mergedValue = 0;
    int _ginOrUnderCutAfterValue = 0;
};
