#include "Corvane/Managers/HelpShiftManager.h"

#include "Corvane/Corvane.h"
#include "Corvane/Model/Me.h"
#include "Platform/Services/Services.h"

namespace KW {

Task<bool> HelpShiftManager::Init() {
    const GameConfiguration& config = Corvane::Configuration();
    _instance->_help = &Services::Support();
    _instance->_help->Install(config.supportAppId, config.supportDomain);
    co_return true;
}

void HelpShiftManager::ShowFaQs() {
    if (SupportService* help = SignIn()) {
        help->ShowFaqs();
    }
}

void HelpShiftManager::ShowConversation() {
    if (SupportService* help = SignIn()) {
        help->ShowConversation({"lobbyfeedback"});
    }
}

SupportService* HelpShiftManager::SignIn() {
    SupportService* help = _instance->_help;
    if (help) {
        help->LogIn({{"userId", std::to_string(Me::Player.Id)}});
    }
    return help;
}

} // namespace KW
