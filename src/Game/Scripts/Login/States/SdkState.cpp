/*
 * Starts eight services in a fixed order, one at a time, behind a bar that grows with each
 * attempt. The list and its success flags are static, so later entries and the derived second pass
 * share them and try only what has not yet succeeded. `OnCreate` must have filled the list before
 * `Enter` runs; with an empty list `Enter` finds nothing pending and moves on at once.
 */
#include "Game/Scripts/Login/States/SdkState.h"

#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AnalyticsManager.h"
#include "Corvane/Managers/AppsflyerManager.h"
#include "Corvane/Managers/FacebookManager.h"
#include "Corvane/Managers/HelpShiftManager.h"
#include "Corvane/Managers/PushNotificationManager.h"
#include "Corvane/Managers/RemoteManager.h"
#include "Game/Scripts/Util/UI/UIExtensions.h"
#include "Platform/Services/Services.h"

namespace {

constexpr double PauseAfterService = 0.005;
constexpr float ProgressStepDuration = 0.1f;

} // namespace

void SdkState::InitializeSdkTasks() {
    // A second state created in the same process must not refill the list, as that would clear the
    // flags and start running services again.
    if (!_sdkInitStates.empty()) {
        return;
    }
    Services::GameAnalytics().Initialize();
    _sdkInitStates = {{"Facebook", &FacebookManager::Init},
                      {"Analytics", &AnalyticsManager::Init},
                      {"Remote", &RemoteManager::Init},
                      {"PushNotification", &PushNotificationManager::Init},
                      {"Ads", &AdsManager::Init},
                      {"AnalyticEvents", &AnalyticEvents::Init},
                      {"Appsflyer", &AppsflyerManager::Init},
                      {"HelpShift", &HelpShiftManager::Init}};
}

Task<> SdkState::Enter() {
    const auto pending = std::ranges::count(_sdkInitStates, false, &Service::success);
    if (pending == 0) {
        Log::Info("All SDKs are already initialized successfully.");
        MoveOn();
        co_return;
    }

    loader->SetActive(false);
    UpdateProgress(0);
    progressContainer->SetActive(true);
    Log::Info("Trying {} SDKs...", pending);
    int tried = 0;
    for (Service& service : _sdkInitStates) {
        if (!service.success) {
            // `service` is a reference, so the result lands in the static list; `TryToStart`
            // itself works on a copy.
            service.success = co_await TryToStart(service);
            co_await Delay(PauseAfterService);
            // Failures count as well, so the bar always reaches its end: the second of four
            // attempts gives 0.5.
            UpdateProgress(static_cast<float>(++tried) / static_cast<float>(pending));
            Log::Info("{} {}", service.sdkName,
                      service.success ? "initialized successfully!" : "initialization failed.");
        }
    }
    loader->SetActive(true);
    MoveOn();
}

Task<bool> SdkState::TryToStart(Service service) {
    Log::Info("Trying {}...", service.sdkName);
    try {
        // Awaited inside the try, so that an exception from the task becomes false and the loop
        // goes on to the next service.
        co_return co_await service.initTask();
    } catch (const std::exception& failure) {
        Log::Warning("{} could not start: {}", service.sdkName, failure.what());
    }
    co_return false;
}

void SdkState::UpdateProgress(float progress) {
    _progressTween.Stop();
    _progressTween =
        Tween::Value(this, progressThumb->SizeDelta().x, progressThumbMaxWidth * progress, {ProgressStepDuration},
                     [this](double width) { UIExtensions::SetSizeDelta(progressThumb, static_cast<float>(width)); });
}
