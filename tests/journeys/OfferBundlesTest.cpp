/*
 * Has the server build the artwork bundle of each catalogue offer, parses it with the client's own
 * reader and checks one slot for each product of that offer.
 */
#include <gmock/gmock.h>

#include "Corvane/OfferArtwork.h"
#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Web/Artwork.h"

namespace {

TEST(OfferBundles, TheClientAcceptsEveryBundleThatTheServerMakes) {
    using namespace server;
    for (const Catalogue::Offer& offer : Catalogue::Offers) {
        const auto artwork = KW::OfferArtwork::FromBundle(Artwork::OfferBundle(offer.artwork).value());
        EXPECT_EQ(artwork.slotCount, std::ranges::count(Catalogue::Products, offer.id, &Catalogue::Product::offer))
            << offer.artwork;
    }
}

} // namespace
