#pragma once

#include <cstdint>
#include <optional>

#include "Game/Scripts/Table/CardController/Rules/CardNumbers.h"
#include "Game/Scripts/Table/CardController/Rules/FixedList.h"

namespace Brindlewood {

/// One attempt of the joker sorter: a fixed sequence of greedy passes that collect, extend, merge and split melds.
class JokerTrial {
public:
    static constexpr int MostJokers = 2;

    struct Options {
        /// Suits are walked from the last one's king down.
        bool reverseSort;
        /// A joker joins two neighbouring ranks after them, not before.
        bool appendJokerRight;
        /// Sets are collected before runs.
        bool rankFirst;
        /// Ranks are walked from the king down.
        bool rankReverseSort;
        /// Picks one of four orders of the suits.
        int rankOrder;
        /// Jokers build melds of their own before any meld is extended.
        bool collectJoker;
    };

    /// A natural, a joker, or the gap in a broken run.
    struct Card {
        static constexpr std::int8_t JokerSuit = SuitCount;
        static constexpr std::int8_t GapSuit = SuitCount + 1;

        static Card Natural(int no) {
            return {static_cast<std::int8_t>(SuitOf(no)), static_cast<std::int8_t>(RankOf(no))};
        }
        static Card Joker(int index) { return {JokerSuit, static_cast<std::int8_t>(index)}; }
        static Card Gap() { return {GapSuit, 0}; }

        bool IsNatural() const { return suit < SuitCount; }
        bool IsJoker() const { return suit == JokerSuit; }
        int No() const { return IsJoker() ? JokerNo : suit * RankCount + rank; }
        /// Which of the hand's jokers it is, from the left.
        int JokerIndex() const { return rank; }

        std::int8_t suit;
        std::int8_t rank;
    };
    using Cards = FixedList<Card, JokerNo + MostJokers>;

    /// A set, a run in ascending order, or the beginning of either. It always holds a natural.
    struct Meld : FixedList<Card, RankCount> {
        using FixedList::FixedList;

        const Card& FirstNatural() const { return *std::ranges::find_if(*this, &Card::IsNatural); }
        int Rank() const { return FirstNatural().rank; }
        int Suit() const { return FirstNatural().suit; }
        bool HasSuit(int suit) const { return std::ranges::find(*this, suit, &Card::suit) != end(); }
        /// The ranks that a run's two ends stand for.
        int Start() const { return Rank() - static_cast<int>(&FirstNatural() - begin()); }
        int End() const { return Start() + Size() - 1; }
    };
    using Melds = FixedList<Meld, JokerNo / 2>;

    /// Runs the trial on naturals that all differ.
    JokerTrial(const Cards& naturals, int jokers, Options options);

    /// Lower is better: most melds, then no joker left over, then most deadwood melded.
    int Score() const;
    /// The runs, the sets, and then the rest by rank.
    Cards Result() const;
    const Melds& Runs() const { return _suit; }
    const Melds& Sets() const { return _rank; }

private:
    enum class Walk { BySuit, ByRank };
    /// Says what the cards at the head of a walk make, if anything. The meld's naturals are the cards that it uses.
    using Matcher = std::optional<Meld> (JokerTrial::*)(std::span<const Card> head) const;

    void CollectPlainMelds();
    void ExtendPlainMelds();
    void Repeat(bool (JokerTrial::*pass)());

    Cards Sorted(const Cards& cards, Walk walk) const;
    /// Moves every match, or only the first, from the loose cards to `target`.
    void Collect(Walk walk, Matcher match, Melds& target, bool reversed, bool once = false);
    void CollectWithJoker();
    int DryRun(Walk walk, Matcher match) const;
    Card TakeJoker() { return _jokers.Take(0); }

    std::optional<Meld> MatchRun(std::span<const Card> head) const;
    std::optional<Meld> MatchSet(std::span<const Card> head) const;
    std::optional<Meld> MatchBrokenRun(std::span<const Card> head) const;
    std::optional<Meld> MatchSuitPair(std::span<const Card> head) const;
    std::optional<Meld> MatchRankPair(std::span<const Card> head) const;
    std::optional<Meld> MatchJokerRunOfFour(std::span<const Card> head) const;
    std::optional<Meld> MatchJokerRunOfThree(std::span<const Card> head) const;
    std::optional<Meld> MatchJokerSet(std::span<const Card> head) const;

    // Each of these says whether it changed anything.
    bool Extend(Melds& targets, auto tryAdd);
    bool ExtendSuits();
    bool ExtendPossibleSuits();
    bool ExtendRanks();
    bool ExtendSuitsWithJoker();
    bool MergeSuits();
    bool TryRankWithJoker();
    bool TryInsertSuit();
    bool TryBuildRankFromSuits();
    bool MakeDoubleJokerPer();
    bool UseIdleJoker();

    Options _options;
    /// Runs and sets, and the fragments that might have become one.
    Melds _suit;
    Melds _rank;
    Melds _possibleSuit;
    Melds _possibleRank;
    FixedList<Card, MostJokers> _jokers;
    /// The loose naturals. Those in `_resting` are out of play until the next collecting pass.
    Cards _discard;
    Cards _resting;
};

} // namespace Brindlewood
