/*
 * Checks the Judge against a slow search that tries every subset of a hand, and against the
 * client's own evaluator. The search shares no meld-finding code with the Judge, so a mistake in
 * one shows up as a difference. Hands come from seeded decks of a few neighbouring ranks, because
 * melds that compete for a card are rare in a full deck. Fixed hands then pin down the scores of
 * each ending and the order of lay-offs.
 */
#include "LocalServer/Game/Judge.h"

#include <bit>

#include <gmock/gmock.h>

#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"
#include "Game/Scripts/Table/CardController/Rules/SorterDefault.h"
#include "Game/Scripts/Table/CardController/Rules/SorterJoker.h"
#include "LocalServer/Game/Random.h"
#include "support/CardNames.h"

namespace server {
namespace {

using testing::UnorderedElementsAreArray;

/// The rules read literally: does some set or run, with jokers in its gaps, hold exactly these cards?
bool IsMeldByTrial(const Cards& cards) {
    const int size = static_cast<int>(cards.size());
    const auto allFit = [&](const auto& fits) {
        return std::ranges::all_of(cards, [&](Card card) { return card == Joker || fits(card); });
    };
    for (Card low = 0; size >= 3 && low < Joker; ++low) {
        if (size <= 4 && allFit([&](Card card) { return card % 13 == low % 13; })) {
            return true;
        }
        // Keeps a run inside its suit with the ace low: from a queen, 11 + 3 is more than 13, so
        // queen, king, ace is no run. The cards must be distinct apart from jokers, as repeats are
        // not looked for.
        if (low % 13 + size <= 13 && allFit([&](Card card) { return card >= low && card < low + size; })) {
            return true;
        }
    }
    return false;
}

/// The least deadwood of every part of the hand, by trying every subset as a meld and as a lay-off on each meld.
std::vector<int> LeastDeadwoodByTrial(const Cards& hand, const std::vector<Cards>& openMelds = {}) {
    const unsigned count = 1U << hand.size();
    std::vector<int> least(count);
    std::vector<Cards> subsets(count);
    for (unsigned mask = 1; mask < count; ++mask) {
        // Bit i of a mask stands for hand[i]. Mask 6 is card 1 added to mask 4, which is already
        // filled in because it is smaller. At this point least holds the plain sum of the card
        // values.
        const Card lowest = hand[std::countr_zero(mask)];
        subsets[mask] = With(subsets[mask & (mask - 1)], lowest);
        least[mask] = least[mask & (mask - 1)] + ValueOf(lowest);
    }
    const auto allow = [&](const auto& accepts) {
        // Reading from a copy lets one call take at most one group out of a hand, so an open meld
        // is not extended twice by groups that do not fit together.
        const std::vector<int> before = least;
        for (unsigned group = 1; group < count; ++group) {
            if (accepts(subsets[group])) {
                // Steps through the masks that contain the group, in rising order: from 5 to 7, 13
                // and 15 in a hand of four cards.
                for (unsigned mask = group; mask < count; mask = (mask + 1) | group) {
                    least[mask] = std::min(least[mask], before[mask ^ group]);
                }
            }
        }
    };
    std::map<Cards, bool> known;
    // One pass for each meld: eleven cards hold at most three, as four would need twelve. The
    // first pass fills known for every subset and the others look it up.
    for (int meld = 0; meld < 3; ++meld) {
        allow([&](const Cards& cards) { return meld == 0 ? known[cards] = IsMeldByTrial(cards) : known[cards]; });
    }
    for (const Cards& meld : openMelds) {
        allow([&](Cards cards) {
            // Jokers are not laid off, though the open meld itself may contain some.
            const bool natural = !Holds(cards, Joker);
            cards.insert(cards.end(), meld.begin(), meld.end());
            return natural && IsMeldByTrial(cards);
        });
    }
    return least;
}

Cards AllCards(const Arrangement& arrangement) {
    Cards cards = arrangement.deadwood;
    for (const Cards& meld : arrangement.melds) {
        EXPECT_TRUE(IsMeldByTrial(meld));
        cards.insert(cards.end(), meld.begin(), meld.end());
    }
    return cards;
}

/// A shuffled deck of only a few neighbouring ranks, in which melds cross and lay-offs are common.
Cards NarrowDeck(Random& random, int ranks, int jokers) {
    const int lowRank = random.Between(0, RankCount - ranks);
    Cards deck(jokers, Joker);
    for (Card card = 0; card < Joker; ++card) {
        if (RankOf(card) >= lowRank && RankOf(card) < lowRank + ranks) {
            deck.push_back(card);
        }
    }
    random.Shuffle(deck);
    return deck;
}

TEST(Judge, AgreesWithBruteForceOnSeededHands) {
    Random random(1);
    std::size_t layOffs = 0;
    for (int trial = 0; trial < 120; ++trial) {
        const Cards deck = NarrowDeck(random, 7, trial % 3);
        const Cards hand(deck.begin(), deck.begin() + 11);
        const Cards defender(deck.begin() + 11, deck.begin() + 21);
        SCOPED_TRACE(testing::PrintToString(hand) + testing::PrintToString(defender));

        const std::vector<int> least = LeastDeadwoodByTrial(hand);
        int leastAfterDiscard = 1000;
        for (int i = 0; i < 11; ++i) {
            // Clears one bit of the full mask, which leaves the hand without card i.
            leastAfterDiscard = std::min(leastAfterDiscard, least[(least.size() - 1) ^ (1U << i)]);
        }
        const Judge::Finish finish = Judge::BestFinish(hand);
        ASSERT_EQ(Judge::Arrange(hand).points, least.back());
        ASSERT_EQ(finish.rest.points, leastAfterDiscard);

        const HandResult result = Judge::ScoreFinish(0, finish, defender);
        // Nothing may be laid off on a gin, so the search gets no open melds then.
        const auto openMelds = finish.rest.points == 0 ? std::vector<Cards>() : finish.rest.melds;
        ASSERT_EQ(result.hands[1].points, LeastDeadwoodByTrial(defender, openMelds).back());
        ASSERT_THAT(With(AllCards(result.hands[0]), finish.discard), UnorderedElementsAreArray(hand));
        ASSERT_THAT(AllCards(result.hands[1]), UnorderedElementsAreArray(defender));
        layOffs += result.layOffs.size();
    }
    // Makes sure that the seeded hands really exercise lay-offs.
    EXPECT_GT(layOffs, 50U);
}

TEST(Judge, AcceptsEveryKnockThatTheClientOffers) {
    using namespace Brindlewood;
    Random random(2);
    int offers = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        Cards hand = NarrowDeck(random, 4 + trial % 5, trial % 3);
        hand.resize(HandSize + 1);
        const Cards sorted = Holds(hand, Joker) ? SorterJoker::Sort(hand) : SorterDefault::Sort(hand);
        // The evaluator is given the cards both as dealt and as sorted, since what it finds may
        // depend on their order.
        for (const Cards& order : {hand, sorted}) {
            const auto seen = HandEvaluator::SplitIntoMelds(order);
            // The client counts on discarding its most costly loose card. The Judge must reach
            // this value or less, or it would refuse a knock that the client offers.
            const int knockValue = seen.deadWoodScore - seen.biggestDeadWoodScore;
            ASSERT_LE(Judge::BestFinish(order).rest.points, knockValue) << testing::PrintToString(order);
            offers += knockValue <= 10;
        }
    }
    EXPECT_GT(offers, 500);
}

TEST(Judge, ScoresEachEnding) {
    const struct {
        const char* hand;
        const char* defender;
        Ending ending;
        int winner;
        // Written as the difference in deadwood, plus 25 for a gin or an undercut. In the second
        // case 4s and 5s go on the spade run, which leaves two queens against a 5: 20 - 5. In the
        // third both sides hold 5, and a tie goes to the defender.
        int points;
    } cases[] = {
        // No lay-off on a gin, though the 4 of clubs would fit.
        {"As 2s 3s 7h 7c 7d 9c Tc Jc Qc Kd", "4s Ks Kh Kc 2h 3h 4h 2d 3d 4d", Ending::Gin, 0, 4 + 25},
        {"As 2s 3s 7h 7c 7d 9c Tc Jc 5d Kd", "4s 5s Qs Qh 2h 3h 4h 2d 3d 4d", Ending::Knock, 0, 20 - 5},
        {"As 2s 3s 7h 7c 7d 9c Tc Jc 5d Kd", "5c Qs Qh Qd 2h 3h 4h 2d 3d 4d", Ending::Undercut, 1, 0 + 25},
        {"As 2s 3s 7h 7c 7d 9c Tc Jc 5d Kd", "7s Qs Qh Qd 2h 3h 4h 2d 3d 4d", Ending::Undercut, 1, 5 + 25},
        // A joker to spare is the discard, and doubles the defender's deadwood.
        {"As 2s 3s 7h 7c 7d 9c Tc Jc Qc X", "6s Ks Kh Kc 2h 3h 4h 2d 3d 4d", Ending::Gin, 0, 12 + 25},
    };
    for (const auto& c : cases) {
        const HandResult result = Judge::ScoreFinish(0, Judge::BestFinish(CardsNamed(c.hand)), CardsNamed(c.defender));
        EXPECT_EQ(std::tie(result.ending, result.winner, result.points), std::tie(c.ending, c.winner, c.points))
            << c.hand << " against " << c.defender;
    }
}

TEST(Judge, LayOffsInsertedInOrderRebuildTheRun) {
    const Judge::Finish finish = Judge::BestFinish(CardsNamed("5s 6s 7s Qh Qc Qd 2c 2h 2d Ad Kd"));
    const HandResult result = Judge::ScoreFinish(0, finish, CardsNamed("8s 4s 3s Kh Jc 9d 7h 5c 3h Ac"));

    std::vector<Cards> melds = result.hands[0].melds;
    // A position counts in the meld as the earlier lay-offs left it, so they must be inserted in
    // order. The 3 of spades fits only once the 4 is there.
    for (const LayOff& layOff : result.layOffs) {
        melds[layOff.meld].insert(melds[layOff.meld].begin() + layOff.position, layOff.card);
    }
    EXPECT_THAT(melds, testing::Contains(CardsNamed("3s 4s 5s 6s 7s 8s")));
    // Cards laid off stay listed in the defender's deadwood, though they no longer count in its
    // points.
    EXPECT_EQ(result.hands[1].deadwood.size(), 10U);
}

} // namespace
} // namespace server
