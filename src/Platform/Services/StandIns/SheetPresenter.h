#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Task.h"

namespace engine {

/// Shows what a person would see of a simulated service. Each task ends when its sheet has been answered, also while
/// game time stands still. This base shows nothing and dismisses every sheet at once.
class SheetPresenter : public Object {
public:
    enum class AccountKind { Social, Apple };
    enum class Payment { Cancel, Pay, Defer, Decline };
    enum class Video { Closed, Watched, Failed };
    /// The account "picked" when the person has the sign-in fail, as a real service can.
    static constexpr size_t FailedSignIn = std::numeric_limits<size_t>::max();
    enum class Consent { Dismissed, Personalised, Basic };

    /// The index of the name that was picked.
    virtual Task<std::optional<size_t>> PickAccount(AccountKind, std::vector<std::string> /*names*/) { return {}; }
    virtual Task<Payment> AskPayment(std::string /*productId*/, std::string /*price*/) { return {}; }
    virtual Task<Consent> AskConsent() { return {}; }
    virtual Task<Video> PlayVideo(double /*seconds*/) { return {}; }
    /// The switch as the player left it.
    virtual Task<bool> EditNotificationSettings(bool enabled) { co_return enabled; }
    virtual Task<> ShowFaqs() { return {}; }
    /// The message; empty when none was sent.
    virtual Task<std::string> AskFeedback() { return {}; }
    /// The stars; 0 when none were given.
    virtual Task<int> AskRating() { return {}; }
    /// Whether the text was taken.
    virtual Task<bool> OfferToShare(std::string /*subject*/, std::string /*text*/) { return {}; }
    /// For an address that no browser can show.
    virtual Task<> ShowLink(std::string /*url*/) { return {}; }
};

} // namespace engine
