/*
 * Keeps one overlay alive across scenes and switches its panels by the connection state passed to
 * Open. Reconnect later acts on the state that Open stored last.
 */
#include "Game/Scripts/ConnectionError/ConnectionErrorManager.h"

#include "Game/Scripts/StateMachine/DialogBase.h"

namespace {

using State = GameNetwork::StateEnum;

constexpr std::string_view LoginScene = "LoginScene";
constexpr double HideDelay = 1;

} // namespace

void ConnectionErrorManager::OnCreate() {
    if (_instance) {
        GetNode().Destroy();
        return;
    }
    Scenes::KeepAcrossLoads(GetNode());
    _instance = this;
}

void ConnectionErrorManager::Open(State state) {
    // Leaves before the state is stored, so what is reported during the login does not affect
    // Reconnect.
    if (!_instance || Scenes::ActiveName() == LoginScene) {
        return;
    }
    _instance->_state = state;
    // Relies on the order of StateEnum: the states declared after Connected bring the dialog up.
    _instance->dialog->SetActive(state > State::Connected);
    _instance->connecting->SetActive(state == State::Connecting);
    _instance->disconnected->SetActive(state == State::Disconnected || state == State::KilledByServer);
}

void ConnectionErrorManager::Reconnect() {
    if (!_instance) {
        return;
    }
    if (_instance->_state != State::KilledByServer) {
        GameNetwork::ReConnect();
        return;
    }
    DialogBase::CloseAll();
    Tween::StopAll();
    _instance->dialog->SetActive(false);
    Scenes::Load(LoginScene);
}

Task<> ConnectionErrorManager::HideDialogAfterDelay() {
    co_await Delay(HideDelay);
    dialog->SetActive(false);
}
