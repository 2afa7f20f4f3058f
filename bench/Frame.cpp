// The client's frame: how long updates and drawing take, what a resting frame allocates, the draw calls of the test
// scene with its dialog open, the time to the first picture, the memory it holds, and how fast a table plays in the
// driver against real time.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "App/Driver/Driver.h"
#include "Corvane/GameNetwork.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Input/Input.h"
#include "support/TempDirectory.h"

using namespace engine;
using namespace KW;

namespace {

std::atomic<bool> counting = false;
std::atomic<long> allocations = 0;

using Clock = std::chrono::steady_clock;

constexpr int WarmUpFrames = 60;
constexpr int MeasuredFrames = 600;
constexpr int DrawnFrames = 120;
constexpr int GrowthFrames = 3600;
constexpr double TableSeconds = 120;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double P99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * 99 / 100);
}

/// Of this process, from the kernel: "VmHWM" for the peak, "VmRSS" for now.
double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
        }
    }
    return 0;
}

template <class Work>
double TimeOf(Work work) {
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

ClientOptions Options(const TempDirectory& folder, std::string scene) {
    return {.dataDirectory = folder.Path(), .seed = 1, .debug = true, .scene = std::move(scene)};
}

/// The test scene with its dialog open: the table, the fan, and the kit.
void MeasureTestScene(const std::chrono::time_point<Clock>& started) {
    const TempDirectory folder;
    Driver driver(Options(folder, "showcase"));
    driver.Step(0.1);
    driver.Surface().Draw();
    fmt::print("start.first_frame {:.1f} ms\n", Milliseconds(Clock::now() - started));

    driver.Tap("OpenButton");
    // Drawn as well, so that the dialog's art is rasterised before anything is counted.
    for (int i = 0; i < WarmUpFrames; ++i) {
        driver.Frame();
        driver.Surface().Draw();
    }

    // Each resting frame is counted on its own, and the figure is the most that any one of them allocated.
    long mostAllocations = 0;
    const auto counted = [&mostAllocations](auto work) {
        allocations = 0;
        counting = true;
        const double milliseconds = TimeOf(work);
        counting = false;
        mostAllocations = std::max(mostAllocations, allocations.load());
        return milliseconds;
    };
    std::vector<double> updates;
    for (int i = 0; i < MeasuredFrames; ++i) {
        updates.push_back(counted([&driver] { driver.Frame(); }));
    }
    const long mostInUpdates = mostAllocations;
    std::vector<double> draws;
    for (int i = 0; i < DrawnFrames; ++i) {
        counted([&driver] { driver.Frame(); });
        draws.push_back(counted([&driver] { driver.Surface().Draw(); }));
    }
    fmt::print("frame.update_p99 {:.3f} ms\n", P99(updates));
    fmt::print("frame.draw_p99 {:.3f} ms\n", P99(draws));
    fmt::print("frame.draw_calls {} count\n", driver.Surface().DrawCalls());
    fmt::print("frame.rest_allocations {} count\n", mostAllocations);
    if (mostAllocations > 0) {
        fmt::print(stderr, "At most {} allocations in a resting update, and {} with drawing\n", mostInUpdates,
                   mostAllocations);
    }

    const double settled = Megabytes("VmRSS");
    driver.Step(GrowthFrames * Driver::FrameSeconds);
    fmt::print("memory.growth {:.1f} MB\n", Megabytes("VmRSS") - settled);
}

/// Game seconds at a table against the house per second of the wall clock.
void MeasureTable() {
    const TempDirectory folder;
    Driver driver(Options(folder, ""));
    for (int i = 0; i < 60 && Scenes::ActiveName() != "LobbyScene"; ++i) {
        for (const char* button : {"ConsentAllowButton", "PrivacyAcceptButton", "GuestButton"}) {
            try {
                driver.Tap(button);
            } catch (const std::exception&) {
            }
        }
        driver.Step(0.5);
    }
    driver.Step(3);
    LobbyManager::GotoExitState([] { GameNetwork::SendPlayNow(Dynamic{{"bot", 0}}); });
    for (int i = 0; i < 60 && Scenes::ActiveName() != "TableScene"; ++i) {
        driver.Step(0.5);
    }
    if (Scenes::ActiveName() != "TableScene") {
        fmt::print(stderr, "No table came; match.speedup is not measured\n");
        return;
    }
    const double wall = TimeOf([&driver] { driver.Step(TableSeconds); });
    fmt::print("match.speedup {:.1f} x\n", TableSeconds * 1000 / wall);
}

} // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

int main() {
    const auto started = Clock::now();
    MeasureTestScene(started);
    MeasureTable();
    fmt::print("memory.peak {:.1f} MB\n", Megabytes("VmHWM"));
}
