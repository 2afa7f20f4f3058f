#include "debugpanel/BrinSr.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Managers/AdsManager.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AnalyticsManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"

void BrinSr::Create() {
    Scenes::Root().AddChild("BrinSr").Add<BrinSr>().gameConfiguration = GameConfiguration::Installed();
}

void BrinSr::OnCreate() {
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

void BrinSr::ChangeServer(bool isTest) {
    DialogBase::CloseAll();
    Tween::StopAll();
    if (gameConfiguration) {
        gameConfiguration->isTest = isTest;
    }
    GameNetwork::Close();
    Scenes::Load("LoginScene");
}

void BrinSr::ShowMediationDebugger() {
    AdsManager::ShowAppMaxDebugger();
}
