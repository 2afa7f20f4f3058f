/*
 * Opens the chip store, fills its cells from the product list and starts purchases. Opening starts
 * a refresh that waits for the shop to initialize, then shows either the products or the load
 * error. A purchase runs as a task of its own, apart from the refresh, but both use the same
 * loader.
 */
#include "Game/Scripts/Store/StoreManager.h"

#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Store/StoreItem.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"

namespace {

/// Seconds that the reason for opening the store stays on screen.
constexpr float WhyHold = 4;

// Wraps the purchase in a plain task that the store can keep and ask whether it is done.
Task<> BuyChips(Claims::Order order) {
    co_await Claims::Purchase(std::move(order));
}

} // namespace

void StoreManager::Show(const std::string& source, std::optional<Text> why) {
    if (!_instance) {
        Log::Warning("This scene has no store to open for {}.", source);
        return;
    }
    _instance->Open();
    if (why) {
        _instance->noticePanel->Play(std::move(*why), WhyHold);
    }
    AnalyticEvents::StoreOpen(source);
    AudioManager::PlaySoundEffect(AudioManager::Sounds().chipsSound);
}

void StoreManager::OnCreate() {
    DialogBase::OnCreate();
    _instance = this;
}

void StoreManager::OnOpen() {
    container->SetActive(true);
    if (lobbyMeManager) {
        lobbyMeManager->ShowMoneyPanel();
    }
    // Also a dialog that opened it, such as the profile card, whose header would show above the store, under the
    // balance that the store leaves room for.
    HideBackground();
    Refresh().Forget();
}

void StoreManager::OnClose() {
    CancelToken();
    errorPanel->Hide();
    noticePanel->Hide();
    // Pairs with the one `HideBackground` in `OnOpen`. The hide count is shared, so each opening
    // needs exactly one show.
    ShowBackground();
    container->SetActive(false);
}

Task<> StoreManager::Refresh() {
    loader->SetActive(true);
    if (storeLoadError) {
        storeLoadError->SetActive(false);
    }
    // Closing the store cancels this token. Only the wait for the end of the frame takes it;
    // `Init` runs without it.
    const CancellationToken token = _cts.Renew();
    const bool ready = co_await IAPManager::Init();
    co_await EndOfFrame(token);

    // The purchase was given the same loader, so it stays visible while a purchase that outlasted
    // an earlier closing still runs.
    loader->SetActive(!_purchase.IsDone());
    if (ready) {
        ShowProducts();
    } else if (storeLoadError) {
        storeLoadError->SetActive(true);
    }
}

void StoreManager::ShowProducts() {
    const auto& products = Products::List;
    // Cells are reused between refreshes. With 5 cells and 3 products the last two are destroyed,
    // and the first three are filled again.
    while (_storeItems.size() < products.size()) {
        _storeItems.emplace_back(Instantiate(storeItem, *storeContentTransform));
    }
    while (_storeItems.size() > products.size()) {
        _storeItems.back()->GetNode().Destroy();
        _storeItems.pop_back();
    }
    for (size_t i = 0; i < products.size(); ++i) {
        _storeItems[i]->Refresh(products[i], *this);
    }
}

void StoreManager::BuyProduct(const std::string& externalRefCode, float price) {
    if (!Claims::IsPurchasePending()) {
        // The task is kept because `Refresh` asks it whether the loader is still needed.
        _purchase = BuyChips({Claims::Shop::Store, externalRefCode, price, this, loader, errorPanel, noticePanel});
    }
}
