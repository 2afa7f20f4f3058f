#pragma once

#include <optional>
#include <string>

#include "Corvane/Model/Friends.h"
#include "Game/Scripts/StateMachine/StateMachine.h"
#include "Game/Scripts/Table/TableData.h"

namespace KW {
class Dynamic;
struct GameNetworkError;
} // namespace KW

class Card;
class CardLayer;
class GamePlayWarnings;
class GameStateBase;
class InitialState;
class MissionNotification;
class ProfileCard;
class RushTimer;
class SceneLoader;
class SeatLost;
class Seat;
class TableExitState;
class TableInviteManager;
class TableTexture;
class UILayer;

/// The heart of the table scene. It keeps the facts of the hand being played, applies what the server reports, tells
/// the current game state about it, and sends the player's moves.
class TableManager : public StateMachine {
public:
    /// How the table was joined. The lobby sets it before the scene loads.
    static inline std::string Source;

    Ref<Seat> playerSeat;
    Ref<Seat> opponentSeat;
    Ref<TableInviteManager> tableInviteManager;
    Ref<GamePlayWarnings> gamePlayWarnings;
    Ref<CardLayer> cardLayer;
    Ref<UILayer> uiLayer;
    Ref<SceneLoader> sceneLoader;
    Ref<TableTexture> tableTexture;
    Ref<RushTimer> rushTimer;
    Ref<ProfileCard> profileCard;
    Ref<MissionNotification> missionNotification;
    /// Optional: says why the server took the player off the table.
    Ref<SeatLost> seatLost;

    Ref<GameStateBase> waitingState;
    Ref<GameStateBase> startingState;
    Ref<GameStateBase> dealingState;
    Ref<GameStateBase> playerTurnState;
    Ref<GameStateBase> opponentTurnState;
    Ref<GameStateBase> checkState;
    Ref<GameStateBase> rushTimerEndState;
    Ref<GameStateBase> meldingState;
    Ref<GameStateBase> gameOverState;
    Ref<InitialState> initialState;
    Ref<TableExitState> exitState;

    /// Seconds on the rush clock when it was last reported.
    float rushTime = 0;
    /// Seconds left of the turn or the countdown.
    float remainingTime = 0;
    int whoisTurn = PlayerSide;
    /// Of `PassBit`.
    int passFlag = 0;
    /// The last hand has ended the match.
    bool isGameOver = false;
    /// Turns ended in this hand.
    int turnNumber = 0;

    /// Null before the first snapshot.
    GameStateBase* CurrentState() const;
    /// Does nothing once the table is being left.
    void ChangeState(Ref<StateBase> state);
    /// The opening of the hand still lasts for the player.
    bool CanPlayerPass() const { return (passFlag & (PassBit::Player | PassBit::UpCardTaken)) == 0; }
    bool HasOpponentPassed() const { return (passFlag & PassBit::Opponent) != 0; }
    bool BothPlayersPassed() const { return HasOpponentPassed() && (passFlag & PassBit::Player) != 0; }
    /// Nobody has passed or taken the up-card yet: the hand's first move is still to come.
    bool IsHandOpening() const { return passFlag == 0; }

    // What the server reports.
    void Refresh(const TableData& data);
    void GameUpdate(const TableUpdateData& update);
    void OnSitDown(const KW::Player& player, int remainingSeconds);
    void OnStandUp();
    void OnRivalLeft();
    void OnUpdateSeat(int playerId, const Dynamic& changes);
    /// Has the player's seat draw the balance, unless a claim or purchase is still under way.
    void ShowOwnMoney();
    void OnTableChat(int senderId, const std::string& stickerId);
    void OnReceiveGift(int senderId, int giftId);
    void OnInvitablePlayersReceived(Friends::FriendList players) const;
    void OnError(const GameNetworkError& error);
    void OnUpdateMe();
    void OnUpdateMission();
    void OnUpdateLobby();
    /// Asks again for the table that has not shown yet: the request may have been lost with the last connection.
    void OnConnected();

    // The player's moves.
    void SendPickCard(bool fromDeck);
    void SendThrowCard(int cardNo) const;
    void SendFinish(const std::vector<Ref<Card>>& cards) const;
    void SendHandData(const std::vector<int>& cardList) const;
    void SendPass() const;
    static void SendReady();
    /// Asks for a snapshot.
    static void GetTableRefresh();

    /// Leaves for the table's lobby.
    static void GotoExitState();
    /// Leaves, running `command` behind the curtain.
    static void GotoExitState(Callback<> command);
    static void RushTimeOver();
    /// The table's bet, which stays for the match as the server keeps it back: 0 away from a table.
    static std::int64_t BetKept();
    /// What a gift or an avatar may cost here.
    static std::int64_t SpendableChips();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    template <class... Args>
    void TellState(void (GameStateBase::*hook)(Args...), std::type_identity_t<Args>... args) const;
    bool IsLeaving() const;
    void ShowTableFacts(const TableData& data) const;
    void SeatPlayers(const TableData& data) const;
    void HandOverCards(const TableData& data) const;
    void OnFirstSnapshot(const TableData& data);
    void TakeRushTime(float reported);
    void TakeTurn(const TableUpdateData& update);
    void TakeStockTop(const TableUpdateData& update) const;
    void OnStockPick(const TableUpdateData& update) const;
    void OnNewGame();
    void OnHandEnded(const TableUpdateData& report);
    void HandOverEndCards(const TableUpdateData& report) const;
    void PublishPresence(int opponentId) const;
    float MinutesPlayed() const;

    static inline Ref<TableManager> _instance;

    /// The first snapshot of the scene.
    std::optional<TableData> _tableData;
    /// The first snapshot has been applied.
    bool _initialized = false;
    std::optional<Time::WallTime> _lastPausedTime;
    /// How long the application stayed away, as measured when it came back.
    float _secondsPassedWhenPaused = 0;
    Time::WallTime _gameStartTime = Time::Wall();
    // The server starts every hand alike. A match starts with the first hand dealt here, unless the table was in the
    // middle of one, and with the first hand after a match has ended here, while the seats still show its scores.
    bool _dealtHere = false;
    bool _matchOver = false;
};
