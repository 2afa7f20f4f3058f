#include "Game/Scripts/Claims/Claims.h"

#include <algorithm>
#include <memory>

#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/IAPManager.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"

namespace Claims {
namespace {

constexpr double MoneyTimeout = 5;
/// Lets the store's coin sound ring out before the payment sheet stops the game.
constexpr double StorePause = 1;
constexpr int UnknownFailure = -1;
/// Seconds that news of a purchase stays on screen: longer than an error, as it says more.
constexpr float NoticeHold = 3;

/// Takes the balance by value: the caller, and its watch, may be gone before the wait ends.
Task<bool> WaitForChangeFrom(std::int64_t before) {
    co_return co_await WaitUntil([before] { return Me::Player.Money != before; }, MoneyTimeout);
}

/// Lives exactly as long as the running purchase's task, however that ends.
std::weak_ptr<const Order> pendingOrder;

using BuyResult = IAPManager::BuyResult;

std::string SourceOf(const Order& order) {
    return order.shop == Shop::Store ? "store" : "lobby_offer";
}

void ReportPaid(const Order& order) {
    using ItemId = AnalyticEvents::ItemId;
    AnalyticEvents::PurchaseSuccess(order.price, order.productId, SourceOf(order));
    AnalyticEvents::Source(AnalyticEvents::ItemType::IAP,
                           order.shop == Shop::Store ? ItemId::StoreProduct : ItemId::OfferProduct, order.price);
}

Task<BuyResult> Pay(Order order) {
    const bool inStore = order.shop == Shop::Store;
    const std::string source = SourceOf(order);
    AnalyticEvents::PurchaseInitiate(source, order.productId);
    if (inStore) {
        co_await Delay(StorePause);
    }
    const BuyResult result = co_await IAPManager::Buy(order.productId);
    // A payment left for later, or one whose answer was lost, has not failed: it is reported once its chips are seen.
    if (result == BuyResult::Failed) {
        AnalyticEvents::PurchaseFailed(source, order.productId, UnknownFailure);
    } else if (result == BuyResult::Completed) {
        ReportPaid(order);
    }
    co_return result;
}

/// What the player is told about a purchase that did not end with its chips, unless its dialog has closed.
void Tell(const Order& order, BuyResult result) {
    if (!order.dialog || !order.dialog->IsOpen) {
        return;
    }
    if (result == BuyResult::Failed) {
        order.errorPanel->Play(ErrorHold);
    } else if (order.noticePanel) {
        const char* news = result == BuyResult::Deferred       ? "Store.pending"
                           : result == BuyResult::StillPending ? "Store.stillPending"
                                                               : "Store.onTheWay";
        order.noticePanel->Play(Text(news), NoticeHold);
    }
}

} // namespace

MoneyWatch::MoneyWatch() : _before(Me::Player.Money) {
    ++_underWay;
}

MoneyWatch::~MoneyWatch() {
    Stop();
}

Task<bool> MoneyWatch::Changed() const {
    // The watch goes on until it is stopped or dropped: the caller counts the change up first.
    return WaitForChangeFrom(_before);
}

void MoneyWatch::Stop() {
    if (!std::exchange(_stopped, true)) {
        --_underWay;
        if (auto* panel = Scenes::Find<LobbyMeManager>()) {
            panel->Reconcile();
        } else if (auto* table = Scenes::Find<TableManager>()) {
            table->ShowOwnMoney();
        }
    }
}

void ShowFallBefore(const MoneyWatch& watch) {
    if (watch.IsWatching()) {
        Me& me = Me::Player;
        me.OldMoney = std::min(me.OldMoney, watch.Before());
    }
}

void Settle(const Ref<DialogBase>& dialog, const MoneyWatch& watch) {
    ShowFallBefore(watch);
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

    // Begun before paying: the server's credit may come before the store's answer.
    MoneyWatch watch;
    const BuyResult result = co_await Pay(order);
    if (result != BuyResult::Completed) {
        Tell(order, result);
    }
    // A paid purchase whose answer was lost is likely to have been credited all the same.
    const bool paid = result == BuyResult::Completed || result == BuyResult::Unconfirmed;
    const bool arrived = paid && co_await watch.Changed();
    if (arrived) {
        if (result == BuyResult::Unconfirmed) {
            ReportPaid(order);
        }
        Settle(order.dialog, watch);
    }
    watch.Stop();
    if (order.loader) {
        order.loader->SetActive(false);
    }
    co_return arrived;
}

} // namespace Claims
