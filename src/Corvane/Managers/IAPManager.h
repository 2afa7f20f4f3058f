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
    IAPManager() { _instance = this; }

    /// Prepares the store with the server's catalogue, once. Callers share a start that is under way.
    static Task<bool> Init();
    /// True when the server has credited the purchase. A call during a buy only shares that buy's result.
    static Task<bool> BuyProduct(std::string productId, std::optional<std::string> source = {});

    /// The open transaction of a product; 0 is none.
    static std::int64_t LoadTransactionId(const std::string& productId);
    static void SaveTransactionId(const std::string& productId, std::int64_t transactionId);
    static void DeleteTransactionId(const std::string& productId);

private:
    struct Outcome {
        bool success = false;
        std::string detail;
    };

    struct Buy {
        std::string productId;
        TaskSource<bool> result;
        CancellationSource timeout;
        bool paymentOpened = false;
        bool timedOut = false;
    };
    /// Null for a purchase that no running buy waits for.
    using BuyRef = std::shared_ptr<Buy>;

    Task<bool> Initialize();
    Task<Outcome> StartStore();

    Task<> OpenPayment(BuyRef buy, std::optional<std::string> source);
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
