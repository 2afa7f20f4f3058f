#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Corvane/Model/Friends.h"
#include "Corvane/Model/Notification.h"
#include "Game/Scripts/Lobby/States/LobbyStateBase.h"
#include "Game/Scripts/StateMachine/StateMachine.h"

namespace KW {
struct Request;
}

class BonusManager;
class ErrorPulse;
class FriendsManager;
class LobbyBoxes;
class LobbyExitState;
class LobbyMeManager;
class Locale;
class PrivateMessageManager;
class ProfileCard;
class SceneLoader;
class TableListManager;
class UINotificationBadge;

/// The lobby scene's state machine. It uncovers the scene, runs the start-up flow of prompts, and passes the server's
/// news on to the widgets and to the current state. The flow's states are components of its own node.
class LobbyManager final : public StateMachine {
public:
    Ref<LobbyStateBase> dialogState;
    Ref<LobbyStateBase> idleState;
    Ref<LobbyStateBase> levelUpState;
    Ref<LobbyExitState> exitState;
    Ref<SceneLoader> sceneLoader;
    Ref<UINotificationBadge> missionNotification;

    // These may be left unset.
    Ref<LobbyBoxes> lobbyBoxes;
    Ref<LobbyMeManager> lobbyMeManager;
    Ref<ProfileCard> profileCard;
    Ref<FriendsManager> friendsManager;
    Ref<PrivateMessageManager> privateMessageManager;
    Ref<TableListManager> tableListManager;
    Ref<BonusManager> bonusManager;
    Ref<Locale> availableMissionsLocale;
    Ref<Locale> availableMissionsLocaleTutorial;
    Ref<Locale> playNowOnlinePlayersLocale;
    /// A short message over the lobby and its dialogs.
    Ref<ErrorPulse> notice;

    /// Covers the scene and then runs `command`, which asks the server for a table. Does nothing outside the lobby, or
    /// while it is being left.
    static void GotoExitState(std::function<void()> command);
    /// Ends the start-up flow once its current step is over.
    static void ClearFlow();
    /// The next lobby to open goes on to a table at once, as its play-now button would.
    static void PlayNowOnArrival() { _playNowOnArrival = true; }
    /// The lobby is open and not being left, with or without dialogs.
    static bool IsAtRest();
    static void Logout();

    LobbyStateBase* CurrentState() const { return CurrentStateBase.As<LobbyStateBase>(); }

    void _GotoExitState(std::function<void()> command);
    /// Queues the states that the remote configuration lists, then the level-up check. Returns the first.
    Ref<LobbyStateBase> SetupFlowStates();
    /// Drops the step that is running and returns the state that follows it.
    Ref<LobbyStateBase> GetNextFlowState();
    /// Plays in the lobby on show. One that the player cannot afford is not left for another without a word.
    void SendPlayNow(bool withBot = false);
    /// Shows the message in the notice, when the scene has one.
    void Tell(Text message);
    /// Where the player tried to sit down: over the table list when it is open.
    void TellTableFull();
    /// Signs in and connects, unless this process has had a connection.
    Task<> Login();

    void OnDialogOpen() override;
    void OnDialogClose() override;

    void OnUpdateMe();
    void OnError(const GameNetworkError& error);
    void OnUpdateLobbyList();
    void OnUpdateLobby();
    void OnUpdateTableList();
    void OnUpdateTable();
    /// The friend is null when the update is about a stranger.
    void OnUpdateFriend(const std::shared_ptr<Friends::Friend>& player);
    void OnUpdateFriendList();
    void OnRemoveFriend() { OnUpdateFriendList(); }
    void OnUpdateMission();
    void OnUpdateBonus(const std::string& id, const Dynamic* information);
    /// Only the idle lobby shows toasts. An invitation that comes while it is not current is kept for it.
    void OnNotification(const Notification& notification);
    /// The kept invitations that still hold their seat, oldest first; none are kept afterwards.
    std::vector<Notification> TakeKeptInvitations();
    void OnRequest(const Request& /*request*/) {}

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> OpenLobby();
    bool IsLeaving() const;

    static inline Ref<LobbyManager> _instance;
    static inline bool _playNowOnArrival = false;

    /// The head is the step that is running.
    std::deque<Ref<LobbyStateBase>> _lobbyFlowStates;

    struct KeptInvitation {
        Notification invitation;
        /// Real seconds.
        double arrival = 0;
    };
    std::vector<KeptInvitation> _keptInvitations;
};
