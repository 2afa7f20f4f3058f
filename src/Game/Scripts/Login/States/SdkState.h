#pragma once

#include <string_view>
#include <vector>

#include "Game/Scripts/Login/States/LoginStateBase.h"

/// Starts the platform's services one after another behind a progress bar. One that has started stays started for
/// the process; one that fails is tried again at the next entry, and the login goes on without it.
class SdkState : public ChainedLoginState {
public:
    Ref<Node> progressContainer;
    Ref<Node> loader;
    Ref<Node> progressThumb;
    float progressThumbMaxWidth = 276;

    Task<> Enter() override;
    void UpdateProgress(float progress);

private:
    struct Service {
        std::string_view sdkName;
        Task<bool> (*initTask)();
        bool success = false;
    };

    void OnCreate() override { InitializeSdkTasks(); }
    static void InitializeSdkTasks();
    static Task<bool> TryToStart(Service service);

    static inline std::vector<Service> _sdkInitStates;
    Tween _progressTween;
};

/// The second pass, just before the connection.
class ComfirmSdkState final : public SdkState {};
