#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// What the purchase service says one of its products costs.
struct StorePrice {
    std::string id;
    std::string localizedPrice;
};

/// The chip store's catalogue.
struct Products {
    struct Product {
        /// Empty until the purchase service has priced the product.
        std::string LocalizedPrice;
        bool Success = false;
        std::string ErrorMessage;
        int ErrorCode = 0;
        int Id = 0;
        std::int64_t ChipAmount = 0;
        float Price = 0;
        std::string Attention;
        std::string AttentionEn;
        std::string AttentionDe;
        /// These two are shown crossed out.
        std::int64_t FakeChipAmount = 0;
        float FakePrice = 0;
        /// The product's id at the purchase service.
        std::string ExternalRefCode;
        std::string Path;
        std::string Icon;
        int ProductGroupId = 0;
        std::string Description;

        JsonFields JsonNames() {
            return {{"success", Success},
                    {"msg", ErrorMessage},
                    {"code", ErrorCode},
                    {"id", Id},
                    {"chipamount", ChipAmount},
                    JsonAlias("chip", ChipAmount),
                    {"price", Price},
                    {"attention", Attention},
                    {"attention_en", AttentionEn},
                    {"attention_de", AttentionDe},
                    {"fakechipamount", FakeChipAmount},
                    JsonAlias("fakechip", FakeChipAmount),
                    {"fakeprice", FakePrice},
                    {"externalref", ExternalRefCode},
                    JsonAlias("ios_product", ExternalRefCode),
                    JsonAlias("android_product", ExternalRefCode),
                    {"path", Path},
                    {"icon", Icon},
                    {"productgroupid", ProductGroupId},
                    {"desc", Description}};
        }
    };

    /// Every products answer replaces it.
    static inline std::vector<Product> List;

    static void Update(std::span<const StorePrice> prices) { ApplyPrices(prices, List); }
    /// Gives each price to the first of `products` with its id.
    static void ApplyPrices(std::span<const StorePrice> prices, std::vector<Product>& products);
};

} // namespace KW
