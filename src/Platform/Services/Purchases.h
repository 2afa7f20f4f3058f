#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

namespace engine {

struct StoreProduct {
    std::string id;
    std::string localizedPrice;
    bool availableToPurchase = false;
    /// While a purchase of it is pending: JSON whose "Payload" is the JSON text of its "json" and "signature".
    std::string receipt;
    /// The pending purchase has been promised but not paid yet.
    bool deferred = false;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view NameOf(PurchaseFailureReason reason);

/// The app store's payments, for consumable products. A purchase stays pending until it is confirmed, and is
/// delivered again after every initialisation until then.
class PurchaseService {
public:
    /// The name of the reason why the service did not start.
    using Failure = std::optional<std::string>;

    virtual ~PurchaseService() = default;

    Event<const StoreProduct&> onPurchased;
    Event<const StoreProduct&, PurchaseFailureReason> onPurchaseFailed;

    virtual Task<Failure> Initialize(std::string environment, std::vector<std::string> productIds) = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

} // namespace engine
