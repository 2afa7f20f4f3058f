#pragma once

#include "Corvane/Managers/ServiceManager.h"

namespace engine {
class SupportService;
}

namespace KW {

/// The support desk. Until it has been installed, showing it does nothing.
class HelpShiftManager : public ServiceManager<HelpShiftManager> {
public:
    HelpShiftManager() { _instance = this; }

    /// Always true, at once.
    static Task<bool> Init();
    static void ShowFaQs();
    static void ShowConversation();

private:
    /// The desk with the player signed in, or null.
    static SupportService* SignIn();

    SupportService* _help = nullptr;
};

} // namespace KW
