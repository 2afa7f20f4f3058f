#pragma once

#include <deque>

#include "Corvane/Network/FenmarkSocket.h"
#include "Corvane/Network/FrameReader.h"
#include "Corvane/Prelude.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"

namespace KW {

class GameNetworkController;

/// The realtime connection to the game host. It tries the ports in turn, shakes hands, pings a quiet line, reconnects
/// after a drop, and hands each message to the scene's controller. It belongs on a node that survives scene loads.
class GameNetwork : public Component {
public:
    enum class StateEnum { Idle, Connected, Connecting, Disconnected, KilledByServer };

    /// Commands: a message's "c".
    static constexpr int Get = 0, Update = 1, Error = 2, Execute = 3, Logout = 4, Custom = 5;
    static constexpr int CmdKill = 200, CmdPing = 201;
    /// Targets: an update's "t".
    static constexpr int TargetLobbies = 0, TargetLobby = 1, TargetTable = 2, TargetPlayer = 3;
    static constexpr int TargetEvent = 4, TargetInvite = 5;
    /// Error types: an error's "n".
    static constexpr int ErrNoTableFound = -1, ErrUnexpected = 1, ErrNoSameIp = 3, ErrTableFull = 8;
    static constexpr int ErrNoSameTable = 9, ErrLessBet = 10, ErrLessLobbyEntry = 11, ErrTimeout = 12;
    static constexpr int ErrPlayMoreGames = 100, ErrDailyLimit = 101, ErrMonthlyLimit = 102;

    static inline Ref<GameNetwork> Instance;
    /// How many connections this process has made.
    static inline int ConnectionVersion = 0;

    /// `onInitialize` hears the first outcome only: true once the handshake has left, false when the attempts are
    /// given up or the ports make no sense. A connection that stands is kept, and then it hears nothing.
    static void Connect(std::string host, std::vector<int> ports, std::int64_t playerId,
                        std::optional<std::string> deviceKey, std::optional<std::string> sessionId,
                        Callback<bool> onInitialize = {});
    /// The same with the values of the last `Connect`.
    static void ReConnect(Callback<bool> onInitialize = {});
    /// Signs out: says goodbye to the host and forgets the last kind of login. No state is reported.
    static void Close();
    /// The id given to `Connect`.
    static std::int64_t PlayerId();
    /// The lobby that the last join asked for or the server sent, while nothing since has asked for a table on this
    /// connection.
    static const std::optional<std::string>& JoinedLobby() { return joinedLobby; }

    // The send operations. Without a connection they do nothing; answers come as later messages.

    static void SendCommand(int command, Dynamic message = {}, bool log = false);
    static void SendJoinLobby(const std::string& lobbyId);
    static void SendJoinTable(const std::string& lobbyId, int tableId);
    static void SendPreviewCommand(const std::string& lobbyId, int tableId);
    static void SendPlayNow(const std::optional<Dynamic>& parameters = std::nullopt);
    static void SendGetAvailablePlayers();
    static void SendTableInvite(int playerId);
    static void SendGetLobbyList();
    static void SendGetTableList();
    static void SendSitDown(const std::string& lobbyId, int tableId, int seat, const Dynamic& parameters = {});
    static void SendSitDownByLocation(const std::string& location, int seat, const Dynamic& parameters = {});
    static void SendCreateTable(const std::string& lobbyId, const Dynamic& parameters);
    static void SendStandUp(const std::string& lobbyId);
    static void SendStartGame();
    static void SendPlayerEvent(const std::string& eventType, const std::optional<std::string>& first = {},
                                const std::optional<std::string>& second = {},
                                const std::optional<std::string>& third = {});
    static void SendGiftEvent(int receiverId, int giftId);
    static void SendStickerEvent(const std::string& stickerId);
    /// The message is a map or a text.
    static void SendCustomEvent(const std::string& type, const Value& message);
    static void SendLogout();
    static void SendLoginSuccessEvent();

    void Open(Callback<bool> onInitialize);
    /// Drops the message unless the handshake has left, which must be the first thing that the host hears.
    void Write(const Dynamic& message);
    /// Takes one message from the host. Between two scenes it waits, in order, for the next controller.
    void Receive(Dynamic message);

    const Ref<GameNetworkController>& Controller() const { return _controller; }
    /// With the next step the controller gets the messages that have waited, and the state unless all is well.
    void SetController(GameNetworkController& controller);
    StateEnum State() const { return _state; }

private:
    enum class Link { None, Connecting, Established };
    static inline std::optional<std::string> joinedLobby;
    static constexpr int OutputSize = 8192;

    void OnCreate() override;
    void OnFrame() override;

    void BeginAttempt();
    void AwaitAttempt();
    void OnConnected();
    void OnAttemptFailed();
    /// The host closed a connection straight after the handshake.
    void OnRefused();
    /// Tries again later and later, and gives up after a few.
    void CountFailedAttempt();
    int MostFailures() const;
    /// Counts a failed attempt, and makes the next one wait that long, or gives up after too many.
    void RetryLater(double seconds);
    void Serve();
    void ProcessPacket();
    void DropSocket();

    bool HasListener() const;
    void Report(StateEnum state);
    void CatchUp();
    void Dispatch(const Dynamic& message);
    void DispatchUpdate(const Dynamic& message);
    void DispatchPlayer(const Dynamic& message);

    Ref<GameNetworkController> _controller;
    std::deque<Dynamic> _held;
    StateEnum _state = StateEnum::Idle;
    bool _stateOwed = false;
    Callback<bool> _onInitialize;

    FenmarkSocket _socket;
    Link _link = Link::None;
    FrameReader _reader;
    Codec _encoder;
    /// Room for outgoing bytes, emptied with each connection. Frames go out whole from the encoder, so nothing is
    /// kept here.
    ByteArray _output{OutputSize};

    bool _active = false;
    bool _killedByServer = false;
    bool _loginSuccessSent = false;
    std::size_t _portIndex = 0;
    int _failures = 0;
    double _nextAttemptTime = 0;
    double _attemptStartTime = 0;
    double _lastWriteTime = 0;
    double _connectedTime = 0;
    double _lastReadTime = 0;
    /// Whether the host has sent anything on this connection. Only then is it reported as connected.
    bool _heard = false;
    /// The first ping since the host last sent anything.
    std::optional<double> _unansweredPing;
};

} // namespace KW
