#pragma once

#include <optional>
#include <type_traits>

#include "Game/Scripts/Table/CardController/Rules/CardNumbers.h"
#include "Game/Scripts/Table/CardController/Rules/FixedList.h"

class Card;

namespace engine {
template <class T>
class Ref;
}

namespace Brindlewood {

/// Finds the melds of a hand as the player has arranged it: only neighbouring cards meld.
class HandEvaluator {
public:
    /// Cards beyond this many never join a meld.
    static constexpr int LargestHand = 11;

    template <class Handle>
    struct ResultOf {
        /// Both in hand order.
        std::vector<Handle> deadWoodCards;
        std::vector<std::vector<Handle>> melds;
        int deadWoodScore = 0;
        /// The score less this is what a knock would leave.
        int biggestDeadWoodScore = 0;
    };
    using Result = ResultOf<engine::Ref<::Card>>;

    /// All that the evaluator knows of a card. A set cannot hold one object twice.
    struct SeenCard {
        int no;
        const void* identity;
    };

    /// The split with the highest meld score, which is not always the one with the least deadwood.
    template <class Handle>
    static ResultOf<Handle> SplitIntoMelds(const std::vector<Handle>& handCards);

    /// A joker that the hand can spare: one in the deadwood, or one without which every card still melds.
    template <class Handle>
    static std::optional<Handle> FindJokerToDiscard(const std::vector<Handle>& cards);

    /// What a card costs as deadwood.
    static constexpr int GetCardScore(int no) {
        return no == JokerNo ? HighestDeadwoodValue : DeadwoodValueOfRank(RankOf(no));
    }

    /// The meld score of a group, 0 for no meld: 5 for a joker, and 1 to 13 from the ace to the king.
    static int RunCheck(std::span<const SeenCard> group, bool descending);
    static int SetCheck(std::span<const SeenCard> group);

    struct Slice {
        int start;
        int length;
    };
    /// The places of a hand's melds, from left to right.
    using Pattern = FixedList<Slice, LargestHand / ShortestMeld>;

private:
    static Pattern BestPattern(std::span<const SeenCard> hand);

    template <class Handle>
    static SeenCard See(const Handle& card) {
        if constexpr (std::is_integral_v<Handle>) {
            return {card, &card};
        } else {
            return {NumberOf(card), card ? &*card : nullptr};
        }
    }
};

template <class Handle>
HandEvaluator::ResultOf<Handle> HandEvaluator::SplitIntoMelds(const std::vector<Handle>& handCards) {
    FixedList<SeenCard, LargestHand> hand;
    for (int i = 0; i < LargestHand && i < std::ssize(handCards); ++i) {
        hand.Add(See(handCards[i]));
    }
    const Pattern& pattern = BestPattern(hand);

    ResultOf<Handle> result;
    result.melds.reserve(pattern.Size());
    result.deadWoodCards.reserve(handCards.size());
    auto next = handCards.begin();
    for (const Slice& slice : pattern) {
        const auto start = handCards.begin() + slice.start;
        result.deadWoodCards.insert(result.deadWoodCards.end(), next, start);
        next = start + slice.length;
        result.melds.emplace_back(start, next);
    }
    result.deadWoodCards.insert(result.deadWoodCards.end(), next, handCards.end());

    for (const Handle& card : result.deadWoodCards) {
        const int score = GetCardScore(NumberOf(card));
        result.deadWoodScore += score;
        result.biggestDeadWoodScore = std::max(result.biggestDeadWoodScore, score);
    }
    return result;
}

template <class Handle>
std::optional<Handle> HandEvaluator::FindJokerToDiscard(const std::vector<Handle>& cards) {
    for (const Handle& card : SplitIntoMelds(cards).deadWoodCards) {
        if (NumberOf(card) == JokerNo) {
            return card;
        }
    }
    for (int i = 0; i < std::ssize(cards); ++i) {
        if (NumberOf(cards[i]) != JokerNo) {
            continue;
        }
        std::vector<Handle> rest = cards;
        rest.erase(rest.begin() + i);
        if (SplitIntoMelds(rest).deadWoodCards.empty()) {
            return cards[i];
        }
    }
    return std::nullopt;
}

} // namespace Brindlewood
