/*
 * Opens the lobby, steps through its start-up prompts and sends the server's news to whichever
 * widgets the scene has. OpenLobby fills the counters, waits for the scene to be uncovered and
 * enters the first flow state; GetNextFlowState then leads from step to step and ends at
 * idleState. Every way to a table goes through _GotoExitState, which keeps the request as a
 * command for exitState. The static functions reach the lobby through _instance, set in OnCreate,
 * and handlers check CurrentState because news can come before there is one.
 */
#include "Game/Scripts/Lobby/LobbyManager.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/GameNetworkError.h"
#include "Corvane/Http.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Managers/AudioManager.h"
#include "Corvane/Managers/RemoteManager.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Model/Missions.h"
#include "Corvane/SettingsManager.h"
#include "Game/Scripts/Lobby/DailyBonus/BonusManager.h"
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBoxes.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Lobby/Social/Friends/FriendsManager.h"
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageManager.h"
#include "Game/Scripts/Lobby/States/LobbyExitState.h"
#include "Game/Scripts/Lobby/TableList/TableListManager.h"
#include "Game/Scripts/Profile/ProfileCard.h"
#include "Game/Scripts/SceneLoader/SceneLoader.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Game/Scripts/Util/UI/UINotificationBadge.h"
#include "Platform/Services/Services.h"

namespace {

/// Seconds that a notice stays, long enough to read a line twice.
constexpr float NoticeHold = 3;
/// Real seconds that a kept invitation is shown for. The server holds an invited seat for 45 s; this leaves the player
/// time to sit down.
constexpr double InvitationLife = 40;

// Returns the first state component on the node with this ID, or null when there is none.
LobbyStateBase* FindState(const Node& node, int stateID) {
    for (const auto& component : node.Components()) {
        if (auto* state = dynamic_cast<LobbyStateBase*>(component.get()); state && state->stateID == stateID) {
            return state;
        }
    }
    return nullptr;
}

void ShowCount(const Ref<Locale>& label, int count) {
    if (label) {
        label->Set(count);
    }
}

} // namespace

void LobbyManager::OnCreate() {
    _instance = this;
}

void LobbyManager::OnStart() {
    OpenLobby().Forget();
}

Task<> LobbyManager::OpenLobby() {
    AudioManager::PlayMusic();
    // The counters are filled before the wait below, so they are right by the time the scene is
    // uncovered.
    OnUpdateMission();
    if (lobbyMeManager) {
        lobbyMeManager->Refresh();
    }
    ShowCount(availableMissionsLocale, Missions::AvailableMissions());
    ShowCount(availableMissionsLocaleTutorial, Missions::AvailableMissions());
    ShowCount(playNowOnlinePlayersLocale, Lobbies::TotalOnlinePlayers());
    co_await sceneLoader->Enter();
    AnalyticEvents::LobbyScene();
    // The flag is static, so it can be set before this lobby exists; exchanging it for false makes
    // it work for one arrival only.
    if (std::exchange(_playNowOnArrival, false)) {
        // Short of chips, the store opens instead, over the lobby's usual start.
        SendPlayNow(false);
        // True once SendPlayNow has entered exitState. Starting the flow then would replace that
        // state and break off the departure. In the other cases, such as no known lobby or too few
        // chips, the usual start goes on.
        if (IsLeaving()) {
            co_return;
        }
    }
    ChangeState(SetupFlowStates());
    if (lobbyMeManager) {
        // What changed on the way here, such as a forfeit, is shown even while the flow's first dialog is up.
        lobbyMeManager->Reconcile();
    }
}

Ref<LobbyStateBase> LobbyManager::SetupFlowStates() {
    for (const int stateID : RemoteManager::RemoteConfig.LobbyFlowOrder()) {
        // An ID in the configuration without a matching component is skipped. If it lists 3 and 7
        // and the node only has 7, the queue is state 7 and then levelUpState.
        if (LobbyStateBase* state = FindState(GetNode(), stateID)) {
            _lobbyFlowStates.emplace_back(state);
        }
    }
    // Added unconditionally, so the queue is never empty here and front() is valid.
    _lobbyFlowStates.push_back(levelUpState);
    return _lobbyFlowStates.front();
}

// With a queue of one prompt and levelUpState, the first call drops the prompt and returns
// levelUpState, and the second empties the queue and returns idleState. Further calls keep
// returning idleState.
Ref<LobbyStateBase> LobbyManager::GetNextFlowState() {
    if (!_lobbyFlowStates.empty()) {
        _lobbyFlowStates.pop_front();
    }
    return _lobbyFlowStates.empty() ? idleState : _lobbyFlowStates.front();
}

