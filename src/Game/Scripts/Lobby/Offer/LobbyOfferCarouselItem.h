/*
 * Shows an offer's picture and remembers its id, so that ShowOffer can open the dialog for that
 * offer.
 */
#pragma once

#include "Game/Scripts/Lobby/Offer/LobbyOfferManager.h"
#include "Platform/UI/Image.h"

/// One offer's picture in the lobby's carousel.
class LobbyOfferCarouselItem final : public Component {
public:
    Ref<Image> image;

    void Refresh(int offerId, const Sprite& sprite, const Ref<LobbyOfferManager>& lobbyOfferManager) {
        _offerId = offerId;
        _lobbyOfferManager = lobbyOfferManager;
        // An empty sprite leaves the image that is already there.
        if (sprite) {
            image->sprite = sprite;
        }
    }

    void ShowOffer() {
        if (_lobbyOfferManager) {
            // The empty list makes Show fall back to the single id.
            _lobbyOfferManager->Show({}, _offerId);
        }
    }

private:
    int _offerId = LobbyOfferManager::NoOffer;
    Ref<LobbyOfferManager> _lobbyOfferManager;
};
