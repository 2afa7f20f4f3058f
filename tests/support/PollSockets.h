#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "Platform/Net/Socket.h"

/// Moves the sockets on, with the clocks standing still, until the condition holds. Throws if it never does.
template <class Condition>
void PollSocketsUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (engine::Socket::Poll(); !condition(); engine::Socket::Poll()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The sockets never got there");
        }
        std::this_thread::yield();
    }
}

inline bool NoSocketInTransition() {
    return std::ranges::none_of(engine::Socket::Traffic(), &engine::SocketTraffic::inTransition);
}
