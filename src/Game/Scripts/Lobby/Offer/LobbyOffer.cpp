/*
 * Writes product texts and prices into an offer's slots and wires the artwork's buttons to the
 * offer dialog. Refresh pairs slots and products by index, and can run again on the same artwork
 * because it replaces both callbacks. A press goes from LobbyOfferBundle through its callback to
 * LobbyOfferManager.
 */
#include "Game/Scripts/Lobby/Offer/LobbyOffer.h"

#include <algorithm>

#include "Game/Scripts/Lobby/Offer/LobbyOfferBundle.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/Label.h"

namespace {

void Fill(const OfferGameObjects& slot, const Products::Product& product) {
    if (slot.price) {
        slot.price->SetString(product.LocalizedPrice);
    }
    if (slot.chip) {
        slot.chip->Set(product.ChipAmount);
        slot.chip->SetReferenceWithTable("Common", "chips");
    }
    if (slot.fakeChip) {
        slot.fakeChip->Set(product.FakeChipAmount);
        slot.fakeChip->SetReferenceWithTable("Common", "chips");
    }
    if (slot.description) {
        slot.description->Set(product.Description);
        slot.description->SetReferenceWithTable("Common", "value");
    }
}

} // namespace

void LobbyOffer::Refresh(const std::vector<Products::Product>& products, LobbyOfferManager& offerManager) {
    // The products are copied into the callback, since a press comes after Refresh has returned.
    offerBundle->OnBuy = {offerManager, [products, &offerManager](int slot) {
                              // The bundle checks the index against its slots only: with three
                              // slots and two products, slot 2 gets this far and does nothing.
                              if (slot < std::ssize(products)) {
                                  const Products::Product& product = products[static_cast<size_t>(slot)];
                                  offerManager.OnOfferBuy(product.ExternalRefCode, product.Price);
                              }
                          }};
    offerBundle->OnClose = {offerManager, [&offerManager] { offerManager.OnOfferClose(); }};
    for (size_t i = 0; i < std::min(offerBundle->objects.size(), products.size()); ++i) {
        Fill(offerBundle->objects[i], products[i]);
    }
}
