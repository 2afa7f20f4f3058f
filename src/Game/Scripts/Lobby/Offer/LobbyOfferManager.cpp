/*
 * Runs the offer dialog from a queue of offer ids. Show fills the queue and opens the dialog, and
 * Next takes ids from the front until one can be shown. Closing an offer calls Next again, so the
 * dialog closes itself once the queue is used up. Artwork is created once for each offer id and
 * then hidden and reused.
 */
#include "Game/Scripts/Lobby/Offer/LobbyOfferManager.h"

#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Model/Offers.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Lobby/Offer/LobbyOffer.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferBundle.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferBundles.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"

void LobbyOfferManager::Show(std::vector<int> ids, int id) {
    if (ids.empty() && id != NoOffer) {
        ids.push_back(id);
    }
    _offerList.assign(ids.begin(), ids.end());
    Open();
    if (ids.empty()) {
        Close();
        return;
    }
    for (const int shown : ids) {
        AnalyticEvents::OfferShow("lobby", std::to_string(shown));
    }
    Next().Forget();
}

void LobbyOfferManager::OnOpen() {
    container->SetActive(true);
}

void LobbyOfferManager::OnClose() {
    // Ends a wait in Next, so that it cannot bring up an offer after the dialog has closed.
    _cts.Cancel();
    HideCurrentOffer();
    errorPanel->Hide();
    loadingOverlay->SetActive(false);
    container->SetActive(false);
}

Task<> LobbyOfferManager::Next() {
    HideCurrentOffer();
    loadingOverlay->SetActive(true);
    AudioManager::PlaySoundEffect(AudioManager::Sounds().offer);

    const bool canSell = co_await IAPManager::Init().Until(_cts.Renew());
    // For ids 4 and 7 where 4 has no artwork, 4 is dropped and 7 shown; closing 7 finds the queue
    // empty and closes the dialog. If the shop cannot start, no offer is shown at all.
    while (canSell && !_offerList.empty()) {
        const int id = _offerList.front();
        _offerList.pop_front();
        if (TryShowOffer(id)) {
            loadingOverlay->SetActive(false);
            co_return;
        }
    }
    Close();
}

bool LobbyOfferManager::TryShowOffer(int id) {
    const auto offer = Offers::Get(id);
    const auto artwork = LobbyOfferBundles::Find(id);
    if (!offer || !artwork) {
        return false;
    }
    // A reference into the map, so that the assignment below stores the new copy for the next
    // showing.
    Ref<LobbyOffer>& copy = _instantiatedOffers[id];
    if (!copy) {
        LobbyOfferBundle& bundle = Instantiate(offerTemplate, *stage, *artwork);
        copy = bundle.GetNode().Add<LobbyOffer>();
        copy->offerBundle = bundle;
    }
    // Done for a reused copy as well, so that it shows the products as they are now.
    copy->Refresh(offer->Products, *this);
    copy->GetNode().SetActive(true);
    _currentOffer = copy;
    return true;
}

void LobbyOfferManager::HideCurrentOffer() {
    if (const auto offer = std::exchange(_currentOffer, nullptr)) {
        offer->GetNode().SetActive(false);
    }
}

void LobbyOfferManager::OnOfferClose() {
    AudioManager::PlaySoundEffect(AudioManager::Sounds().closePanel);
    Next().Forget();
}

void LobbyOfferManager::OnOfferBuy(const std::string& externalRefCode, float price) {
    // A press while a purchase is still pending is ignored.
    if (!Claims::IsPurchasePending()) {
        Claims::Purchase({Claims::Shop::Offer, externalRefCode, price, this, loadingOverlay, errorPanel, noticePanel})
            .Forget();
    }
}
