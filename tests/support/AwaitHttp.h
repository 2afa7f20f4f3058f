#pragma once

#include "Platform/Core/MainLoop.h"
#include "Platform/Net/HttpClient.h"

/// Blocks, with the clocks standing still, until no request is in flight.
inline void DrainHttp() {
    while (engine::HttpClient::InFlight() > 0) {
        engine::HttpClient::WaitForProgress(std::chrono::milliseconds(100));
    }
}

/// Runs frames until the task is done, never ahead of the network.
template <class T>
T AwaitHttp(const engine::Task<T>& task) {
    while (!task.IsDone()) {
        DrainHttp();
        engine::MainLoop::Step(1.0 / 60);
    }
    return task.Result();
}
