#pragma once

#include "Game/Scripts/Table/CardController/Rules/JokerTrial.h"

namespace Brindlewood {

/// Arranges a hand with one or two jokers: its melds first, each joker where it stands for a card, then the rest by
/// rank. It runs a greedy builder in 128 configurations and keeps the first best outcome.
class SorterJoker {
public:
    template <class Handle>
    static std::vector<Handle> Sort(const std::vector<Handle>& cards) {
        return Arranged(cards, Play);
    }

    static Order Play(std::span<const int> numbers);

    static constexpr int TrialCount = 128;
    static JokerTrial::Options OptionsOfTrial(int trial);
};

} // namespace Brindlewood
