#pragma once

#include <cstdint>
#include <string>

#include "Game/Prelude.h"

class DialogBase;
class ErrorPulse;

/// How every reward and purchase ends. The client never works out a balance: it asks, waits until the server's
/// balance differs from the one that the player was last shown, and then counts the shown one up.
namespace Claims {

/// Seconds that an error stays on screen.
inline constexpr float ErrorHold = 1.2f;
/// Tells the server that a video was watched for this claim.
inline constexpr const char* AdZone = "Ad";

/// False when five seconds of game time pass without a difference.
Task<bool> WaitForMoneyChange();

/// Ends the lobby's start-up flow, closes the dialog if it is still there, and has the player's panel count up.
void Settle(const Ref<DialogBase>& dialog);

/// A reward with the percentage that a video adds.
inline double Boosted(std::int64_t reward, std::int64_t percent) {
    return static_cast<double>(reward) * (100 + static_cast<double>(percent)) / 100;
}

enum class Shop { Store, Offer };

struct Order {
    Shop shop = Shop::Store;
    std::string productId;
    float price = 0;

    // These may be gone long before the purchase ends.
    Ref<DialogBase> dialog;
    Ref<Node> loader;
    Ref<ErrorPulse> errorPanel;
};

bool IsPurchasePending();
/// Buys the product and settles it, whatever becomes of the dialog and its scene. True once the chips have arrived.
Task<bool> Purchase(Order order);

} // namespace Claims
