/*
 * Finds timed offers by id and hands store prices on to their products.
 */
#include "Corvane/Model/Offers.h"

#include <algorithm>

namespace KW {

std::shared_ptr<Offers::Offer> Offers::Get(int id) {
    const auto offer = std::ranges::find(List, id, &Offer::Id);
    return offer == List.end() ? nullptr : *offer;
}

void Offers::Update(std::span<const StorePrice> prices) {
    for (const auto& offer : List) {
        // Each offer is priced separately, so a product that two offers share gets its price in
        // both.
        Products::ApplyPrices(prices, offer->Products);
    }
}

} // namespace KW
