/*
 * Opens the two legal pages, reading each address from the remote configuration at the moment of
 * the call.
 */
#include "Game/Scripts/Login/LoginManager.h"

#include "Corvane/Managers/RemoteManager.h"
#include "Platform/Services/Services.h"

void LoginManager::OpenTermsOfService() {
    Services::Links().Open(RemoteManager::RemoteConfig.SupportConfig().TermsOfService);
}

void LoginManager::OpenPrivacyPolicy() {
    Services::Links().Open(RemoteManager::RemoteConfig.SupportConfig().PrivacyPolicy);
}
