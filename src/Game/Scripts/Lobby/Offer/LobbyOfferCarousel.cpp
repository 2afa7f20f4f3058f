#include "Game/Scripts/Lobby/Offer/LobbyOfferCarousel.h"

#include "Corvane/OfferArtwork.h"
#include "Game/Scenes/ShineEffectTestScene/OfferScroll.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferBundles.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferCarouselItem.h"
#include "Platform/UI/CanvasGroup.h"

void LobbyOfferCarousel::OnStart() {
    for (const auto& [offerId, artwork] : LobbyOfferBundles::Dictionary) {
        LobbyOfferCarouselItem& item = Instantiate(offerItem, *offerContentTransform);
        item.Refresh(offerId, artwork->carouselSprite, lobbyOfferManager);
        _offerItems.emplace_back(item);
        _offerPageItems.emplace_back(Instantiate(offerPageItem, *offerPageContentTransform));
    }
    getCoins->SetParent(_offerItems.empty() ? *offerContentTransform : GetNode());
    getCoins->SetActive(_offerItems.empty());

    scrollSnapRect->Setup();
    scrollSnapRect->SetEnabled(true);
    scrollRect->SetEnabled(_offerItems.size() > 1);
    SetPageSelection();
}

void LobbyOfferCarousel::SetPageSelection() {
    const int nearest = scrollSnapRect->GetNearestPanel();
    if (std::exchange(_previousPageSelectionIndex, nearest) == nearest) {
        return;
    }
    for (size_t i = 0; i < _offerItems.size(); ++i) {
        const bool selected = std::cmp_equal(i, nearest);
        _offerPageItems[i]->SetTint(selected ? selectedPageColor : unselectedPageColor);
        _offerItems[i]->GetNode().Get<CanvasGroup>()->interactable = selected;
    }
}
