#include "Game/Scripts/Lobby/Offer/LobbyOfferBundles.h"

#include <algorithm>
#include <set>

#include "Corvane/Http.h"
#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/Model/Offers.h"

namespace {

/// The server names a bundle under "/offer/" and serves this client's format of it under "/offer2/".
std::string BundleAddress(std::string url) {
    constexpr std::string_view Named = "/offer/";
    constexpr std::string_view Served = "/offer2/";
    for (size_t at = url.find(Named); at != std::string::npos; at = url.find(Named, at + Served.size())) {
        url.replace(at, Named.size(), Served);
    }
    return url;
}

} // namespace

Task<> LobbyOfferBundles::Get() {
    Dictionary.clear();
    const auto& config = RemoteManager::RemoteConfig;
    const std::vector groups{config.StandardOffers(), config.SpecialOffers()};

    // Gathered aside, so that two sign-ins in quick succession do not fill one list.
    std::vector<Entry> fetched;
    std::set<int> seen;
    for (const auto& group : groups) {
        for (const auto& [id, version] : group) {
            const auto offer = Offers::Get(id);
            if (!seen.insert(id).second || !offer || offer->Url.empty()) {
                continue;
            }
            if (auto artwork = co_await Http::GetAssetBundle(BundleAddress(offer->Url), version)) {
                fetched.push_back({id, std::move(artwork)});
            }
        }
    }
    Dictionary = std::move(fetched);
}

std::shared_ptr<const OfferArtwork> LobbyOfferBundles::Find(int offerId) {
    const auto entry = std::ranges::find(Dictionary, offerId, &Entry::offerId);
    return entry == Dictionary.end() ? nullptr : entry->artwork;
}
