/*
 * Gives each purchase failure reason its text, using the enumerator's value as the table index.
 */
#include "Platform/Services/Purchases.h"

#include <array>

namespace engine {

std::string_view NameOf(PurchaseFailureReason reason) {
    // The order follows the enumerators: `UserCancelled` is 4 and gets the fifth name.
    constexpr std::array Names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return Names.at(static_cast<size_t>(reason));
}

} // namespace engine
