#pragma once

#include <string>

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

    /// The desk's identifier of this game and its host, for each build. The desktop installs with the Android pair.
    static const std::string& AppIdAndroid();
    static const std::string& DomainNameAndroid();
    static const std::string& AppIdIos();
    static const std::string& DomainNameIos();

private:
    /// The desk with the player signed in, or null.
    static SupportService* SignIn();

    SupportService* _help = nullptr;
};

} // namespace KW
