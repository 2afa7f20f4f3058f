/*
 * Starts two independent tasks on opening: the store's review flow and a timed close. Closing the
 * dialog cancels only the timer, so a review already under way carries on.
 */
#include "Game/Scripts/Lobby/Rate/RateManager.h"

#include "Platform/Services/Services.h"

namespace {

constexpr double ShownTime = 1;

} // namespace

void RateManager::OnOpen() {
    container->SetActive(true);
    Rate();
}

void RateManager::OnClose() {
    _closing.Cancel();
    container->SetActive(false);
}

void RateManager::Rate() {
    Review().Forget();
    CloseSoon(_closing.Renew()).Forget();
}

Task<> RateManager::Review() {
    _reviewManager = &Services::Review();
    _playReviewInfo = co_await _reviewManager->RequestReviewFlow();
    // Without a ticket the launch is skipped, and the dialog still closes on its timer.
    if (_playReviewInfo) {
        co_await _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    }
    _playReviewInfo.reset();
}

Task<> RateManager::CloseSoon(CancellationToken token) {
    co_await Delay(ShownTime, std::move(token));
    Close();
}
