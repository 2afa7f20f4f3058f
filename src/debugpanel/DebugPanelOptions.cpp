/*
 * Turns the panel's rows and buttons into calls on the game. Most of them go through
 * `BrinSr::Instance`, which may be absent: a button then does nothing, and a text row shows an
 * empty string or `NoCompanion`. The two sign-in switches keep no state here but read the
 * companion's flags and ask it for the opposite.
 */
#include "debugpanel/DebugPanelOptions.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/SettingsManager.h"
#include "Game/Prelude.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Platform/Data/Preferences.h"
#include "debugpanel/BrinSr.h"

std::vector<DebugPanelOptions::Member> DebugPanelOptions::Members() {
    // Leaves `read` empty, which is what makes the panel draw a button. The press captures `this`,
    // so the options must outlive presses that are still waiting to be handled.
    const auto button = [this](std::string name, void (DebugPanelOptions::*method)()) {
        return Member{std::move(name), {}, {}, [this, method] { (this->*method)(); }};
    };
    // The names of the last two buttons are chosen now, so a list kept from earlier would show the
    // old ones.
    return {
        {"UserProperties", "Analytics", [this] { return UserProperties(); }, {}},
        button("ShowMediationDebugger", &DebugPanelOptions::ShowMediationDebugger),
        {"CurrentServer", "Network", [this] { return CurrentServer(); }, {}},
        button("TestServer", &DebugPanelOptions::TestServer),
        button("Production", &DebugPanelOptions::Production),
        button("Logout", &DebugPanelOptions::Logout),
        button("PlayWithBot", &DebugPanelOptions::PlayWithBot),
        button("ClearData", &DebugPanelOptions::ClearData),
        {"SignInFaults", "Sign-in", [this] { return SignInFaults(); }, {}},
        button(Banning() ? "LiftBan" : "BanSignIns", &DebugPanelOptions::ToggleBan),
        button(Offering() ? "StopOfferingUpdate" : "OfferUpdate", &DebugPanelOptions::ToggleUpdate),
    };
}

std::string DebugPanelOptions::UserProperties() const {
    return BrinSr::Instance ? BrinSr::Instance->GetUserProperties() : std::string();
}

void DebugPanelOptions::ShowMediationDebugger() {
    if (BrinSr::Instance) {
        BrinSr::Instance->ShowMediationDebugger();
    }
}

std::string DebugPanelOptions::CurrentServer() {
    const BrinSr* companion = BrinSr::Instance.Get();
    if (!companion) {
        _currentServer = NoCompanion;
    } else {
        // A companion without a configuration counts as "Production".
        _currentServer = companion->gameConfiguration && companion->gameConfiguration->isTest ? "Test" : "Production";
    }
    return _currentServer;
}

void DebugPanelOptions::TestServer() {
    if (BrinSr::Instance) {
        BrinSr::Instance->ChangeServer(true);
    }
}

void DebugPanelOptions::Production() {
    if (BrinSr::Instance) {
        BrinSr::Instance->ChangeServer(false);
    }
}

void DebugPanelOptions::Logout() {
    BrinSr::RestartLogin();
    SettingsManager::SetLastLoginType(LoginType::None);
}

void DebugPanelOptions::PlayWithBot() {
    LobbyManager::GotoExitState([] { GameNetwork::SendPlayNow(Dynamic{{"noShuffle", true}, {"bot", 0}}); });
}

void DebugPanelOptions::ClearData() {
    Preferences::DeleteAll();
    Preferences::Save();
}

// The flags live on the companion, which survives the login's restart. Without one, both count as
// off.
bool DebugPanelOptions::Banning() {
    return BrinSr::Instance && BrinSr::Instance->signInsBanned;
}

bool DebugPanelOptions::Offering() {
    return BrinSr::Instance && BrinSr::Instance->updateOffered;
}

std::string DebugPanelOptions::SignInFaults() const {
    if (!BrinSr::Instance) {
        return NoCompanion;
    }
    // Comes before the flags: without levers neither can be set, and "None" would wrongly suggest
    // that this server can be switched.
    if (!BrinSr::Instance->serverLevers) {
        return "On another server: start that one with --ban or --offer-update";
    }
    if (Banning() || Offering()) {
        return Banning() && Offering() ? "Banned, update offered" : Banning() ? "Banned" : "Update offered";
    }
    return "None";
}

void DebugPanelOptions::ToggleBan() {
    if (BrinSr::Instance) {
        // With the flag off this asks for a ban, and the next press lifts it. If there are no
        // levers the flag stays off, and the button keeps its name.
        BrinSr::Instance->BanSignIns(!Banning());
    }
}

void DebugPanelOptions::ToggleUpdate() {
    if (BrinSr::Instance) {
        BrinSr::Instance->OfferUpdate(!Offering());
    }
}
