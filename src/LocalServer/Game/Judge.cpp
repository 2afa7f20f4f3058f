/*
 * Finds the best split of a hand into melds and deadwood, and scores finished hands. Cards are
 * handled as bits of a mask: FindMelds lists every candidate meld, Choose picks the
 * non-overlapping ones worth the most, and LayOut turns that choice back into cards. For a
 * defender, lay-offs on the finisher's melds join the same search, so melding and laying off
 * compete for the same cards.
 */
#include "LocalServer/Game/Judge.h"

#include <bit>
#include <cstdlib>
#include <span>

#include "LocalServer/Game/Rules.h"

namespace server::Judge {
namespace {

constexpr int MinMeldSize = 3;

/// Bit i stands for card i of the hand. From `FirstMeldBit` on, a bit stands for one of the finisher's melds.
using Mask = unsigned;
// A hand holds at most eleven cards, after a draw, so the low 16 bits have room for it.
constexpr int FirstMeldBit = 16;
constexpr Mask CardBits = (1U << FirstMeldBit) - 1;

/// Cards that can leave the deadwood together: a meld, or everything laid off on one meld.
struct Group {
    Mask mask = 0;
    int value = 0;
};

Cards Select(const Cards& hand, Mask mask) {
    Cards cards;
    cards.reserve(hand.size());
    // Drops the meld bits, which are no positions in the hand, then clears the lowest set bit each
    // time round. Cards thus come out in hand order.
    for (mask &= CardBits; mask != 0; mask &= mask - 1) {
        cards.push_back(hand[std::countr_zero(mask)]);
    }
    return cards;
}

int Total(const Cards& cards) {
    int total = 0;
    for (const Card card : cards) {
        total += ValueOf(card);
    }
    return total;
}

bool IsSet(const Cards& cards) {
    // The joker has the highest number, so the minimum is a natural card unless there are only
    // jokers. The list must not be empty.
    const Card first = std::ranges::min(cards);
    return cards.size() <= SuitCount &&
           std::ranges::all_of(cards, [&](Card card) { return card == Joker || RankOf(card) == RankOf(first); });
}

bool IsRun(const Cards& cards) {
    const Card first = std::ranges::min(cards);
    // Natural cards are distinct, so a span shorter than the card count leaves just enough jokers
    // for the gaps. 3, 4, 6 and a joker pass, as 6 - 3 < 4; 4, 5, 7 without one fail, as 7 - 4 is
    // not below 3.
    return cards.size() <= RankCount && std::ranges::all_of(cards, [&](Card card) {
               return card == Joker || (SuitOf(card) == SuitOf(first) && card - first < std::ssize(cards));
           });
}

/// The meld in the order that it is laid on the table.
Cards Spread(Cards meld) {
    std::ranges::sort(meld);
    if (IsSet(meld)) {
        return meld;
    }
    const int size = static_cast<int>(meld.size());
    // Jokers left over go above the natural cards unless the king is in the way. Queen, king and
    // joker start at rank min(11, 13 - 3) = 10, so the joker becomes the jack.
    const int firstRank = std::min(RankOf(meld.front()), RankCount - size);
    Cards run(size, Joker);
    for (const Card card : meld) {
        if (card != Joker) {
            run[RankOf(card) - firstRank] = card;
        }
    }
    return run;
}

/// Visits every selection of cards that share a suit or a rank, with any of the jokers when `withJokers`.
void ForEachKindred(const Cards& hand, bool withJokers, int minSize, const auto& visit) {
    std::array<Mask, SuitCount + RankCount> families{};
    Mask jokers = 0;
    for (int i = 0; i < std::ssize(hand); ++i) {
        if (hand[i] != Joker) {
            families[SuitOf(hand[i])] |= 1U << i;
            families[SuitCount + RankOf(hand[i])] |= 1U << i;
        } else if (withJokers) {
            jokers |= 1U << i;
        }
    }
    for (const Mask family : families) {
        const Mask all = family | jokers;
        // Steps through all non-empty subsets of `all`, from the largest mask down. A lone natural
        // card with jokers is visited under both its suit and its rank; the duplicates overlap, so
        // Choose never takes both.
        for (Mask mask = all; mask != 0; mask = (mask - 1) & all) {
            if (std::popcount(mask) >= minSize) {
                visit(mask);
            }
        }
    }
}

Cards Joined(Cards cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
    return cards;
}

std::vector<Group> FindMelds(const Cards& hand) {
    std::vector<Group> groups;
    ForEachKindred(hand, true, MinMeldSize, [&](Mask mask) {
        if (const Cards cards = Select(hand, mask); IsMeld(cards)) {
            groups.push_back({mask, Total(cards)});
        }
    });
    // Long melds first, so that a run of six is not shown as two of three.
    std::ranges::sort(groups, {}, [](const Group& group) { return std::pair(-std::popcount(group.mask), group.mask); });
    return groups;
}

void AddLayOffs(std::vector<Group>& groups, const Cards& hand, const std::vector<Cards>& melds) {
    for (int i = 0; i < std::ssize(melds); ++i) {
        ForEachKindred(hand, false, 1, [&](Mask mask) {
            if (const Cards cards = Select(hand, mask); IsMeld(Joined(melds[i], cards))) {
                // The meld bit lets Choose take one group per meld. Without it, two sevens that
                // each fit on seven, seven, joker could both be laid off as separate groups,
                // making a set of five. Cards that do fit together form a group of their own.
                groups.push_back({mask | 1U << (FirstMeldBit + i), Total(cards)});
            }
        });
    }
}

struct Choice {
    std::vector<Mask> masks;
    int value = 0;
};

/// The groups, clear of each other and of `used`, that are worth the most.
Choice Choose(std::span<const Group> groups, Mask used) {
    Choice best;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if ((groups[i].mask & used) != 0) {
            continue;
        }
        Choice choice = Choose(groups.subspan(i + 1), used | groups[i].mask);
        choice.value += groups[i].value;
        if (choice.value > best.value) {
            choice.masks.push_back(groups[i].mask);
            best = std::move(choice);
        }
    }
    return best;
}

bool IsLayOff(Mask mask) {
    return mask > CardBits;
}

/// Lays out the hand, less the cards of `gone`, as chosen.
Arrangement LayOut(const Cards& hand, const Choice& choice, Mask gone = 0) {
    Arrangement arrangement;
    Mask left = ((1U << hand.size()) - 1) & ~gone;
    // Laid-off cards are subtracted here through the choice's value, yet stay in `left` below and
    // so in the listed deadwood.
    arrangement.points = Total(Select(hand, left)) - choice.value;
    for (const Mask mask : choice.masks) {
        if (!IsLayOff(mask)) {
            // Choose adds masks from the innermost call outwards; inserting at the front restores
            // the order of the groups.
            arrangement.melds.insert(arrangement.melds.begin(), Spread(Select(hand, mask)));
            left &= ~mask;
        }
    }
    arrangement.deadwood = Select(hand, left);
    std::ranges::sort(arrangement.deadwood, {}, [](Card card) { return std::pair(RankOf(card), card); });
    return arrangement;
}

/// Notes where each card joins the meld. A joker may give way to one, so the meld itself is put in its final order.
void RecordLayOffs(HandResult& result, int meldIndex, const Cards& laidOff) {
    Cards& meld = result.hands[result.finisher].melds[meldIndex];
    // Laying a 6 on 5, joker, 7 gives 5, 6, 7, joker. The meld is rewritten as 5, 7, joker, and
    // the 6 is noted at position 1.
    const Cards whole = Spread(Joined(meld, laidOff));
    meld.clear();
    for (int position = 0; position < std::ssize(whole); ++position) {
        if (Holds(laidOff, whole[position])) {
            result.layOffs.push_back({whole[position], meldIndex, position});
        } else {
            meld.push_back(whole[position]);
        }
    }
}

} // namespace

