#include "Game/Scripts/Claims/Claims.h"

#include <memory>

#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"

namespace Claims {
namespace {

constexpr double MoneyTimeout = 5;
/// Lets the store's coin sound ring out before the payment sheet stops the game.
constexpr double StorePause = 1;
constexpr int UnknownFailure = -1;

/// Lives exactly as long as the running purchase's task, however that ends.
std::weak_ptr<const Order> pendingOrder;

/// True when the payment went through.
Task<bool> Pay(Order order) {
    const bool inStore = order.shop == Shop::Store;
    const std::string source = inStore ? "store" : "lobby_offer";
    AnalyticEvents::PurchaseInitiate(source, order.productId);
    if (inStore) {
        co_await Delay(StorePause);
    }
    if (!co_await IAPManager::BuyProduct(order.productId)) {
        AnalyticEvents::PurchaseFailed(source, order.productId, UnknownFailure);
        co_return false;
    }
    using ItemId = AnalyticEvents::ItemId;
    AnalyticEvents::PurchaseSuccess(order.price, order.productId, source);
    AnalyticEvents::Source(AnalyticEvents::ItemType::IAP, inStore ? ItemId::StoreProduct : ItemId::OfferProduct,
                           order.price);
    co_return true;
}

} // namespace

Task<bool> WaitForMoneyChange() {
    co_return co_await WaitUntil([] { return Me::Player.Money != Me::Player.OldMoney; }, MoneyTimeout);
}

void Settle(const Ref<DialogBase>& dialog) {
    LobbyManager::ClearFlow();
    if (dialog) {
        dialog->Close();
    }
    // Going idle has done this already, unless another dialog is still open or this one was closed earlier.
    if (auto* panel = Scenes::Find<LobbyMeManager>()) {
        panel->PlayDefaultCoinAnimation();
    }
}

bool IsPurchasePending() {
    return !pendingOrder.expired();
}

Task<bool> Purchase(Order order) {
    const auto pending = std::make_shared<const Order>(order);
    pendingOrder = pending;
    order.loader->SetActive(true);

    bool arrived = false;
    if (co_await Pay(order)) {
        arrived = co_await WaitForMoneyChange();
    } else if (order.dialog && order.dialog->IsOpen) {
        order.errorPanel->Play(ErrorHold);
    }
    if (arrived) {
        Settle(order.dialog);
    }
    if (order.loader) {
        order.loader->SetActive(false);
    }
    co_return arrived;
}

} // namespace Claims
