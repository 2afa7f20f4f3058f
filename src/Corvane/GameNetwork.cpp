#include "Corvane/GameNetwork.h"

#include <algorithm>
#include <utility>

#include "Corvane/GameNetworkController.h"
#include "Corvane/R.h"
#include "Corvane/SettingsManager.h"
#include "Corvane/SocialNetwork.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Time.h"

namespace KW {
namespace {

constexpr double AttemptSeconds = 4;
constexpr double RetrySeconds = 3;
constexpr double PingSeconds = 15;
/// A host answers a ping at once, and a slow line still brings something of each frame; one that has brought nothing
/// for this long after a ping has died without closing.
constexpr double AnswerSeconds = 10;
/// A connection that ends sooner than this after its handshake was refused, and counts as a failed attempt.
constexpr double StandingSeconds = 5;
/// The wait after a refused connection doubles each time, up to this.
constexpr double LongestRetrySeconds = 30;
constexpr int FailuresPerPort = 2;
constexpr int FewestFailures = 3;
/// With this many messages waiting for a controller, the rest stay in the socket.
constexpr std::size_t MostHeld = 4096;

/// What the sign-in answer said.
struct Session {
    std::string host;
    std::vector<int> ports;
    std::int64_t playerId = 0;
    std::optional<std::string> deviceKey;
    std::optional<std::string> sessionId;
};

Session session;
int successPort = 5050;

bool AreUsable(const std::vector<int>& ports) {
    return !ports.empty() && std::ranges::all_of(ports, [](int port) { return port > 0 && port <= 0xFFFF; });
}

void Tell(Callback<bool>& listener, bool connected) {
    MainLoop::Isolate("The connection's callback", [&] { std::exchange(listener, nullptr)(connected); });
}

} // namespace

void GameNetwork::Connect(std::string host, std::vector<int> ports, std::int64_t playerId,
                          std::optional<std::string> deviceKey, std::optional<std::string> sessionId,
                          Callback<bool> onInitialize) {
    if (!AreUsable(ports)) {
        Log::Error("Cannot connect to {}: its list of ports is empty or malformed", host);
        onInitialize(false);
        return;
    }
    session = {std::move(host), std::move(ports), playerId, std::move(deviceKey), std::move(sessionId)};
    SocialNetwork::Instance.ResetListRequests();
    ReConnect(std::move(onInitialize));
}

void GameNetwork::ReConnect(Callback<bool> onInitialize) {
    if (Instance) {
        Instance->Open(std::move(onInitialize));
    } else {
        Log::Error("Cannot connect: the scene has no GameNetwork");
        onInitialize(false);
    }
}

void GameNetwork::Close() {
    SettingsManager::SetLastLoginType(LoginType::None);
    if (GameNetwork* network = Instance.Get()) {
        network->Write({{"c", CmdKill}});
        network->_active = false;
        network->_state = StateEnum::Idle;
        network->_held.clear();
    }
    SocialNetwork::Instance.ResetListRequests();
}

std::int64_t GameNetwork::PlayerId() {
    return session.playerId;
}

void GameNetwork::Open(Callback<bool> onInitialize) {
    if (session.ports.empty()) {
        Log::Error("Cannot reconnect before the first sign-in");
        onInitialize(false);
        return;
    }
    if (!_active || _link != Link::Established) {
        DropSocket();
        _state = StateEnum::Idle;
    }
    _active = true;
    _onInitialize = std::move(onInitialize);
    _loginSuccessSent = false;
    _failures = 0;
    _nextAttemptTime = 0;
    const auto lastGood = std::ranges::find(session.ports, successPort);
    _portIndex = lastGood == session.ports.end() ? 0 : lastGood - session.ports.begin();
}

void GameNetwork::Write(const Dynamic& message) {
    if (_link != Link::Established) {
        return;
    }
    if (const ByteArray::Pooled frame = _encoder.Encode(message)) {
        _socket.Write(frame->Bytes());
        _lastWriteTime = Time::Real();
    }
}

void GameNetwork::OnCreate() {
    if (Instance) {
        GetNode().Destroy();
    } else {
        Instance = this;
    }
}

void GameNetwork::OnFrame() {
    CatchUp();
    if (!_active) {
        DropSocket();
    } else if (_link == Link::Established) {
        Serve();
    } else if (_link == Link::Connecting) {
        AwaitAttempt();
    } else if (Time::Now() >= _nextAttemptTime) {
        BeginAttempt();
    }
}

void GameNetwork::BeginAttempt() {
    Log::Info("--trying to connect: {}:{}", session.host, session.ports[_portIndex]);
    _socket.Connect(session.host, session.ports[_portIndex]);
    _link = Link::Connecting;
    _attemptStartTime = Time::Real();
    Report(StateEnum::Connecting);
}

void GameNetwork::AwaitAttempt() {
    const FenmarkSocket::StateEnum state = _socket.State();
    if (state == FenmarkSocket::StateEnum::Connected) {
        OnConnected();
    } else if (state == FenmarkSocket::StateEnum::Connecting && Time::Real() - _attemptStartTime <= AttemptSeconds) {
        Report(StateEnum::Connecting);
    } else {
        OnAttemptFailed();
    }
}

void GameNetwork::OnConnected() {
    ++ConnectionVersion;
    successPort = session.ports[_portIndex];
    _link = Link::Established;
    // Kept until the connection has stood a while: a host that closes at once would be tried again and again.
    _connectedTime = Time::Real();
    _lastReadTime = _connectedTime;
    joinedLobby.reset();
    _unansweredPing.reset();
    _heard = false;
    _killedByServer = false;
    _loginSuccessSent = false;
    _output.Clear();
    Write({{"c", Get},
           {"player", session.playerId},
           {"session", session.sessionId},
           {"mk", session.deviceKey},
           {"list", -1},
           {"version", R::ClientVersionCode()},
           {"device", R::ClientType()}});
    Log::Info("Connected");
    Tell(_onInitialize, true);
}

void GameNetwork::OnAttemptFailed() {
    DropSocket();
    Log::Info("Cant connect");
    _portIndex = (_portIndex + 1) % session.ports.size();
    RetryLater(RetrySeconds);
}

void GameNetwork::OnRefused() {
    Log::Warning("The game server closed the connection as soon as it was made");
    CountFailedAttempt();
}

void GameNetwork::CountFailedAttempt() {
    if (_failures < MostFailures()) {
        Report(StateEnum::Connecting);
    }
    RetryLater(std::min(RetrySeconds * (1 << _failures), LongestRetrySeconds));
}

int GameNetwork::MostFailures() const {
    return std::max(FailuresPerPort * static_cast<int>(session.ports.size()), FewestFailures);
}

void GameNetwork::RetryLater(double seconds) {
    if (++_failures <= MostFailures()) {
        _nextAttemptTime = Time::Now() + seconds;
        return;
    }
    _active = false;
    Tell(_onInitialize, false);
    // The callback may have started over.
    if (!_active) {
        Report(StateEnum::Disconnected);
    }
}

void GameNetwork::Serve() {
    const double now = Time::Real();
    const FenmarkSocket::StateEnum state = _socket.State();
    if (state == FenmarkSocket::StateEnum::Disconnected) {
        DropSocket();
        Log::Info("Disconnected");
        if (_killedByServer) {
            _active = false;
            Report(StateEnum::KilledByServer);
        } else if (now - _connectedTime < StandingSeconds) {
            OnRefused();
        } else {
            Report(StateEnum::Connecting);
        }
        return;
    }
    const bool reading = _held.size() < MostHeld;
    if (state == FenmarkSocket::StateEnum::Available && reading) {
        ProcessPacket();
    }
    if (_link != Link::Established) {
        return;
    }
    if (_heard && now - _connectedTime >= StandingSeconds) {
        _failures = 0;
    }
    if (reading && _unansweredPing && now - *_unansweredPing >= AnswerSeconds) {
        Log::Warning("The game server has sent nothing for {} s since a ping; connecting again", AnswerSeconds);
        DropSocket();
        // A host that takes connections and never says a word is as good as gone, and is given up like one.
        if (_heard) {
            Report(StateEnum::Connecting);
        } else {
            CountFailedAttempt();
        }
        return;
    }
    // A client that keeps writing (a table list polled while it is open) would otherwise never ping, and a host that
    // hears it without answering would never be noticed.
    const bool unheard = !_unansweredPing && now - _lastReadTime >= PingSeconds;
    if (now - _lastWriteTime >= PingSeconds || unheard) {
        Write({{"c", CmdPing}});
        _unansweredPing = _unansweredPing.value_or(now);
    }
}

void GameNetwork::ProcessPacket() {
    if (const int count = _socket.Read(_reader.Room()); count > 0) {
        _reader.Received(count);
        _lastReadTime = Time::Real();
        _unansweredPing.reset();
        // A host that accepts and then says nothing, or closes at once, has not come back; the player would see the
        // game as alive while nothing in it works.
        if (!std::exchange(_heard, true) && _active) {
            Report(StateEnum::Connected);
        }
    }
    while (_active) {
        std::optional<Dynamic> message = _reader.Next();
        if (!message) {
            break;
        }
        Receive(std::move(*message));
    }
}

void GameNetwork::DropSocket() {
    _socket.Close();
    _reader.Clear();
    _link = Link::None;
}

void GameNetwork::Receive(Dynamic message) {
    // The drop that follows a kill does not wait for a controller, so neither can this.
    if (message.ToInt("c") == CmdKill) {
        _killedByServer = true;
    }
    _held.push_back(std::move(message));
    CatchUp();
}

void GameNetwork::SetController(GameNetworkController& controller) {
    _controller = controller;
    _stateOwed = _stateOwed || _state != StateEnum::Connected;
}

/// A controller whose scene is about to be replaced could only swallow what the next scene needs.
bool GameNetwork::HasListener() const {
    return _controller && !Scenes::IsLoading();
}

void GameNetwork::Report(StateEnum state) {
    _state = state;
    _stateOwed = true;
    CatchUp();
}

void GameNetwork::CatchUp() {
    while (!_held.empty() && HasListener()) {
        const Dynamic message = std::move(_held.front());
        _held.pop_front();
        MainLoop::Isolate("Handling a message", [&] { Dispatch(message); });
    }
    if (HasListener() && std::exchange(_stateOwed, false) && _state != StateEnum::Idle) {
        MainLoop::Isolate("Reporting the connection's state", [&] { _controller->OnNetworkStateChanged(_state); });
    }
}

} // namespace KW
