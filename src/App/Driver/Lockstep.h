#pragma once

#include <cstdint>

#include "LocalServer/LocalServer.h"

/// Keeps the stepped clock from running ahead of the network.
class Lockstep {
public:
    /// Returns once everything that the client and its own server have sent has arrived and been served.
    void Settle(server::LocalServer& server);
    /// For a server elsewhere, whose pace the caller sets: gives open requests at most one frame of real time.
    static void Linger();

private:
    bool RequestsSettled(const server::LocalServer& server);

    /// Requests that the server still holds although the client has given them up.
    uint64_t _abandoned = 0;
    uint64_t _timeoutsSeen = 0;
};
