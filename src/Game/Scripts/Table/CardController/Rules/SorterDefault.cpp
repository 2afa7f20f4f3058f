#include "Game/Scripts/Table/CardController/Rules/SorterDefault.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Brindlewood {
namespace {

/// Bit n stands for card number n.
using CardSet = std::uint64_t;

/// No node is expanded once the queue is this long.
constexpr std::size_t NodeBudget = 48000;

constexpr CardSet Only(int no) {
    return CardSet{1} << no;
}

constexpr CardSet WholeSuit = Only(RankCount) - 1;
constexpr CardSet Aces = Only(0) | Only(RankCount) | Only(2 * RankCount) | Only(3 * RankCount);

constexpr CardSet AcesWithout(int suit) {
    return Aces & ~Only(suit * RankCount);
}

/// The sets of one rank in the order in which they are tried, which breaks ties.
constexpr std::array AceSets{Aces, AcesWithout(3), AcesWithout(1), AcesWithout(0), AcesWithout(2)};

int TakeLowest(CardSet& cards) {
    const int no = std::countr_zero(cards);
    cards &= cards - 1;
    return no;
}

/// A breadth-first search in which each step takes one meld out of the hand.
class MeldSearch {
public:
    struct Node {
        CardSet cards;
        int parent;
        /// The rank values of the melds taken out so far.
        int melded;
    };

    /// The earliest of the nodes that leave least.
    const Node& Run(CardSet hand) {
        _queue.assign(1, {hand, NoParent, 0});
        for (int node = 0; node < std::ssize(_queue) && _queue.size() < NodeBudget; ++node) {
            AddSets(node);
            AddRuns(node);
        }
        return *std::ranges::max_element(_queue, {}, &Node::melded);
    }

    const Node* ParentOf(const Node& node) const { return node.parent == NoParent ? nullptr : &_queue[node.parent]; }

private:
    static constexpr int NoParent = -1;

    void AddHand(int parent, CardSet meld, int value) {
        _queue.push_back({_queue[parent].cards & ~meld, parent, _queue[parent].melded + value});
    }

    void AddSets(int node) {
        const CardSet cards = _queue[node].cards;
        const auto suit = [cards](int index) { return cards >> index * RankCount & WholeSuit; };
        CardSet ranksHeldThrice = (suit(0) & suit(1) & (suit(2) | suit(3))) | (suit(2) & suit(3) & (suit(0) | suit(1)));
        while (ranksHeldThrice) {
            const int rank = TakeLowest(ranksHeldThrice);
            for (const CardSet aces : AceSets) {
                if ((cards >> rank & aces) == aces) {
                    AddHand(node, aces << rank, (aces == Aces ? SuitCount : ShortestMeld) * (rank + 1));
                }
            }
        }
    }

    void AddRuns(int node) {
        const CardSet cards = _queue[node].cards;
        constexpr CardSet AceToJack = Aces * (WholeSuit >> 2);
        CardSet runStarts = cards & cards >> 1 & cards >> 2 & AceToJack;
        while (runStarts) {
            const int first = std::countr_zero(runStarts);
            const int stretch = std::countr_one(runStarts >> first) + ShortestMeld - 1;
            runStarts &= ~(Only(first + stretch) - 1);
            for (int length = ShortestMeld; length <= stretch; ++length) {
                for (int lowest = first; lowest + length <= first + stretch; ++lowest) {
                    AddHand(node, (Only(length) - 1) << lowest, length * RankOf(lowest) + length * (length + 1) / 2);
                }
            }
        }
    }

    /// Keeps its storage from one sort to the next.
    std::vector<Node> _queue;
};

} // namespace

Order SorterDefault::Play(std::span<const int> numbers) {
    CardSet hand = 0;
    std::array<int, JokerNo> positionOf;
    // Absent cards, jokers and repeated numbers cannot be melded here; they go to the end.
    Order strays;
    for (int position = 0; position < std::ssize(numbers); ++position) {
        const int no = numbers[position];
        if (IsNatural(no) && !(hand & Only(no))) {
            hand |= Only(no);
            positionOf[no] = position;
        } else {
            strays.push_back(position);
        }
    }

    Order order;
    order.reserve(numbers.size());
    const auto append = [&](CardSet cards) {
        while (cards) {
            order.push_back(positionOf[TakeLowest(cards)]);
        }
    };

    static MeldSearch search;
    const MeldSearch::Node& winner = search.Run(hand);
    for (const auto* node = &winner; const auto* parent = search.ParentOf(*node); node = parent) {
        append(parent->cards & ~node->cards);
    }
    for (int rank = 0; rank < RankCount; ++rank) {
        append(winner.cards & Aces << rank);
    }
    order.insert(order.end(), strays.begin(), strays.end());
    return order;
}

} // namespace Brindlewood
