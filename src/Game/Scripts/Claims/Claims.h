#pragma once

#include <cstdint>
#include <string>

#include "Game/Prelude.h"

class DialogBase;
class ErrorPulse;

/// How every reward and purchase ends. The client never works out a balance: it asks, waits until the server's
/// balance has moved because of what it asked, and then counts the shown one up.
namespace Claims {

/// Seconds that an error stays on screen.
inline constexpr float ErrorHold = 1.2f;
/// Tells the server that a video was watched for this claim.
inline constexpr const char* AdZone = "Ad";

/// Begun right before a request, it waits for the change of the balance that the request makes: a difference that
/// was there already, such as a forfeit that no scene has shown yet, does not count. While any watch is under way
/// the player's panel, or seat at the table, leaves the balance alone; what is left when the last one ends is
/// counted up at rest.
class MoneyWatch {
public:
    MoneyWatch();
    ~MoneyWatch();
    MoneyWatch(const MoneyWatch&) = delete;
    MoneyWatch& operator=(const MoneyWatch&) = delete;

    /// True once the balance differs from what it was when the watch began; false after five seconds of game time.
    Task<bool> Changed() const;
    /// The balance when the watch began.
    std::int64_t Before() const { return _before; }
    /// Ends the watch early, so that a change still to come is left to the panel.
    void Stop();
    /// Whether the change is still this watch's to count up, rather than the panel's.
    bool IsWatching() const { return !_stopped; }

    static bool AnyUnderWay() { return _underWay > 0; }

private:
    std::int64_t _before;
    bool _stopped = false;
    static inline int _underWay = 0;
};

/// Has the count-up of the watched change begin at the balance before the request, where that is lower than the one
/// shown: a fall that came first is not taken off the reward. A change that came after the watch was stopped is the
/// panel's, which may have counted it up already.
void ShowFallBefore(const MoneyWatch& watch);
/// Ends the lobby's start-up flow, closes the dialog if it is still there, and has the player's panel count the
/// watched change up.
void Settle(const Ref<DialogBase>& dialog, const MoneyWatch& watch);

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
    /// Tells of a payment that is pending, or whose chips are still on their way. Optional.
    Ref<ErrorPulse> noticePanel;
};

bool IsPurchasePending();
/// Buys the product and settles it, whatever becomes of the dialog and its scene. True once the chips have arrived;
/// chips that arrive later are counted up when the scene is at rest.
Task<bool> Purchase(Order order);

} // namespace Claims
