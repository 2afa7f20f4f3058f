/*
 * Carries the panel's requests out on the running game. A change goes to the shared configuration
 * or to a server lever first and the login restarts after it, so that the next sign-in runs under
 * the new value.
 */
#include "debugpanel/BrinSr.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AnalyticsManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

void BrinSr::Create(std::optional<ServerLevers> levers) {
    BrinSr& companion = Scenes::Root().AddChild("BrinSr").Add<BrinSr>();
    companion.gameConfiguration = GameConfiguration::Installed();
    companion.serverLevers = std::move(levers);
}

void BrinSr::OnCreate() {
    // A later copy destroys its own node and leaves `Instance` alone, so the flags and levers that
    // the panel reads stay those of the first.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    Scenes::KeepAcrossLoads(GetNode());
}

std::string BrinSr::GetUserProperties() const {
    return AnalyticsManager::IsInitialised() ? AnalyticEvents::UserPropertiesLog : std::string();
}

void BrinSr::RestartLogin() {
    DialogBase::CloseAll();
    Tween::StopAll();
    GameNetwork::Close();
    Scenes::Load("LoginScene");
}

void BrinSr::ChangeServer(bool isTest) {
    if (gameConfiguration) {
        gameConfiguration->isTest = isTest;
    }
    RestartLogin();
}

void BrinSr::ShowMediationDebugger() {
    AdsManager::ShowAppMaxDebugger();
}

void BrinSr::BanSignIns(bool banned) {
    // Without levers nothing is stored and the login is not restarted.
    if (serverLevers) {
        signInsBanned = banned;
        serverLevers->banSignIns(banned);
        RestartLogin();
    }
}

void BrinSr::OfferUpdate(bool offered) {
    if (serverLevers) {
        updateOffered = offered;
        serverLevers->offerUpdate(offered);
        RestartLogin();
    }
}
