#pragma once

#include "Platform/Services/Device.h"
#include "Platform/Services/Outreach.h"
#include "Platform/Services/StandIns/StandIn.h"

namespace engine {

/// Notifications are off until the player turns them on in the settings sheet. The permission follows that switch
/// without a prompt of its own, so nothing stands between a first start and the login.
class NotificationStandIn : public StandIn, public NotificationService {
public:
    int systemLevel = Device::SystemLevel;

    static void SetEnabled(bool enabled);

    int SystemLevel() const override { return systemLevel; }
    bool HasPermission(std::string_view) const override { return IsEnabled(); }
    Task<bool> RequestPermission(std::string permission) override;
    bool AreNotificationsEnabled() const override;
    Task<> OpenSettingsPage() override;
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;

private:
    static bool IsEnabled();
};

/// Conversations end in the event log.
class SupportStandIn : public StandIn, public SupportService {
public:
    void Install(const std::string& platformId, const std::string& domain) override;
    void LogIn(const std::map<std::string, std::string>& userData) override;
    void ShowFaqs() override;
    void ShowConversation(const std::vector<std::string>& tags) override;

private:
    Task<> Browse();
    Task<> Converse(std::string tags);
};

class ReviewStandIn : public StandIn, public ReviewService {
public:
    Task<std::optional<ReviewTicket>> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(ReviewTicket ticket) override;

private:
    int _tickets = 0;
};

/// The one app to share with is the clipboard.
class ShareStandIn : public StandIn, public ShareService {
public:
    Task<ShareResult> Share(std::string subject, std::string text) override;
};

class UrlOpenerStandIn : public StandIn, public UrlOpener {
public:
    /// The program that is given the address as its one argument. Without one, addresses only go to the event log.
    std::string browser;
    /// The whole address: the event log gets it without its query.
    std::string lastOpened;

    bool Open(const std::string& url) override;

private:
    Task<> Launch(std::string url);
};

} // namespace engine
