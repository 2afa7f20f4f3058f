#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "LocalServer/Clock.h"
#include "LocalServer/LocalServer.h"

namespace server {

/// The realtime port and its connections, cut into frames, and the event loop that the whole server runs on.
/// Writes wait for `Flush`, so a client hears of a change only after it has been committed.
class SocketHub {
public:
    /// Listens on that loopback port, or on a free one when it is 0 or busy.
    explicit SocketHub(int port = 0);
    ~SocketHub();

    std::function<void(int connection)> onOpened;
    /// Gets a frame's body, without the length before it.
    std::function<void(int connection, std::string_view body)> onFrame;
    /// Called once for each connection, whoever closed it, and only from `Flush`.
    std::function<void(int connection)> onClosed;
    /// Above 0, a connection is sent at most that many bytes each time the clock moves.
    int bytesPerTick = 0;
    /// Above 0, a connection is sent at most that many bytes a second.
    int bytesPerSecond = 0;

    int Port() const;
    /// A port that refuses connections for as long as the hub lives.
    int DeadPort();
    void SetReachable(bool reachable);

    /// Queues a job for the loop. The one member that other threads may call.
    void Post(std::function<void()> job);
    /// Waits until something happens, for at most that long, and handles it.
    void Wait(Millis limit);
    /// Handles everything that has happened.
    void RunReady();
    void Flush(Millis now);

    void Write(int connection, std::string_view bytes);
    /// Stops reading at once, and closes when everything written has left.
    void Close(int connection);
    std::optional<SocketTraffic> Traffic(int peerPort) const;

private:
    struct Connection;
    struct State;

    void Accept();
    void Read(const std::shared_ptr<Connection>& connection);
    void CutFrames(Connection& connection);
    /// False when the connection has nothing more to do.
    bool Drain(Connection& connection, Millis now);
    /// How many bytes the connection may be sent now.
    std::size_t Allowance(Connection& connection, Millis now) const;

    std::unique_ptr<State> _state;
};

} // namespace server