bool IsMeld(const Cards& cards) {
    return cards.size() >= MinMeldSize && (IsSet(cards) || IsRun(cards));
}

Arrangement Arrange(const Cards& hand) {
    return LayOut(hand, Choose(FindMelds(hand), 0));
}

Finish BestFinish(const Cards& hand) {
    const std::vector<Group> melds = FindMelds(hand);
    Choice best;
    int bestIndex = 0;
    int mostShed = -1;
    for (int i = 0; i < std::ssize(hand); ++i) {
        // Marking the discard as used keeps it out of the melds, so one list of melds serves every
        // candidate.
        Choice choice = Choose(melds, 1U << i);
        // The hand's total is fixed, so shedding the most leaves the least deadwood. The hand must
        // not be empty.
        const int shed = choice.value + ValueOf(hand[i]);
        if (shed > mostShed || (shed == mostShed && hand[i] == Joker)) {
            best = std::move(choice);
            bestIndex = i;
            mostShed = shed;
        }
    }
    return {hand[bestIndex], LayOut(hand, best, 1U << bestIndex)};
}

HandResult ScoreFinish(int finisher, const Finish& finish, const Cards& defenderHand) {
    HandResult result{.finisher = finisher, .finishCard = finish.discard};
    result.hands[finisher] = finish.rest;
    const bool gin = finish.rest.points == 0;

    std::vector<Group> groups = FindMelds(defenderHand);
    if (!gin) {
        AddLayOffs(groups, defenderHand, finish.rest.melds);
    }
    const Choice defence = Choose(groups, 0);
    result.hands[Other(finisher)] = LayOut(defenderHand, defence);
    for (const Mask mask : defence.masks) {
        if (IsLayOff(mask)) {
            // Bit 17 means meld 1. As Choose takes one group per meld, each meld is rewritten at
            // most once and the noted positions hold.
            RecordLayOffs(result, std::countr_zero(mask >> FirstMeldBit), Select(defenderHand, mask));
        }
    }

    const int defenderPoints = result.hands[Other(finisher)].points * (finish.discard == Joker ? 2 : 1);
    const int lead = defenderPoints - finish.rest.points;
    // A tie is an undercut too. Knocking with 6 against 4 gives a lead of -2, so the defender wins
    // 2 + 25 = 27; had the discard been a joker, 4 would count as 8 and the knock would win 2.
    const bool undercut = !gin && lead <= 0;
    result.ending = gin ? Ending::Gin : undercut ? Ending::Undercut : Ending::Knock;
    result.winner = undercut ? Other(finisher) : finisher;
    result.points = std::abs(lead) + (gin ? GinBonus : 0) + (undercut ? UndercutBonus : 0);
    return result;
}

HandResult ScoreTimeUp(const std::array<Cards, 2>& hands, int favoured) {
    HandResult result{.ending = Ending::TimeUp, .hands = {Arrange(hands[0]), Arrange(hands[1])}};
    const int lead = result.hands[Other(favoured)].points - result.hands[favoured].points;
    result.winner = lead >= 0 ? favoured : Other(favoured);
    // Nobody finished, so the winner stands in as finisher.
    result.finisher = result.winner;
    result.points = std::abs(lead);
    return result;
}

} // namespace server::Judge
