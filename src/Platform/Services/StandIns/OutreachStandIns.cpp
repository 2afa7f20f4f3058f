/*
 * Acts out notifications, support chats, reviews, sharing and links on the desktop. Some calls
 * just record an event; those with something to show wait for `Respond` and then open a sheet from
 * `Sheets()`, and what the player does there becomes the stored setting, a log record or the
 * result. Under a conduct other than `Normal` no sheet opens. Links go first to the configured
 * browser program, with a sheet as the fallback.
 */
#include "Platform/Services/StandIns/OutreachStandIns.h"

#include <array>
#include <stdexcept>

#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Base/Log.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Services/EventLog.h"

namespace engine {
namespace {

constexpr std::string_view NotificationsKey = "notifications";
/// A phone's store takes a moment to prepare its review sheet, and the game's own question shows meanwhile.
constexpr double ReviewPreparation = 1.2;

/// The shipped settings name hosts under ".example", which exist nowhere.
bool IsPlaceholder(std::string_view url) {
    // Drops the scheme and its slashes; the next line ends the host at a port, path, query or
    // fragment, so "shop.example:80/a" gives "shop.example".
    url.remove_prefix(url.find("//") + 2);
    return url.substr(0, url.find_first_of("/:?#")).ends_with(".example");
}

/// Starts a program that shares none of our files and sockets but the standard streams.
std::optional<pid_t> Spawn(std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    // The arguments must be writable and end with a null, so both strings are taken by value. No
    // shell is involved, and the address stays one argument whatever characters it holds.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

} // namespace

void NotificationStandIn::SetEnabled(bool enabled) {
    Remember(NotificationsKey, JsonValue(enabled));
}

bool NotificationStandIn::IsEnabled() {
    // Nothing stored, or a value that is not a bool, counts as off.
    const bool* enabled = Recall(NotificationsKey).If<bool>();
    return enabled && *enabled;
}

Task<bool> NotificationStandIn::RequestPermission(std::string permission) {
    EventLog::Record("push", "permission_requested", {{"permission", permission}});
    // The switch is read after the wait, so a change made in the meantime counts.
    const bool granted = co_await Respond() == Conduct::Normal && IsEnabled();
    co_return granted;
}

bool NotificationStandIn::AreNotificationsEnabled() const {
    if (conduct == Conduct::Fail) {
        throw std::runtime_error("The notification settings cannot be read.");
    }
    return IsEnabled();
}

Task<> NotificationStandIn::OpenSettingsPage() {
    const Conduct answer = co_await Respond();
    if (answer == Conduct::Fail) {
        throw std::runtime_error("The notification settings cannot be opened.");
    }
    if (answer == Conduct::Normal) {
        SetEnabled(co_await Sheets().EditNotificationSettings(IsEnabled()));
    }
}

void NotificationStandIn::Subscribe(const std::string& topic) {
    EventLog::Record("push", "subscribe", {{"topic", topic}});
}

void NotificationStandIn::Unsubscribe(const std::string& topic) {
    EventLog::Record("push", "unsubscribe", {{"topic", topic}});
}

void SupportStandIn::Install(const std::string&, const std::string& domain) {
    EventLog::Record("support", "install", {{"domain", domain}});
}

void SupportStandIn::LogIn(const std::map<std::string, std::string>& userData) {
    EventLog::Record("support", "login", {userData.begin(), userData.end()});
}

void SupportStandIn::ShowFaqs() {
    Browse().Forget();
}

void SupportStandIn::ShowConversation(const std::vector<std::string>& tags) {
    // The tags are joined before the coroutine starts, so it holds its own text: "a" and "b"
    // become "a,b".
    Converse(fmt::format("{}", fmt::join(tags, ","))).Forget();
}

Task<> SupportStandIn::Browse() {
    if (co_await Respond() == Conduct::Normal) {
        EventLog::Record("support", "faqs");
        co_await Sheets().ShowFaqs();
    }
}

Task<> SupportStandIn::Converse(std::string tags) {
    if (co_await Respond() != Conduct::Normal) {
        co_return;
    }
    EventLog::Record("support", "conversation", {{"tags", tags}});
    const std::string message = co_await Sheets().AskFeedback();
    if (!message.empty()) {
        EventLog::Record("support", "message", {{"tags", tags}, {"text", message}});
    }
}

Task<std::optional<ReviewTicket>> ReviewStandIn::RequestReviewFlow() {
    if (co_await Respond() == Conduct::Fail) {
        co_return std::nullopt;
    }
    co_await Delay(ReviewPreparation);
    co_return ReviewTicket{++_tickets};
}

Task<> ReviewStandIn::LaunchReviewFlow(ReviewTicket) {
    if (co_await Respond() == Conduct::Normal) {
        const int stars = co_await Sheets().AskRating();
        EventLog::Record("review", "closed", {{"stars", stars}});
    }
}

Task<ShareResult> ShareStandIn::Share(std::string subject, std::string text) {
    // The conduct is tested first, so the sheet opens only for `Normal`; declining gives the same
    // empty result.
    if (co_await Respond() != Conduct::Normal || !co_await Sheets().OfferToShare(subject, text)) {
        co_return ShareResult{};
    }
    EventLog::Record("share", "shared", {{"subject", subject}, {"text", text}});
    co_return ShareResult{true, "clipboard"};
}

bool UrlOpenerStandIn::Open(const std::string& url) {
    // A query may hold a session id.
    const std::string withoutQuery = url.substr(0, url.find('?'));
    if (!HttpClient::IsWebAddress(url)) {
        Log::Warning("Only http and https links are opened, not \"{}\"", withoutQuery);
        return false;
    }
    if (conduct != Conduct::Normal) {
        return false;
    }
    lastOpened = url;
    EventLog::Record("links", "open", {{"url", withoutQuery}});
    if (!browser.empty()) {
        // The launch goes on by itself, so true means that the link was accepted, not that a
        // browser showed it.
        Launch(url).Forget();
    }
    return true;
}

Task<> UrlOpenerStandIn::Launch(std::string url) {
    // No program is started for a placeholder host; such an address goes straight to the sheet
    // below.
    if (const auto child = IsPlaceholder(url) ? std::nullopt : Spawn(browser, url)) {
        int status = 0;
        // With `WNOHANG`, `waitpid` returns 0 while the program runs, so the game keeps going
        // between checks; the call that sees it end also reaps it.
        co_await WaitUntil([&] { return waitpid(*child, &status, WNOHANG) != 0; });
        // A status of 0 means a normal exit with code 0; a crash or an error code falls through to
        // the sheet.
        if (status == 0) {
            co_return;
        }
    }
    co_await Sheets().ShowLink(url);
}

} // namespace engine
