#pragma once

#include "Corvane/Prelude.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"

// Managers of services that this build does not use.
namespace KW {

/// Only iOS asks for permission to track.
class IDFAManager : public Component {
private:
    void OnStart() override { Log::Info("App Tracking Transparency status is left alone: the platform is not iOS."); }
};

class IronSourceManager {};

class FirebaseManager : public Component {
public:
    bool IsInitialised = false;

    void Init(const Callback<bool>& /*onInitialize*/) {}
};

class FirebaseNotificationTool : public Component {};

} // namespace KW
