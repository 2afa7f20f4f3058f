#pragma once

#include "Game/Scripts/Table/CardController/Rules/CardNumbers.h"

namespace Brindlewood {

/// Arranges a hand without jokers: its melds first, then the rest by rank. It tries every sequence of melds and keeps
/// the one that leaves least, counting court cards as 11 to 13; so now and then it leaves a point more deadwood than
/// it must. Main thread only.
class SorterDefault {
public:
    template <class Handle>
    static std::vector<Handle> Sort(const std::vector<Handle>& orgCards) {
        return Arranged(orgCards, Play);
    }

    static Order Play(std::span<const int> numbers);
};

} // namespace Brindlewood
