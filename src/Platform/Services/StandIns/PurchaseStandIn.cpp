/*
 * Sells products through a simulated payment sheet and keeps each purchase until it is confirmed.
 * `TakePayment` stores a token for the product and then raises `onPurchased`;
 * `ConfirmPendingPurchase` removes it, and `Initialize` has whatever is still stored delivered
 * again. The stored map from product id to token is the shared state, reread whenever it is
 * needed, and `Describe` turns an entry into the receipt that tells callers a purchase is pending.
 */
#include "Platform/Services/StandIns/PurchaseStandIn.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Base/Parsing.h"
#include "Platform/Core/Time.h"
#include "Platform/Data/JsonMapper.h"

namespace engine {
namespace {

using Payment = SheetPresenter::Payment;

constexpr std::string_view PendingKey = "pendingPurchases";

std::string PriceOf(std::string_view productId) {
    // The digits at the end of the id are the price in cents: "gems_499" gives $4.99 and "gems_5"
    // gives $0.05. An id without such a number gets an empty price.
    const auto cents = ParseNumber<int>(productId.substr(productId.find_last_not_of("0123456789") + 1));
    return cents ? fmt::format("${}.{:02}", *cents / 100, *cents % 100) : std::string();
}

std::string ReceiptOf(const std::string& productId, const std::string& token) {
    using Texts = std::map<std::string, std::string>;
    const std::string purchase = ToJsonText(Texts{{"productId", productId}, {"purchaseToken", token}});
    // Each layer is JSON text inside the next, so a reader must parse the payload and then its
    // "json" to reach the purchase. The token appears there and as the transaction id.
    const std::string payload = ToJsonText(Texts{{"json", purchase}, {"signature", "simulated"}});
    return ToJsonText(Texts{{"Store", "Simulated"}, {"TransactionID", token}, {"Payload", payload}});
}

} // namespace

Task<PurchaseService::Failure> PurchaseStandIn::Initialize(std::string, std::vector<std::string> productIds) {
    if (co_await Respond() != Conduct::Normal) {
        co_return std::string(NameOf(PurchaseFailureReason::PurchasingUnavailable));
    }
    _catalogue = std::move(productIds);
    DeliverPending().Forget();
    co_return std::nullopt;
}

std::vector<StoreProduct> PurchaseStandIn::Products() const {
    std::vector<StoreProduct> products;
    for (const std::string& id : _catalogue) {
        products.push_back(Describe(id));
    }
    return products;
}

void PurchaseStandIn::InitiatePurchase(const std::string& productId) {
    TakePayment(productId).Forget();
}

void PurchaseStandIn::ConfirmPendingPurchase(const StoreProduct& product) {
    // The receipt tells this purchase from a later one of the same product.
    if (Describe(product.id).receipt == product.receipt) {
        Pending pending = LoadPending();
        pending.erase(product.id);
        SavePending(pending);
    }
}

std::vector<std::string> PurchaseStandIn::PendingProducts() {
    std::vector<std::string> ids;
    for (const auto& [id, token] : LoadPending()) {
        ids.push_back(id);
    }
    return ids;
}

PurchaseStandIn::Pending PurchaseStandIn::LoadPending() {
    const JsonValue& stored = Recall(PendingKey);
    // Anything but a stored object counts as no pending purchases.
    return stored.If<JsonValue::Object>() ? FromJson<Pending>(stored, {.skipBadValues = true}) : Pending();
}

void PurchaseStandIn::SavePending(const Pending& pending) {
    Remember(PendingKey, JsonConverter<Pending>::Write(pending));
}

StoreProduct PurchaseStandIn::Describe(const std::string& productId) const {
    StoreProduct product;
    product.id = productId;
    product.localizedPrice = PriceOf(productId);
    product.availableToPurchase = std::ranges::find(_catalogue, productId) != _catalogue.end();
    const Pending pending = LoadPending();
    // The receipt stays empty unless a purchase is pending; `TakePayment` tests for just that.
    if (const auto purchase = pending.find(productId); purchase != pending.end()) {
        product.receipt = ReceiptOf(productId, purchase->second);
        product.deferred = _deferred.contains(productId);
    }
    return product;
}

Task<> PurchaseStandIn::DeliverPending() {
    // Gives `Initialize` time to finish before the handlers run.
    co_await NextFrame();
    // The ids are a copy, so a handler may confirm its purchase without disturbing the loop.
    for (const std::string& id : PendingProducts()) {
        onPurchased(Describe(id));
    }
}

Task<> PurchaseStandIn::TakePayment(std::string productId) {
    const Conduct answer = co_await Respond();
    // Described after the wait, so a purchase stored meanwhile is seen.
    const StoreProduct product = Describe(productId);
    if (answer == Conduct::Fail) {
        onPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        co_return;
    }
    if (!product.receipt.empty()) {
        // One purchase of a product is pending at a time: a second would take the first one's place.
        onPurchaseFailed(product, product.deferred ? PurchaseFailureReason::ExistingPurchasePending
                                                   : PurchaseFailureReason::DuplicateTransaction);
        co_return;
    }
    Payment choice = Payment::Cancel;
    if (answer == Conduct::Normal) {
        choice = co_await AskPlayer(product);
    }
    if (choice == Payment::Cancel) {
        onPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        co_return;
    }
    if (choice == Payment::Decline) {
        onPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        co_return;
    }

    // Loaded anew because the stored purchases may have changed while the sheet was open.
    Pending pending = LoadPending();
    pending[productId] = NewUniqueId();
    SavePending(pending);
    if (choice == Payment::Defer) {
        _deferred.insert(productId);
    } else {
        // Confirming does not clear this mark, so a purchase paid at once must remove one left by
        // an earlier deferral.
        _deferred.erase(productId);
    }
    // Raised after saving, so the handler can confirm right away, and described again because
    // `product` has no receipt.
    onPurchased(Describe(productId));
}

Task<Payment> PurchaseStandIn::AskPlayer(StoreProduct product) {
    const float scale = Time::Scale();
    // The game stands still while the player decides; the earlier scale is put back afterwards,
    // which need not be 1.
    Time::SetScale(0);
    const Payment choice = co_await Sheets().AskPayment(product.id, product.localizedPrice);
    Time::SetScale(scale);
    co_return choice;
}

} // namespace engine
