#pragma once

#include <vector>

#include "Game/Prelude.h"

namespace engine {
class Image;
class ScrollView;
} // namespace engine

class LobbyOfferCarouselItem;
class LobbyOfferManager;
class OfferScroll;

/// The lobby's pager with a picture and a page dot for each offer whose artwork has arrived. A tap on a dot turns to
/// its offer.
class LobbyOfferCarousel final : public Component {
public:
    /// The only page when there is no offer.
    Ref<Node> getCoins;
    Ref<LobbyOfferManager> lobbyOfferManager;
    /// Its node needs a `CanvasGroup`.
    Template<LobbyOfferCarouselItem> offerItem;
    Ref<Node> offerContentTransform;
    Ref<OfferScroll> scrollSnapRect;
    Ref<ScrollView> scrollRect;
    Template<Image> offerPageItem;
    Ref<Node> offerPageContentTransform;
    Color unselectedPageColor;
    Color selectedPageColor;

    /// Marks the dot of the page nearest the centre, and lets only that page be pressed.
    void SetPageSelection();

private:
    void OnStart() override;

    std::vector<Ref<LobbyOfferCarouselItem>> _offerItems;
    std::vector<Ref<Image>> _offerPageItems;
    int _previousPageSelectionIndex = -1;
};
