#pragma once

#include <vector>

#include "Corvane/Model/Products.h"
#include "Game/Prelude.h"

class LobbyOfferBundle;
class LobbyOfferManager;

/// Ties an offer's artwork to what the server says the offer sells.
class LobbyOffer final : public Component {
public:
    Ref<LobbyOfferBundle> offerBundle;

    /// Slots beyond the products keep the artwork's own text and sell nothing.
    void Refresh(const std::vector<Products::Product>& products, LobbyOfferManager& offerManager);
};