void LobbyManager::ClearFlow() {
    if (_instance) {
        // The single entry stands in for the running step at the head. The next GetNextFlowState
        // pops it and finds the queue empty, so the lobby goes to idleState and levelUpState is
        // not entered from here.
        _instance->_lobbyFlowStates = {_instance->levelUpState};
    }
}

bool LobbyManager::IsAtRest() {
    return _instance && _instance->CurrentState() && !_instance->IsLeaving();
}

void LobbyManager::GotoExitState(std::function<void()> command) {
    if (_instance) {
        _instance->_GotoExitState(std::move(command));
    }
}

void LobbyManager::_GotoExitState(std::function<void()> command) {
    // The first departure wins: a second tap must not replace the command of the one under way.
    if (IsLeaving()) {
        return;
    }
    AudioManager::StopMusic();
    // Stored before the change of state, so that exitState already has its command when it is
    // entered.
    exitState->Command = std::move(command);
    ChangeState(exitState);
}

bool LobbyManager::IsLeaving() const {
    return CurrentState() == exitState.Get();
}

void LobbyManager::SendPlayNow(bool withBot) {
    // Null when no lobby is known yet, in which case there is nothing to play in.
    const auto* lowest = Lobbies::ParamsOf(0);
    if (!lowest) {
        return;
    }
    // Below the minimum bet of lobby 0 the store opens. The check after it covers the lobby on
    // show: with minimum bets of 100 and 5000 and the second lobby showing, 60 chips open the
    // store, 800 bring the notice, and 5000 are enough to play.
    if (Me::Player.Money < lowest->MinBet) {
        StoreManager::Show("playnow");
        return;
    }
    // The server would seat the player in the lobby joined last, which is not the one on show.
    if (const auto shown = Lobbies::CurrentLobby(); shown && Me::Player.Money < shown->Params.MinBet) {
        Tell(Text("Lobby.cannotAfford").WithValues({shown->Name, shown->Params.MinBet}));
        return;
    }
    const Dynamic parameters = withBot ? Dynamic{{"noShuffle", true}, {"bot", 0}} : Dynamic{};
    TableManager::Source = "playnow";
    // The command runs later, after this function has returned, so the parameters are captured by
    // value.
    _GotoExitState([parameters] { GameNetwork::SendPlayNow(parameters); });
}

void LobbyManager::Logout() {
    if (SettingsManager::LastLoginType() == LoginType::Facebook) {
        Services::Social().LogOut();
    }
    DialogBase::CloseAll();
    Tween::StopAll();
    // This also forgets the kind of login.
    GameNetwork::Close();
    // A negative balance means that none has been acknowledged. PlayDefaultCoinAnimation stops at
    // it, so the next account's chips are not counted up from this one's.
    Me::Player.OldMoney = -1;
    Me::Player.OldLevelProgress = -1;
    Scenes::Load("LoginScene");
}

Task<> LobbyManager::Login() {
    // Any earlier connection in this process is enough to skip the login, even if it has since
    // closed.
    if (GameNetwork::ConnectionVersion > 0) {
        co_return;
    }
    const LoginResult result = co_await Http::Auth();
    // A failed login is neither reported nor retried here; the lobby stays unconnected.
    if (result.Success) {
        Log::Info("::::::::::::Success:Corvane login");
        GameNetwork::Connect(result.GameHost, result.GamePorts(), result.PlayerId, result.DeviceKey,
                             result.PlayerSessionId);
    }
}

void LobbyManager::OnDialogOpen() {
    if (LobbyStateBase* state = CurrentState()) {
        state->OnDialogOpen();
    }
}

void LobbyManager::OnDialogClose() {
    if (LobbyStateBase* state = CurrentState()) {
        state->OnDialogClose();
    }
}

// The player's money affects more than the panel: the table list is told as well, and an open
// profile card takes the update as the success of its request.
void LobbyManager::OnUpdateMe() {
    if (lobbyMeManager) {
        lobbyMeManager->Refresh();
    }
    if (profileCard) {
        profileCard->OnSuccess();
    }
    if (tableListManager) {
        tableListManager->OnMoneyChanged();
    }
}

void LobbyManager::Tell(Text message) {
    if (notice) {
        notice->Play(std::move(message), NoticeHold);
    }
}

void LobbyManager::TellTableFull() {
    if (tableListManager && tableListManager->IsOpen) {
        tableListManager->OnErrorTableFull();
    } else {
        Tell(Text("TableList.full"));
    }
}

