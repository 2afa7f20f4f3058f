/*
 * Copies store prices onto products, matching by ExternalRefCode.
 */
#include "Corvane/Model/Products.h"

#include <algorithm>

namespace KW {

void Products::ApplyPrices(std::span<const StorePrice> prices, std::vector<Product>& products) {
    for (const StorePrice& price : prices) {
        // A price that no product matches is ignored, and a later price with the same id
        // overwrites the earlier.
        const auto product = std::ranges::find(products, price.id, &Product::ExternalRefCode);
        if (product != products.end()) {
            product->LocalizedPrice = price.localizedPrice;
        }
    }
}

} // namespace KW
