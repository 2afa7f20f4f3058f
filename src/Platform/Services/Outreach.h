#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Task.h"

// The services through which the game and its player reach each other, and others, outside a match.
namespace engine {

/// The device's notification switch for this game, and its push topics. A failing device throws.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual int SystemLevel() const = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual Task<bool> RequestPermission(std::string permission) = 0;
    virtual bool AreNotificationsEnabled() const = 0;
    /// Ends when the player is back in the game.
    virtual Task<> OpenSettingsPage() = 0;

    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
};

class SupportService {
public:
    virtual ~SupportService() = default;

    virtual void Install(const std::string& platformId, const std::string& domain) = 0;
    virtual void LogIn(const std::map<std::string, std::string>& userData) = 0;
    virtual void ShowFaqs() = 0;
    virtual void ShowConversation(const std::vector<std::string>& tags) = 0;
};

/// Allows one showing of the review prompt.
struct ReviewTicket {
    int number = 0;
};

/// The app store's prompt for a rating.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Nothing when the store reports an error.
    virtual Task<std::optional<ReviewTicket>> RequestReviewFlow() = 0;
    /// Ends when the prompt has gone. It never tells what the player did.
    virtual Task<> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

struct ShareResult {
    bool shared = false;
    /// The app that the player chose.
    std::string target;
};

class ShareService {
public:
    virtual ~ShareService() = default;

    virtual Task<ShareResult> Share(std::string subject, std::string text) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Opens an http or https address in the browser. Anything else is logged and gives false.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace engine
