#pragma once

#include <memory>
#include <vector>

#include "Game/Prelude.h"

namespace KW {
struct OfferArtwork;
}

/// The downloaded artwork of the offers that the remote configuration names. It is fetched once for each sign-in.
class LobbyOfferBundles {
public:
    struct Entry {
        int offerId = 0;
        std::shared_ptr<const OfferArtwork> artwork;
    };

    /// The standard offers, then the special ones.
    static inline std::vector<Entry> Dictionary;

    /// Fills `Dictionary`, leaving out whatever cannot be had.
    static Task<> Get();
    /// The artwork of that offer, or null.
    static std::shared_ptr<const OfferArtwork> Find(int offerId);
};
