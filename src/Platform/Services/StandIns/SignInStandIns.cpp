#include "Platform/Services/StandIns/SignInStandIns.h"

#include <array>
#include <utility>

#include "Platform/Services/EventLog.h"

namespace engine {
namespace {

struct TestAccount {
    const char* id;
    const char* name;
};

constexpr std::array SocialAccounts{TestAccount{"100001", "Robin Hale"}, TestAccount{"100002", "Sam Okafor"},
                                    TestAccount{"100003", "Mika Lind"}};
constexpr std::string_view Friends = R"({"data":[{"id":"200001"},{"id":"200002"},{"id":"200003"}]})";
constexpr std::string_view SessionKey = "socialSession";
constexpr std::chrono::days TokenLife{60};

constexpr TestAccount AppleAccount{"test-apple-user", "Alex Appleby"};
constexpr const char* AppleToken = "test-apple-token";

} // namespace

Task<> SocialStandIn::Initialize(Callback<bool> onGameShown) {
    _onGameShown = std::move(onGameShown);
    _initialized = co_await Respond() == Conduct::Normal;
}

void SocialStandIn::ActivateApp() {
    EventLog::Record("social", "app_activated");
}

Task<SocialService::LoginAnswer> SocialStandIn::LogIn(std::vector<std::string>) {
    const Conduct answer = co_await Respond();
    if (answer == Conduct::Cancel) {
        co_return LoginAnswer::Cancelled;
    }
    if (answer == Conduct::Fail) {
        LogOut();
        co_return LoginAnswer::Finished;
    }

    std::vector<std::string> names;
    for (const TestAccount& account : SocialAccounts) {
        names.emplace_back(account.name);
    }
    _onGameShown(false);
    const auto picked = co_await Sheets().PickAccount(SheetPresenter::AccountKind::Social, names);
    _onGameShown(true);
    if (!picked) {
        co_return LoginAnswer::Cancelled;
    }
    if (*picked == SheetPresenter::FailedSignIn) {
        LogOut();
        co_return LoginAnswer::Finished;
    }
    const std::int64_t expiry = std::chrono::system_clock::to_time_t(Time::Wall() + TokenLife);
    Remember(SessionKey, JsonValue(JsonValue::Object{{"account", JsonValue(SocialAccounts.at(*picked).id)},
                                                     {"expiry", JsonValue(expiry)}}));
    co_return LoginAnswer::Finished;
}

std::optional<AccessToken> SocialStandIn::CurrentToken() const {
    constexpr auto Latest = std::chrono::floor<std::chrono::seconds>(Time::WallTime::duration::max()).count();
    const JsonValue& session = Recall(SessionKey);
    const auto* account = session["account"].If<std::string>();
    const auto* expiry = session["expiry"].If<std::int64_t>();
    if (!account || !expiry || *expiry < 0 || *expiry > Latest) {
        return std::nullopt;
    }
    return AccessToken{"test-token-" + *account, std::chrono::system_clock::from_time_t(*expiry)};
}

void SocialStandIn::LogOut() {
    Remember(SessionKey, {});
}

Task<GraphResult> SocialStandIn::Get(std::string path) {
    if (co_await Respond() != Conduct::Normal) {
        co_return GraphResult{"The social network cannot be reached.", {}};
    }
    if (!CurrentToken()) {
        co_return GraphResult{"Nobody is signed in.", {}};
    }
    if (path != "/me/friends") {
        co_return GraphResult{"Unknown path " + path, {}};
    }
    co_return GraphResult{{}, JsonValue::Parse(Friends)};
}

Task<std::optional<AppleSignInService::CredentialState>> AppleSignInStandIn::GetCredentialState(std::string userId) {
    const Conduct answer = co_await Respond();
    co_await NextUpdate();
    if (answer != Conduct::Normal) {
        co_return std::nullopt;
    }
    co_return userId == AppleAccount.id ? CredentialState::Authorized : CredentialState::NotFound;
}

Task<std::optional<AppleCredential>> AppleSignInStandIn::LogIn(int) {
    std::optional<size_t> picked;
    if (co_await Respond() == Conduct::Normal) {
        picked = co_await Sheets().PickAccount(SheetPresenter::AccountKind::Apple, {AppleAccount.name});
    }
    co_await NextUpdate();
    if (!picked) {
        co_return std::nullopt;
    }
    co_return AppleCredential{AppleCredential::Kind::AppleId, AppleAccount.id, AppleToken};
}

void AppleSignInStandIn::Update() {
    for (const TaskSource<>& answer : std::exchange(_waiting, {})) {
        answer.TrySetResult();
    }
}

Task<> AppleSignInStandIn::NextUpdate() {
    return _waiting.emplace_back().GetTask();
}

} // namespace engine
