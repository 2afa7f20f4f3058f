#pragma once

#include <chrono>
#include <span>
#include <vector>

/// Lets the main loop sleep while the network is quiet.
namespace engine::NetworkWatch {

/// A file descriptor to watch for reading, and also for writing when asked.
struct Descriptor {
    int descriptor = -1;
    bool writing = false;
};

/// Blocks until a socket or an HTTP transfer has something to do, one of `others` is ready, `WakeUp` is called or
/// `limit` has passed. What has arrived is taken in by the next frame. Main thread only.
void Wait(std::span<const Descriptor> others, std::chrono::milliseconds limit);
/// Ends the current `Wait` at once, or else the next one. Any thread may call it.
void WakeUp();

} // namespace engine::NetworkWatch
