#include "App/Driver/Lockstep.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "Platform/Base/Log.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/Socket.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// Only traffic that never reaches the server takes this long; the frames then go on without it.
constexpr auto Patience = 30s;

bool SocketsSettled(const SteppedServer& server) {
    return std::ranges::all_of(Socket::Traffic(), [&](const SocketTraffic& here) {
        const auto there = here.inTransition ? std::nullopt : server.Traffic(here.localPort);
        return there && there->open && there->bytesReceived == here.bytesWritten &&
               there->bytesSent == here.bytesReceived;
    });
}

void AwaitTraffic() {
    if (HttpClient::InFlight() > 0) {
        HttpClient::WaitForProgress(1ms);
    } else {
        std::this_thread::yield();
    }
}

} // namespace

void Lockstep::Settle(SteppedServer& server) {
    const auto giveUp = Clock::now() + Patience;
    while (true) {
        server.Poll();
        Socket::Poll();
        if (RequestsSettled(server) && SocketsSettled(server)) {
            return;
        }
        if (Clock::now() > giveUp) {
            Log::Error("The traffic to the local server does not settle");
            return;
        }
        AwaitTraffic();
    }
}

bool Lockstep::RequestsSettled(const SteppedServer& server) {
    const uint64_t held = server.Requests().held;
    const uint64_t timeouts = HttpClient::TimedOut();
    _abandoned = std::min(held, _abandoned + timeouts - std::exchange(_timeoutsSeen, timeouts));
    return static_cast<uint64_t>(HttpClient::InFlight()) <= held - _abandoned;
}

void Lockstep::Linger() {
    const auto end = Clock::now() + 16ms;
    while (Clock::now() < end &&
           (HttpClient::InFlight() > 0 || std::ranges::any_of(Socket::Traffic(), &SocketTraffic::inTransition))) {
        AwaitTraffic();
        Socket::Poll();
    }
}
