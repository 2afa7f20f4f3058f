/*
 * Builds a picture and a page dot for each downloaded offer at the start, then sets up the
 * scroller. The two lists grow together, so that one index names both an offer's picture and its
 * dot. SetPageSelection relies on that when it marks the nearest page.
 */
#include "Game/Scripts/Lobby/Offer/LobbyOfferCarousel.h"

#include "Corvane/OfferArtwork.h"
#include "Game/Scenes/ShineEffectTestScene/OfferScroll.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferBundles.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferCarouselItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

void LobbyOfferCarousel::OnStart() {
    for (const auto& [offerId, artwork] : LobbyOfferBundles::Dictionary) {
        LobbyOfferCarouselItem& item = Instantiate(offerItem, *offerContentTransform);
        item.Refresh(offerId, artwork->carouselSprite, lobbyOfferManager);
        _offerItems.emplace_back(item);
        Image& dot = Instantiate(offerPageItem, *offerPageContentTransform);
        // A dot looks like a way to its offer, and is one.
        const int page = static_cast<int>(_offerPageItems.size());
        dot.GetNode().Add<Button>().onClick.Add(*this, [this, page] { scrollSnapRect->GoToPanel(page); });
        _offerPageItems.emplace_back(dot);
    }
    // Without offers this node goes into the scrolled content and is shown; otherwise it is kept
    // out of the content and hidden.
    getCoins->SetParent(_offerItems.empty() ? *offerContentTransform : GetNode());
    getCoins->SetActive(_offerItems.empty());

    scrollSnapRect->Setup();
    scrollSnapRect->SetEnabled(true);
    scrollRect->SetEnabled(_offerItems.size() > 1);
    SetPageSelection();
}

void LobbyOfferCarousel::SetPageSelection() {
    const int nearest = scrollSnapRect->GetNearestPanel();
    // The stored index starts at -1, so that the first call marks page 0 too; further calls for an
    // unchanged page stop here.
    if (std::exchange(_previousPageSelectionIndex, nearest) == nearest) {
        return;
    }
    for (size_t i = 0; i < _offerItems.size(); ++i) {
        const bool selected = std::cmp_equal(i, nearest);
        _offerPageItems[i]->SetTint(selected ? selectedPageColor : unselectedPageColor);
        _offerItems[i]->GetNode().Get<CanvasGroup>()->interactable = selected;
    }
}
