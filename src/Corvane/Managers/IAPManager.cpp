/*
 * Runs purchases between the store and the game's server. Buy makes a shared BuyState and starts
 * two tasks on it: WatchTimeout, and OpenPayment, which opens a server transaction, stores its id
 * and starts the store's payment. The store answers through OnPurchased or OnPurchaseFailed, where
 * TakeOver finds the waiting buy, the transaction is closed, and End sets the result. Payments
 * that no buy waits for take the same path with a null buy. StartStore must have succeeded before
 * the store's answers are heard, and transaction ids live in the preferences so that they outlast
 * the session.
 */
#include "Corvane/Managers/IAPManager.h"

#include <algorithm>

#include "Corvane/Api.h"
#include "Corvane/Model/Me.h"
#include "Corvane/OrFailed.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Data/Preferences.h"
#include "Platform/Services/Services.h"

namespace KW {
namespace {

// The error codes with which a transaction is closed.
constexpr int Paid = 0;
constexpr int NotPaid = 2;

constexpr const char* StartFailed = "Start Transaction url failed!";
constexpr const char* TimedOut = "Transaction failed. Timed out";

/// A product's id is its key, unless that could be one of the client's own, which are `Me`'s or begin with "__".
std::string TransactionKey(const std::string& productId) {
    const bool reserved = productId.starts_with("__") || Me::IsPreferenceKey(productId);
    // A product "coins" keeps the key "coins", while "__gold" is stored under
    // "__transaction____gold" and can't overwrite a client setting.
    return reserved ? "__transaction__" + productId : productId;
}

/// A newer buy of the product may have stored its own transaction meanwhile.
void ForgetTransaction(const std::string& productId, std::int64_t transactionId) {
    // If transaction 41 is being closed while a newer buy has stored 42, the ids differ and 42
    // stays.
    if (IAPManager::LoadTransactionId(productId) == transactionId) {
        IAPManager::DeleteTransactionId(productId);
    }
}

/// The new transaction's id, or 0 when the server refuses.
Task<std::int64_t> OpenTransaction(std::string productId, std::optional<std::string> source) {
    const Dynamic answer = co_await OrFailed(Api::StartTransaction(productId, source));
    // A negative id becomes 0 as well, because 0 means "no transaction" to the callers and
    // ForgetTransaction.
    co_return answer["success"].ToBool() ? std::max<std::int64_t>(answer["transactionid"].ToLong(), 0) : 0;
}

std::vector<std::string> CollectStoreIds() {
    std::vector<std::string> ids;
    const auto collect = [&](const std::vector<Products::Product>& products) {
        for (const Products::Product& product : products) {
            ids.push_back(product.ExternalRefCode);
        }
    };
    collect(Products::List);
    for (const auto& offer : Offers::List) {
        collect(offer->Products);
    }
    // Products without a store id can't be sold there. If no others exist, the list ends up empty
    // and StartStore gives up. A product that is both in the list and in an offer appears twice.
    std::erase(ids, "");
    return ids;
}

// Prices go to the plain products and to the offers, since both are shown from their own lists.
// The store has to be initialized first, so StartStore calls this at its end and Init only after a
// success.
void CopyPrices() {
    std::vector<StorePrice> prices;
    for (const StoreProduct& product : Services::Purchases().Products()) {
        prices.push_back({product.id, product.localizedPrice});
    }
    Products::Update(prices);
    Offers::Update(prices);
}

std::optional<StoreProduct> ForSale(const std::string& productId) {
    for (StoreProduct& product : Services::Purchases().Products()) {
        if (product.id == productId && product.availableToPurchase) {
            return std::move(product);
        }
    }
    return std::nullopt;
}

// Throws when the member is missing or is not text. ProcessPurchase catches that and closes the
// payment as a failed one.
std::string TextMember(const JsonValue& object, std::string_view name) {
    const auto* text = object[name].If<std::string>();
    if (!text) {
        throw JsonError(fmt::format("the receipt has no \"{}\"", name));
    }
    return *text;
}

std::string ReceiptForServer(const std::string& storeReceipt) {
    // The receipt is JSON whose "Payload" is a text that holds JSON again, hence the two parses. A
    // payload with "json" A and "signature" B goes to the server as {"data": A, "signature": B}.
    const JsonValue payload = JsonValue::Parse(TextMember(JsonValue::Parse(storeReceipt), "Payload"));
    return JsonValue(JsonValue::Object{{"data", JsonValue(TextMember(payload, "json"))},
                                       {"signature", JsonValue(TextMember(payload, "signature"))}})
        .Dump();
}

} // namespace

Task<bool> IAPManager::Init() {
    IAPManager& self = *_instance;
    if (self._isInitialized) {
        // Offers that were fetched again since then have no prices yet.
        CopyPrices();
    } else if (self._initialization.IsDone()) {
        // Reached only when no start is under way and none has succeeded, so a failed start is
        // tried again by the next Init.
        self._initialization = self.Initialize();
    }
    return self._initialization;
}

Task<bool> IAPManager::Initialize() {
    Outcome outcome;
    try {
        outcome = co_await StartStore();
    } catch (const std::exception& failure) {
        outcome.detail = std::string("Initialized failed by ") + failure.what();
    }
    Log::Info("IAP service Status: {}, Detail: {}", outcome.success ? "True" : "False", outcome.detail);
    _isInitialized = outcome.success;
    co_return outcome.success;
}

Task<IAPManager::Outcome> IAPManager::StartStore() {
    // The store learns its products only here: a start without the offers would leave their products unsellable until
    // the game is started again.
    if ((co_await Api::GetProducts()).RequestFailed || (co_await Api::GetOffers()).RequestFailed) {
        co_return Outcome{false, "Initialized failed by an unanswered product request"};
    }
    const std::vector<std::string> ids = CollectStoreIds();
    if (ids.empty()) {
        co_return Outcome{false, "Initialized failed because of empty products!"};
    }

    PurchaseService& store = Services::Purchases();
    if (const PurchaseService::Failure reason = co_await store.Initialize(_environment, ids)) {
        co_return Outcome{false, "Initialized failed by " + *reason};
    }
    // The handlers are added only after the store has started, and a successful start is not
    // repeated. A retry after a failure therefore can't register them twice and process one
    // payment two times.
    store.onPurchased.Add(this, &IAPManager::OnPurchased);
    store.onPurchaseFailed.Add(this, &IAPManager::OnPurchaseFailed);
    CopyPrices();
    co_return Outcome{true, "Initialized Successfully."};
}

Task<bool> IAPManager::BuyProduct(std::string productId, std::optional<std::string> source) {
    // Deferred, StillPending and Unconfirmed also give false, so false does not prove that nothing
    // was paid. Callers that must tell them apart use Buy.
    co_return co_await Buy(std::move(productId), std::move(source)) == BuyResult::Completed;
}

Task<IAPManager::BuyResult> IAPManager::Buy(std::string productId, std::optional<std::string> source) {
    IAPManager& self = *_instance;
    if (self._latestBuy && !self._latestBuy->result.IsDone()) {
        return self._latestBuy->result.GetTask();
    }
    // The state is shared because the tasks below may outlive this buy's place in _latestBuy:
    // after a time-out a new buy can replace it while the old tasks still hold theirs.
    const auto buy = std::make_shared<BuyState>();
    buy->productId = std::move(productId);
    self._latestBuy = buy;
    self.WatchTimeout(buy).Forget();
    self.OpenPayment(buy, std::move(source)).Forget();
    return buy->result.GetTask();
}

Task<> IAPManager::OpenPayment(BuyRef buy, std::optional<std::string> source) {
    const std::optional<StoreProduct> product = ForSale(buy->productId);
    if (!product) {
        End(buy, {false,
                  "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"});
        co_return;
    }
    // A new transaction would take the place of a pending payment's, which would then never be closed.
    if (!product->receipt.empty() && !co_await SettlePending(buy, *product)) {
        co_return;
    }
    std::int64_t transactionId = 0;
    try {
        // If this throws, the id stays 0 and the buy ends below like one that the server refused.
        transactionId = co_await OpenTransaction(buy->productId, source);
    } catch (const std::exception& failure) {
        Log::Warning("A transaction could not be opened: {}", failure.what());
    }
    // The buy has already been reported as failed, so the store must not ask the player for money
    // now.
    if (buy->timedOut) {
        co_return;
    }
    if (transactionId == 0) {
        End(buy, {false, StartFailed});
        co_return;
    }
    // The id is stored before the payment begins. If the game is closed in between, the payment
    // delivered at the next start can still be closed with its own transaction.
    SaveTransactionId(buy->productId, transactionId);
    // Set before the call, so that TakeOver recognises this buy even if the store answers at once.
    buy->paymentOpened = true;
    Services::Purchases().InitiatePurchase(buy->productId);
}

Task<bool> IAPManager::SettlePending(BuyRef buy, StoreProduct product) {
    if (product.deferred) {
        End(buy, {false, "An earlier payment of the product is still pending.", BuyResult::StillPending});
        co_return false;
    }
    const Outcome earlier = co_await ProcessPurchase(std::move(product));
    if (!earlier.success) {
        End(buy, earlier);
    }
    // The old payment may be credited just after the time has run out. The buy has ended by then,
    // so false keeps OpenPayment from starting another payment.
    co_return earlier.success && !buy->timedOut;
}

Task<> IAPManager::WatchTimeout(BuyRef buy) {
    co_await Delay(_dueTime, buy->timeout.Token());
    // Set before the result, because whoever is still waiting in OpenPayment, SettlePending or
    // OnPurchased learns from this flag that the buy is over.
    buy->timedOut = true;
    End(buy, {false, std::string(TimedOut) + "."});
}

/// The buy that waits for the store's answer about this product, if there is one. Its time-out stops.
IAPManager::BuyRef IAPManager::TakeOver(const StoreProduct& product) {
    // Without paymentOpened, an older payment of the same product, delivered while this buy is
    // still opening its transaction, would be taken for its answer.
    if (!_latestBuy || !_latestBuy->paymentOpened || _latestBuy->productId != product.id) {
        return nullptr;
    }
    _latestBuy->timeout.Cancel();
    return _latestBuy;
}

void IAPManager::End(const BuyRef& buy, const Outcome& outcome) {
    Log::Info("IAP Buy: {}, Detail: {}", outcome.success ? "True" : "False", outcome.detail);
    if (buy) {
        buy->timeout.Cancel();
        // The first result stands: an answer that comes after the time-out changes nothing for the
        // caller.
        buy->result.TrySetResult(outcome.success ? BuyResult::Completed : outcome.otherwise);
    }
}

Task<> IAPManager::OnPurchased(StoreProduct product) {
    const BuyRef buy = TakeOver(product);
    if (buy && buy->timedOut) {
        // The player has been told that it failed. It stays pending, and the next start settles it.
        Log::Info("{}", TimedOut);
        co_return;
    }
    End(buy, co_await ProcessPurchase(product));
}

Task<> IAPManager::OnPurchaseFailed(StoreProduct product, PurchaseFailureReason reason) {
    const BuyRef buy = TakeOver(product);
    // A failure is processed even after the time-out, unlike a purchase, so that its transaction
    // is closed on the server.
    End(buy, co_await ProcessFailedPurchase(product, reason));
}

Task<IAPManager::Outcome> IAPManager::ProcessPurchase(StoreProduct product) {
    Log::Info("Processing purchase with id:{}", product.id);
    if (product.deferred) {
        co_return Outcome{false, "The payment is deferred.", BuyResult::Deferred};
    }
    try {
        // The co_await has to stand inside the try, or a failure in CloseTransaction would pass by
        // the handler below.
        co_return co_await CloseTransaction(product);
    } catch (const std::exception& failure) {
        Log::Warning("The purchase of {} could not be processed: {}", product.id, failure.what());
    }
    // C++ forbids co_await in a catch handler, so the failure is dealt with after it. The reason
    // must not be DuplicateTransaction, which would lead back here without end.
    co_return co_await ProcessFailedPurchase(product, PurchaseFailureReason::SignatureInvalid);
}

Task<IAPManager::Outcome> IAPManager::CloseTransaction(StoreProduct product) {
    std::int64_t transactionId = LoadTransactionId(product.id);
    if (transactionId == 0) {
        // No stored id means that the payment's transaction was closed or lost, so a new one is
        // opened to credit it.
        transactionId = co_await OpenTransaction(product.id, std::nullopt);
    }
    if (transactionId == 0) {
        co_return Outcome{false, StartFailed};
    }
    const std::string receipt = ReceiptForServer(product.receipt);
    // An answer that cannot be read leaves the outcome open, as one that never came: the purchase stays pending with
    // its transaction, and the next start settles it.
    const Answer<Dynamic> answer = co_await OrFailed(Api::EndTransaction(receipt, transactionId, Paid, product.id));
    // No readable answer is not a refusal: the server may have credited the purchase, so the buy
    // ends as Unconfirmed and not as Failed.
    if (answer.RequestFailed) {
        co_return Outcome{false, "End Transaction url failed!", BuyResult::Unconfirmed};
    }
    if (!answer["completed"].ToBool()) {
        co_return Outcome{false, "End Transaction url failed!"};
    }
    ForgetTransaction(product.id, transactionId);
    Services::Purchases().ConfirmPendingPurchase(product);
    co_return Outcome{true, "Purchased product: " + product.id};
}

Task<IAPManager::Outcome> IAPManager::ProcessFailedPurchase(StoreProduct product, PurchaseFailureReason reason) {
    Log::Info("Processing purchase with id:{}, failureReason:{}", product.id, NameOf(reason));
    // A duplicate that carries a receipt has been paid for already, so it is processed as a
    // purchase and not closed as unpaid.
    if (!product.receipt.empty() && reason == PurchaseFailureReason::DuplicateTransaction) {
        co_return co_await ProcessPurchase(product);
    }
    if (reason == PurchaseFailureReason::ExistingPurchasePending) {
        // The stored transaction is the pending payment's, and stays open for it.
        co_return Outcome{false, "An earlier payment of the product is still pending.", BuyResult::StillPending};
    }
    if (const std::int64_t transactionId = LoadTransactionId(product.id); transactionId > 0) {
        try {
            co_await Api::EndTransaction(std::nullopt, transactionId, NotPaid, product.id);
        } catch (const std::exception& failure) {
            Log::Warning("The answer to closing a failed purchase cannot be read: {}", failure.what());
        }
        // The id is dropped even when the answer could not be read, so a later buy starts with a
        // transaction of its own.
        ForgetTransaction(product.id, transactionId);
    }
    co_return Outcome{false, fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id,
                                         NameOf(reason))};
}

std::int64_t IAPManager::LoadTransactionId(const std::string& productId) {
    // Text that is not a number reads as 0, which callers take as no transaction.
    return ParseNumber<std::int64_t>(Preferences::GetString(TransactionKey(productId))).value_or(0);
}

void IAPManager::SaveTransactionId(const std::string& productId, std::int64_t transactionId) {
    Preferences::SetString(TransactionKey(productId), std::to_string(transactionId));
    Preferences::Save();
}

void IAPManager::DeleteTransactionId(const std::string& productId) {
    Preferences::SetString(TransactionKey(productId), "");
    Preferences::Save();
}

} // namespace KW
