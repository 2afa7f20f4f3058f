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
/// Loopback traffic moves on within milliseconds. Requests that stand still this long, with every one of them held by
/// the server, are some that the client gave up and others that it still waits for.
constexpr auto Stillness = 200ms;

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
    auto still = Clock::now() + Stillness;
    std::pair<uint64_t, int> last{};
    while (true) {
        server.Poll();
        Socket::Poll();
        if (RequestsSettled(server) && SocketsSettled(server)) {
            return;
        }
        // The count of abandoned requests only grows by itself. Once the server has answered one of them, it is too
        // high, which shows as requests that stand still although every live one is held.
        const std::pair now{server.Requests().received, HttpClient::InFlight()};
        if (std::exchange(last, now) != now) {
            still = Clock::now() + Stillness;
        } else if (const uint64_t held = server.Requests().held;
                   Clock::now() > still && held >= static_cast<uint64_t>(now.second) && SocketsSettled(server)) {
            _abandoned = held - static_cast<uint64_t>(now.second);
            continue;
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