// The tests do not exclude each other: a widget that knows the error shows it, and the current
// state hears of it in any case.
void LobbyManager::OnError(const GameNetworkError& error) {
    // While the lobby is being left, the curtain would hide the message: the way back tells it.
    if (error.Type == GameNetwork::ErrTableFull && tableListManager && !IsLeaving()) {
        tableListManager->OnErrorTableFull();
    }
    if (error.Type == GameNetwork::ErrMonthlyLimit && profileCard) {
        profileCard->OnErrorMonthlyLimit();
    }
    if (error.Type == GameNetwork::ErrUnexpected && profileCard) {
        profileCard->OnRefused();
    }
    if (LobbyStateBase* state = CurrentState()) {
        state->OnError(error);
    }
}

void LobbyManager::OnUpdateLobbyList() {
    if (lobbyBoxes) {
        lobbyBoxes->Refresh();
    }
    if (LobbyStateBase* state = CurrentState()) {
        state->OnUpdateLobbyList();
    }
}

void LobbyManager::OnUpdateLobby() {
    // News of the lobby can change its tables, so the list is refreshed along with the state.
    OnUpdateTableList();
    if (LobbyStateBase* state = CurrentState()) {
        state->OnUpdateLobby();
    }
}

void LobbyManager::OnUpdateTableList() {
    if (tableListManager) {
        tableListManager->Refresh();
    }
}

void LobbyManager::OnUpdateTable() {
    if (IsLeaving()) {
        // During a departure this is the table that was asked for, so exitState takes it.
        exitState->OnUpdateTable();
    } else {
        // Nobody is waiting for a table any more: joining its lobby gives the seat back.
        if (Lobbies::CurrentLobbyId) {
            GameNetwork::SendJoinLobby(*Lobbies::CurrentLobbyId);
        }
    }
}

void LobbyManager::OnUpdateFriend(const std::shared_ptr<Friends::Friend>& player) {
    if (friendsManager) {
        friendsManager->OnUpdate();
    }
    if (privateMessageManager) {
        privateMessageManager->OnUpdate(player);
    }
    if (LobbyStateBase* state = CurrentState()) {
        state->OnUpdateFriendList();
    }
    if (profileCard && player) {
        profileCard->OnUpdateFriend(*player);
    }
}

void LobbyManager::OnUpdateFriendList() {
    if (friendsManager) {
        friendsManager->OnUpdate();
    }
    if (LobbyStateBase* state = CurrentState()) {
        state->OnUpdateFriendList();
    }
}

void LobbyManager::OnUpdateMission() {
    // Unlike the optional widgets, this badge is used without a check and must be set in the
    // scene. OpenLobby calls this too, for the count at the start.
    missionNotification->SetCount(Missions::CompletedMissions());
}

void LobbyManager::OnUpdateBonus(const std::string& id, const Dynamic* /*information*/) {
    if (bonusManager) {
        bonusManager->OnUpdateBonus(id);
    }
}

void LobbyManager::OnNotification(const Notification& notification) {
    LobbyStateBase* state = CurrentState();
    // Also true before the first state is entered, so an invitation that comes while the scene is
    // still covered is kept.
    if (notification.Type == Notification::NotificationType::TableInvite && state != idleState.Get()) {
        // A newer invitation to the same table stands for the older one.
        const auto table = [](const Notification& invitation) {
            return invitation.TableInvite ? invitation.TableInvite->Location : std::nullopt;
        };
        // Erasing before appending keeps the list in order of arrival, with the renewed invitation
        // last and its time starting afresh. Two invitations without a location compare equal, so
        // the later replaces the earlier.
        std::erase_if(_keptInvitations,
                      [&](const KeptInvitation& kept) { return table(kept.invitation) == table(notification); });
        _keptInvitations.push_back({notification, Time::Real()});
        return;
    }
    // Other notifications are not kept: without a current state they are dropped.
    if (state) {
        state->OnNotification(notification);
    }
}

std::vector<Notification> LobbyManager::TakeKeptInvitations() {
    std::vector<Notification> valid;
    // The exchange empties the member first, so invitations that are too old are discarded for
    // good. One that is 39 s old is returned, one of exactly 40 s is not.
    for (KeptInvitation& kept : std::exchange(_keptInvitations, {})) {
        if (Time::Real() - kept.arrival < InvitationLife) {
            valid.push_back(std::move(kept.invitation));
        }
    }
    return valid;
}
