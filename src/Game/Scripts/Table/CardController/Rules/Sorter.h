#pragma once

#include "Game/Scripts/Table/CardController/Rules/SorterDefault.h"
#include "Game/Scripts/Table/CardController/Rules/SorterJoker.h"

namespace Brindlewood {

/// The hand as the sorter that suits it arranges it.
template <class Handle>
std::vector<Handle> Sorted(const std::vector<Handle>& cards) {
    const bool hasJoker = std::ranges::any_of(cards, [](const Handle& card) { return NumberOf(card) == JokerNo; });
    return hasJoker ? SorterJoker::Sort(cards) : SorterDefault::Sort(cards);
}

} // namespace Brindlewood
