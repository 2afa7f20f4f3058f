/*
 * Decides, step by step, which prompts greet the player at start-up. Each Enter works out whether
 * its prompt is due from the remote configuration or the player's tutorial flags and passes that
 * to ShowOrSkip with the action that opens it. The offer, rating and notification steps also
 * record the time of showing, which a skipped prompt leaves untouched. A shown prompt holds the
 * flow until its dialog closes.
 */
#include "Game/Scripts/Lobby/States/PromptStates.h"

#include <vector>

#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/DateTime.h"
#include "Corvane/Model/Me.h"
#include "Corvane/R.h"
#include "Game/Scripts/Lobby/Offer/LobbyOfferManager.h"
#include "Game/Scripts/Lobby/Rate/RateManager.h"
#include "Game/Scripts/Lobby/StayUpToDate/StayUpToDateManager.h"
#include "Game/Scripts/Tutorial/DailyBonusTutorial/DailyBonusTutorial.h"
#include "Game/Scripts/Tutorial/MissionsTutorial/MissionsTutorial.h"
#include "Game/Scripts/Tutorial/Tutorial.h"

namespace {

/// Another client type plays the tutorials elsewhere.
constexpr int WithoutTutorials = 2;

// Keeps the keys and drops the versions: offers {7: 2, 9: 1} give the ids 7 and 9.
std::vector<int> OfferIds(const RemoteConfig::OfferVersions& offers) {
    std::vector<int> ids;
    for (const auto& [id, version] : offers) {
        ids.push_back(id);
    }
    return ids;
}

bool TutorialsApply() {
    return R::ClientType() != WithoutTutorials;
}

} // namespace

// Runs the action before returning, so the callers' lambdas can capture this without outliving the
// state. An action has to open a dialog, since only a closing dialog moves the flow on from there.
void FlowPromptState::ShowOrSkip(bool due, const std::function<void()>& show) {
    if (due) {
        show();
    } else {
        MoveOn();
    }
}

Task<> OfferState::Enter() {
    ShowOrSkip(RemoteManager::RemoteConfig.ShowStandardOffers(), [this] {
        offerManager->Show(OfferIds(RemoteManager::RemoteConfig.StandardOffers()), LobbyOfferManager::NoOffer);
        // Written only when the offers are really shown, along with the call that shows them.
        Me::LastStandardOfferShowTime = DateTime::Now();
    });
    return {};
}

Task<> SpecialOfferState::Enter() {
    ShowOrSkip(RemoteManager::RemoteConfig.ShowSpecialOffers(), [this] {
        offerManager->Show(OfferIds(RemoteManager::RemoteConfig.SpecialOffers()), LobbyOfferManager::NoOffer);
        Me::LastSpecialOfferShowTime = DateTime::Now();
    });
    return {};
}

Task<> RateState::Enter() {
    ShowOrSkip(RemoteManager::RemoteConfig.ShowRate(), [this] {
        rateManager->Open();
        Me::SetLastRateShowTime(DateTime::Now());
    });
    co_await NextFrame();
}

Task<> StayUpToDateState::Enter() {
    ShowOrSkip(RemoteManager::RemoteConfig.ShowStayUpToDate(), [this] {
        stayUpToDateManager->Open();
        Me::SetLastStayUpToDateShowTime(DateTime::Now());
    });
    co_await NextFrame();
}

Task<> TutorialState::Enter() {
    ShowOrSkip(!Me::PlayedTutorial() && TutorialsApply(), [this] { tutorial->Open(); });
    co_await NextFrame();
}

Task<> DailyBonusTutorialState::Enter() {
    const auto bonus = Bonus::Find("time");
    // No time bonus, or one with 1 or more remaining, marks the tutorial as played. This runs
    // before the decision below, which then skips it, and it applies even to a player who has not
    // played the main tutorial yet.
    if (!bonus || bonus->Remaining() >= 1) {
        Me::SetPlayedDailyBonusTutorial(true);
    }
    // The main tutorial comes first: until it has been played, this one is passed over without
    // being marked, provided the bonus can be claimed.
    const bool due = Me::PlayedTutorial() && !Me::PlayedDailyBonusTutorial() && TutorialsApply();
    ShowOrSkip(due, [this] { tutorial->Open(); });
    co_await NextFrame();
}

Task<> MissionsTutorialState::Enter() {
    // Unlike the daily bonus step, this one does not ask whether the main tutorial has been
    // played.
    ShowOrSkip(!Me::PlayedMissionsTutorial() && TutorialsApply(), [this] { tutorial->Open(); });
    co_await NextFrame();
}
