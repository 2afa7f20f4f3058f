/*
 * Moves the software rasteriser's threads between one shared core and all the cores that the
 * process may use. Drawn counts small frames and gathers the threads after enough of them; a large
 * frame or Touched resets the count and spreads them.
 */
#include "Platform/Window/RasterCores.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace engine::detail {
namespace {

/// What the software rasteriser names its threads, followed by their number.
constexpr std::string_view RasterThreadName = "llvmpipe-";

bool Place(pid_t thread, const cpu_set_t& cores) {
    return sched_setaffinity(thread, sizeof cores, &cores) == 0;
}

} // namespace

std::vector<pid_t> RasterThreads() {
    std::vector<pid_t> threads;
    std::error_code failure;
    // With the error code, a directory that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", failure)) {
        std::string name;
        std::getline(std::ifstream(entry.path() / "comm"), name);
        if (name.starts_with(RasterThreadName)) {
            threads.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
        }
    }
    return threads;
}

RasterCores::RasterCores() {
    if (sched_getaffinity(0, sizeof _allowed, &_allowed) != 0) {
        // An empty set counts fewer than two cores, so Gather then never moves a thread.
        CPU_ZERO(&_allowed);
    }
}

RasterCores::~RasterCores() {
    Spread();
}

void RasterCores::Drawn(int64_t pixels) {
    // The limit is 65536 pixels: a frame of 300 by 300, 90000 pixels, spreads the threads, while
    // the tenth in a row of 200 by 200 gathers them.
    if (pixels > MostGatheredPixels) {
        _smallInARow = 0;
        Spread();
    } else if (++_smallInARow >= SmallFramesBeforeGathering && !IsGathered()) {
        Gather();
    }
}

void RasterCores::Touched() {
    _smallInARow = 0;
    Spread();
}

void RasterCores::Gather() {
    const int core = sched_getcpu();
    std::vector<pid_t> threads = RasterThreads();
    if (core < 0 || CPU_COUNT(&_allowed) < 2 || threads.empty()) {
        return;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    for (const pid_t thread : threads) {
        // Only threads that did move are remembered. If none did, IsGathered stays false and the
        // next small frame tries again.
        if (Place(thread, one)) {
            _gathered.push_back(thread);
        }
    }
}

void RasterCores::Spread() {
    for (const pid_t thread : _gathered) {
        Place(thread, _allowed);
    }
    _gathered.clear();
}

} // namespace engine::detail
