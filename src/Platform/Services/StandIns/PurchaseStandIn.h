#pragma once

#include <map>
#include <set>

#include "Platform/Services/Purchases.h"
#include "Platform/Services/StandIns/StandIn.h"

namespace engine {

/// A store in which no money moves. A product's price is the number of cents that its id ends in, game time stands
/// still while the payment sheet is up, and a deferred payment counts as made at the next start.
class PurchaseStandIn : public StandIn, public PurchaseService {
public:
    Task<Failure> Initialize(std::string environment, std::vector<std::string> productIds) override;
    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    /// The ids of the products whose purchase has not been confirmed.
    static std::vector<std::string> PendingProducts();

private:
    /// Product id to purchase token.
    using Pending = std::map<std::string, std::string>;

    static Pending LoadPending();
    static void SavePending(const Pending& pending);

    StoreProduct Describe(const std::string& productId) const;
    Task<> DeliverPending();
    Task<> TakePayment(std::string productId);
    Task<SheetPresenter::Payment> AskPlayer(StoreProduct product);

    std::vector<std::string> _catalogue;
    /// The products whose pending purchase is still unpaid.
    std::set<std::string> _deferred;
};

} // namespace engine
