#pragma once

#include <cstdint>
#include <optional>

#include "LocalServer/LocalServer.h"

/// What the lockstep sees of a server that moves with the client's frames: the client's own, or a server program
/// that a test steps from outside (`gin-rummy-server --stepped`).
class SteppedServer {
public:
    virtual ~SteppedServer() = default;

    /// Does what its clock has made due, then serves the traffic that has arrived.
    virtual void Poll() = 0;
    /// See `server::LocalServer`.
    virtual std::optional<server::SocketTraffic> Traffic(int peerPort) const = 0;
    virtual server::HttpTraffic Requests() const = 0;
    /// Told when the client's clock has moved on by `seconds` and the traffic has settled. Returns once the server's
    /// clock has moved as far.
    virtual void Moved(double /*seconds*/) {}
};

/// Keeps the stepped clock from running ahead of the network.
class Lockstep {
public:
    /// Returns once everything that the client and the server have sent has arrived and been served.
    void Settle(SteppedServer& server);
    /// For a server elsewhere, whose pace the caller sets: gives open requests at most one frame of real time.
    static void Linger();

private:
    bool RequestsSettled(const SteppedServer& server);

    /// Requests that the server still holds although the client has given them up.
    uint64_t _abandoned = 0;
    uint64_t _timeoutsSeen = 0;
};

/// The client's own server, which reads the client's clock.
class OwnServer final : public SteppedServer {
public:
    explicit OwnServer(server::LocalServer& server) : _server(server) {}

    void Poll() override { _server.Poll(); }
    std::optional<server::SocketTraffic> Traffic(int peerPort) const override { return _server.Traffic(peerPort); }
    server::HttpTraffic Requests() const override { return _server.Requests(); }

private:
    server::LocalServer& _server;
};
