#pragma once

#include <cstdint>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// What the stickers and gifts of the table cost.
struct Gifts {
    struct Gift {
        int Id = 0;
        std::int64_t Price = 0;

        JsonFields JsonNames() { return {{"id", Id}, {"chip", Price}}; }
    };

    std::vector<Gift> List;
};

} // namespace KW
