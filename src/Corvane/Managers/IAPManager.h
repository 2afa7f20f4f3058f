#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Corvane/Managers/ServiceManager.h"
#include "Platform/Services/Purchases.h"

namespace KW {

/// Joins the store, which takes the payment, and the game's server, which opens a transaction before it and credits
/// the chips after it. A payment is confirmed to the store only once the server has closed its transaction; until then
/// the store delivers it again at every start, so a purchase that is interrupted anywhere is finished later.
class IAPManager : public ServiceManager<IAPManager> {
public:
    /// How a buy ended, as far as the client can tell.
    enum class BuyResult {
        /// The server has credited it.
        Completed,
        /// Nothing was paid.
        Failed,
        /// The player pays later. The store delivers the payment at a later start, and it is credited then.
        Deferred,
        /// An earlier payment of the product is still to be paid, so no new one was taken.
        StillPending,
        /// Paid, but the server's answer to it was lost: it may have been credited already, and if not, the next
        /// start settles it.
        Unconfirmed,
    };

    IAPManager() { _instance = this; }

    /// Prepares the store with the server's catalogue, once. Callers share a start that is under way.
    static Task<bool> Init();
    /// A call during a buy only shares that buy's result. A pending payment of the product is settled first; while it
    /// is unpaid, no new one is taken.
    static Task<BuyResult> Buy(std::string productId, std::optional<std::string> source = {});
    /// True when the server has credited the purchase.
    static Task<bool> BuyProduct(std::string productId, std::optional<std::string> source = {});

    /// The open transaction of a product; 0 is none.
    static std::int64_t LoadTransactionId(const std::string& productId);
    static void SaveTransactionId(const std::string& productId, std::int64_t transactionId);
    static void DeleteTransactionId(const std::string& productId);

private:
    struct Outcome {
        bool success = false;
        std::string detail;
        /// For a buy that did not succeed.
        BuyResult otherwise = BuyResult::Failed;
    };

    struct BuyState {
        std::string productId;
        TaskSource<BuyResult> result;
        CancellationSource timeout;
        bool paymentOpened = false;
        bool timedOut = false;
    };
    /// Null for a purchase that no running buy waits for.
    using BuyRef = std::shared_ptr<BuyState>;

    Task<bool> Initialize();
    Task<Outcome> StartStore();

    Task<> OpenPayment(BuyRef buy, std::optional<std::string> source);
    /// Closes the product's pending payment, unless it is unpaid yet. False, with the buy ended, when no new payment
    /// can follow it.
    Task<bool> SettlePending(BuyRef buy, StoreProduct product);
    Task<> WatchTimeout(BuyRef buy);
    BuyRef TakeOver(const StoreProduct& product);
    static void End(const BuyRef& buy, const Outcome& outcome);

    Task<> OnPurchased(StoreProduct product);
    Task<> OnPurchaseFailed(StoreProduct product, PurchaseFailureReason reason);
    Task<Outcome> ProcessPurchase(StoreProduct product);
    Task<Outcome> CloseTransaction(StoreProduct product);
    Task<Outcome> ProcessFailedPurchase(StoreProduct product, PurchaseFailureReason reason);

    const std::string _environment = "production";
    /// Seconds of game time in which the store must answer.
    const int _dueTime = 30;

    bool _isInitialized = false;
    Task<bool> _initialization;
    BuyRef _latestBuy;
};

} // namespace KW
