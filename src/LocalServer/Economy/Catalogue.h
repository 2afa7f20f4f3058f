#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

/// What there is to play for and to buy.
namespace server::Catalogue {

constexpr std::int64_t StartingChips = 5'000;
constexpr std::int64_t ReferralReward = 2'500;

/// A lobby; its id is its position in `Stakes`.
struct Stake {
    std::string_view name;
    std::int64_t minBet;
    std::int64_t maxBet;
};

inline constexpr Stake Stakes[] = {
    {"Garden Room", 200, 1'000},          {"Harbour Room", 1'000, 10'000},        {"Velvet Lounge", 10'000, 100'000},
    {"Skyline Club", 100'000, 1'000'000}, {"Royal Vault", 1'000'000, 10'000'000},
};
constexpr int LobbyCount = std::size(Stakes);

/// The scores that a match may be played to. Play now takes the first.
inline constexpr int TargetScores[] = {50, 100, 150};

struct Product {
    /// The store's id. It ends in the price in cents.
    std::string_view storeId;
    int cents;
    std::int64_t chips;
    /// The crossed-out amount.
    std::int64_t usualChips;
    /// The offer that sells it; 0 for the chip store.
    int offer = 0;
    std::string_view description = {};

    /// The price band: one for every ten dollars begun.
    int Group() const { return 1 + cents / 1000; }
};

inline constexpr Product Products[] = {
    {"chips_99", 99, 10'000, 8'000},
    {"chips_199", 199, 25'000, 16'000},
    {"chips_499", 499, 80'000, 40'000},
    {"chips_999", 999, 200'000, 80'000},
    {"chips_1999", 1999, 600'000, 160'000},
    {"chips_4999", 4999, 2'500'000, 400'000},
    {"offer_starter_199", 199, 75'000, 25'000, 48, "Three times the chips"},
    {"offer_weekend_499", 499, 160'000, 80'000, 27, "Double chips"},
    {"offer_weekend_999", 999, 500'000, 200'000, 27, "150% extra"},
    {"offer_royal_999", 999, 400'000, 200'000, 28, "The Duke's purse"},
    {"offer_royal_1999", 1999, 1'500'000, 600'000, 28, "The Queen's coffer"},
    {"offer_royal_4999", 4999, 7'500'000, 2'500'000, 28, "The Crown jewels"},
};

inline const Product* FindProduct(std::string_view storeId) {
    const auto* found = std::ranges::find(Products, storeId, &Product::storeId);
    return found == std::end(Products) ? nullptr : found;
}

struct Offer {
    int id;
    /// Its folder below `assets/offers/`.
    std::string_view artwork;
};

inline constexpr Offer Offers[] = {{48, "starter"}, {27, "weekend"}, {28, "royal"}};

constexpr int FirstGiftId = 100;
/// Rose, coffee, cake, trophy, tomato, teddy bear, champagne, crown.
inline constexpr std::int64_t GiftPrices[] = {50, 50, 100, 250, 100, 250, 500, 1'000};

constexpr int AvatarCount = 54;
constexpr int FreeAvatarCount = 24;

struct AvatarTerms {
    std::int64_t price = 0;
    int level = 1;
};

/// The avatars beyond the free ones come in tiers of six.
constexpr AvatarTerms TermsOfAvatar(int avatar) {
    constexpr AvatarTerms Tiers[] = {{1'000, 1}, {2'500, 2}, {10'000, 4}, {50'000, 7}, {250'000, 10}};
    return avatar < FreeAvatarCount ? AvatarTerms{} : Tiers[(avatar - FreeAvatarCount) / 6];
}

/// The experience at which a level begins: 0, 100, 300, 600, ...
constexpr std::int64_t StartOfLevel(int level) {
    return std::int64_t{50} * level * (level - 1);
}

constexpr int LevelAt(std::int64_t xp) {
    int level = 1;
    while (StartOfLevel(level + 1) <= xp) {
        ++level;
    }
    return level;
}

constexpr std::int64_t LevelReward(int level) {
    return std::int64_t{500} * level;
}

/// What a watched video adds to a level reward or the time bonus.
constexpr int VideoPercent = 100;

} // namespace server::Catalogue
