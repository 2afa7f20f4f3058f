#pragma once

#include "Corvane/Prelude.h"
#include "Platform/Core/Component.h"
#include "Platform/Services/Services.h"

namespace KW {

/// Says whether the crash reporter counts uncaught exceptions as fatal.
class CrashlyticsManager : public Component {
public:
    void Init() { SetEnable(true); }
    void SetEnable(bool isEnable) { Services::CrashReports().SetUncaughtExceptionsFatal(isEnable); }
};

} // namespace KW
