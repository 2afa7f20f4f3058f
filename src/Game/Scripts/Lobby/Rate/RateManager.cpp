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
    container->SetActive(false);
}

void RateManager::Rate() {
    Review().Forget();
    CloseSoon().Forget();
}

Task<> RateManager::Review() {
    _reviewManager = &Services::Review();
    _playReviewInfo = co_await _reviewManager->RequestReviewFlow();
    if (_playReviewInfo) {
        co_await _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    }
    _playReviewInfo.reset();
}

Task<> RateManager::CloseSoon() {
    co_await Delay(ShownTime);
    Close();
}
