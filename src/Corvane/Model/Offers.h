#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Corvane/Model/Products.h"

namespace KW {

/// The timed offers: each a few products with artwork of their own.
struct Offers {
    struct Offer {
        int Id = 0;
        /// Where its artwork bundle lies; empty when it has none.
        std::string Url;
        std::vector<KW::Products::Product> Products;

        JsonFields JsonNames() { return {{"offerid", Id}, {"designurl", Url}, {"offerDefinitions", Products}}; }
    };

    /// Every offers answer replaces it. No entry is null.
    static inline std::vector<std::shared_ptr<Offer>> List;

    /// The first offer with that id, or null.
    static std::shared_ptr<Offer> Get(int id);
    static void Update(std::span<const StorePrice> prices);
};

} // namespace KW
