/*
 * Simulates rewarded ads and the consent question, with sheets in place of an ad network. `Load`
 * and `Show` leave the work to coroutines that first wait for `Respond`, so their outcome reaches
 * the game later through events, while the consent calls return an error that is empty on success.
 * The conduct that `Respond` yields decides whether a step fails, runs with the player or ends as
 * if cancelled.
 */
#include "Platform/Services/StandIns/AdStandIns.h"

#include "Platform/Services/EventLog.h"

namespace engine {
namespace {

constexpr std::string_view ConsentKey = "adConsent";

} // namespace

Task<bool> AdStandIn::Initialize(std::string, std::string) {
    _initialized = co_await Respond() == Conduct::Normal;
    co_return _initialized;
}

void AdStandIn::Load(const std::string& adUnitId) {
    Fill(adUnitId).Forget();
}

void AdStandIn::Show(const std::string& adUnitId, const std::optional<std::string>&) {
    // Spent before the first wait, so `IsReady` is false at once and stays so until the next fill.
    _loadedUnit.reset();
    Play(adUnitId).Forget();
}

void AdStandIn::ShowDebugger() {
    EventLog::Record("ads", "debugger_shown");
}

// The id is taken by value because the coroutine may outlive the string given to `Load`.
Task<> AdStandIn::Fill(std::string adUnitId) {
    if (co_await Respond() == Conduct::Fail) {
        onLoadFailed();
        co_return;
    }
    _loadedUnit = std::move(adUnitId);
    onLoaded();
}

Task<> AdStandIn::Play(std::string adUnitId) {
    const Conduct answer = co_await Respond();
    if (answer == Conduct::Fail) {
        onDisplayFailed("The video could not be played.");
        co_return;
    }
    onDisplayed();
    // Revenue counts from the start of the showing, so a video that is closed early or stops
    // playing has still paid.
    onRevenuePaid({"simulated", adUnitId, "REWARDED", revenue});
    using Video = SheetPresenter::Video;
    Video video = Video::Closed;
    // Any other conduct leaves `Closed`: the ad is displayed and hidden without a reward.
    if (answer == Conduct::Normal) {
        video = co_await Sheets().PlayVideo(VideoSeconds);
    }
    if (video == Video::Failed) {
        onDisplayFailed("The video stopped playing.");
        co_return;
    }
    if (video == Video::Watched) {
        onRewarded(RewardAmount);
    }
    onHidden();
}

Task<ConsentService::Error> ConsentStandIn::Update(ConsentRequest) {
    if (co_await Respond() == Conduct::Fail) {
        co_return "The consent service cannot be reached.";
    }
    co_return std::nullopt;
}

bool ConsentStandIn::CanRequestAds() const {
    return !RecallText(ConsentKey).empty();
}

Task<ConsentService::Error> ConsentStandIn::ShowFormIfRequired() {
    using Consent = SheetPresenter::Consent;
    const Conduct answer = co_await Respond();
    // A kept answer wins over the conduct: even `Fail` gives no error once the player has chosen.
    if (CanRequestAds()) {
        co_return std::nullopt;
    }
    Consent choice = Consent::Dismissed;
    if (answer == Conduct::Normal) {
        choice = co_await Sheets().AskConsent();
    }
    if (choice == Consent::Dismissed) {
        co_return "The consent form was not answered.";
    }
    Remember(ConsentKey, JsonValue(choice == Consent::Personalised ? "personalised" : "basic"));
    co_return std::nullopt;
}

void ConsentStandIn::Reset() {
    Remember(ConsentKey, {});
}

} // namespace engine
