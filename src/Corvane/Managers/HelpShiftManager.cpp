/*
 * Installs the support desk with the configured identifiers and opens its pages for the current
 * player. Init must come first: it stores the service pointer that SignIn tests, and while that is
 * null both pages stay shut.
 */
#include "Corvane/Managers/HelpShiftManager.h"

#include "Corvane/Corvane.h"
#include "Corvane/Model/Me.h"
#include "Platform/Services/Services.h"

namespace KW {

Task<bool> HelpShiftManager::Init() {
    _instance->_help = &Services::Support();
    _instance->_help->Install(AppIdAndroid(), DomainNameAndroid());
    co_return true;
}

const std::string& HelpShiftManager::AppIdAndroid() {
    return Corvane::Configuration().supportAppId;
}

const std::string& HelpShiftManager::DomainNameAndroid() {
    return Corvane::Configuration().supportDomain;
}

const std::string& HelpShiftManager::AppIdIos() {
    return Corvane::Configuration().supportAppIdIos;
}

const std::string& HelpShiftManager::DomainNameIos() {
    return Corvane::Configuration().supportDomainIos;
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
        // The player is signed in again at each opening, so after a change of account the desk
        // gets the new player's id.
        help->LogIn({{"userId", std::to_string(Me::Player.Id)}});
    }
    return help;
}

} // namespace KW
