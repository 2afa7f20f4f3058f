// The client's frame as a player meets it, on the window size of a phone held sideways: the first picture with a warm
// art cache; each update and drawing while a guest signs in, tours the lobby and plays a whole match against the
// house; the draw calls at the table; what a resting frame allocates; how much faster than real time a match plays
// when nothing is drawn; and the memory that the process holds at its peak and after many trips to the table.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Scenes.h"
#include "Playthrough.h"
#include "support/TempDirectory.h"

extern char** environ;

using namespace engine;

namespace {

std::atomic<bool> counting = false;
std::atomic<long> allocations = 0;

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 WindowSize{1688, 780};
/// Noon, 2 June 2025, UTC, so that one build plays one game.
constexpr std::chrono::seconds StartTime(1'748'865'600);
/// No start-up prompts and no tutorial stand between the sign-in and the lobby.
constexpr const char* Settings = R"({"remote": {"lobby_flow_order": "", "tutorial_enabled": false}})";
/// The first picture counts at its best of these, as other programs only slow it.
constexpr int WarmStarts = 3;
constexpr int LobbyRestFrames = 120;
/// At the table, a frame in this many is drawn and timed.
constexpr int MatchDrawEvery = 4;
constexpr int TurnRestFrames = 10;
constexpr int WarmUpTrips = 5;
constexpr int Trips = 200;
constexpr const char* FirstFrameOption = "--first-frame";

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double P99(std::vector<double> samples) {
    if (samples.empty()) {
        return 0;
    }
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

long CountAllocations(bool start) {
    if (start) {
        allocations = 0;
    }
    counting = start;
    return allocations.load();
}

ClientOptions Options(const std::filesystem::path& folder) {
    const std::filesystem::path config = folder / "settings.json";
    if (!std::filesystem::exists(config)) {
        Files::WriteAtomically(config, Settings, Files::Durability::Relaxed);
    }
    return {.dataDirectory = folder / "data", .configFile = config, .size = WindowSize, .seed = 1};
}

DriverSetup Setup() {
    return {.startTime = Time::WallTime(StartTime), .sociableHouse = false};
}

/// In a process of its own: starts the client, draws its first frame and says so on standard output.
int DrawFirstFrame(const std::filesystem::path& folder) {
    Driver driver(Options(folder), Setup());
    driver.Frame();
    driver.Surface().Draw();
    std::fputs("drawn\n", stdout);
    std::fflush(stdout);
    return 0;
}

/// From the start of a process to its first frame drawn, exec and loading included.
std::optional<double> TimeToFirstFrame(const char* program, const std::filesystem::path& folder) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string folderText = folder.string();
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>(FirstFrameOption),
                         const_cast<char*>(folderText.c_str()), nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::optional<double> milliseconds;
    char said[8] = {};
    if (spawned == 0 && ::read(pipe[0], said, sizeof said - 1) > 0 && std::strncmp(said, "drawn", 5) == 0) {
        milliseconds = Milliseconds(Clock::now() - start);
    }
    ::close(pipe[0]);
    int status = 0;
    if (spawned == 0 && (::waitpid(child, &status, 0) != child || status != 0)) {
        milliseconds.reset();
    }
    return milliseconds;
}

void MeasureStart(const char* program) {
    const TempDirectory folder;
    // The first start fills the art cache.
    if (!TimeToFirstFrame(program, folder.Path())) {
        fmt::print(stderr, "The client did not start; start.first_frame is not measured\n");
        return;
    }
    std::optional<double> best;
    for (int start = 0; start < WarmStarts; ++start) {
        if (const auto milliseconds = TimeToFirstFrame(program, folder.Path())) {
            best = std::min(best.value_or(*milliseconds), *milliseconds);
        }
    }
    if (best) {
        fmt::print("start.first_frame {:.1f} ms\n", *best);
    }
}

/// Game seconds at the table per second of the wall clock that the frames take, with nothing drawn. What the player
/// here does between frames to find the cards and buttons costs more than the frames and is left out.
void MeasureMatchSpeed(Playthrough& player) {
    player.drawing = false;
    player.SitDownByPlayNow();
    const long before = player.Frames();
    const auto start = player.FrameTime();
    player.PlayMatch(0);
    const double wall = Milliseconds(player.FrameTime() - start);
    const double game = static_cast<double>(player.Frames() - before) * Driver::FrameSeconds * 1000;
    fmt::print("match.speedup {:.1f} x\n", game / wall);
    player.LeaveTable();
}

/// Back and forth between the lobby and a table, with a frame drawn in each.
void MeasureGrowth(Driver& driver, Playthrough& player) {
    player.drawing = false;
    const auto trip = [&] {
        player.SitDownByPlayNow();
        driver.Surface().Draw();
        player.LeaveTable();
        driver.Surface().Draw();
    };
    for (int i = 0; i < WarmUpTrips; ++i) {
        trip();
    }
    const double settled = Megabytes("VmRSS");
    const auto start = Clock::now();
    for (int i = 0; i < Trips; ++i) {
        trip();
    }
    fmt::print(stderr, "{} trips in {:.0f} ms\n", Trips, Milliseconds(Clock::now() - start));
    fmt::print("memory.growth {:.1f} MB\n", Megabytes("VmRSS") - settled);
}

void MeasurePlay() {
    const TempDirectory folder;
    Driver driver(Options(folder.Path()), Setup());
    FrameMeter meter;
    Playthrough player(driver, meter, CountAllocations);

    const auto started = Clock::now();
    player.SignInAsGuest();
    player.TourLobby();
    player.Rest(LobbyRestFrames);
    const auto toured = Clock::now();
    const size_t lobbyFrames = meter.updateMilliseconds.size();
    player.drawEvery = MatchDrawEvery;
    player.SitDownByPlayNow();
    player.PlayMatch(TurnRestFrames);
    player.drawEvery = 1;
    const auto mean = [](const std::vector<double>& samples) {
        return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    };
    fmt::print(stderr,
               "Lobby: {} frames in {:.0f} ms; match: {} frames in {:.0f} ms; mean update {:.3f} ms, draw {:.3f} ms\n",
               lobbyFrames, Milliseconds(toured - started), meter.updateMilliseconds.size() - lobbyFrames,
               Milliseconds(Clock::now() - toured), mean(meter.updateMilliseconds), mean(meter.drawMilliseconds));
    player.LeaveTable();
    fmt::print("frame.update_p99 {:.3f} ms\n", P99(meter.updateMilliseconds));
    fmt::print("frame.draw_p99 {:.3f} ms\n", P99(meter.drawMilliseconds));
    fmt::print("frame.draw_calls {} count\n", meter.mostTableDrawCalls);
    fmt::print("frame.rest_allocations {} count\n", meter.mostRestAllocations);

    MeasureMatchSpeed(player);
    MeasureGrowth(driver, player);
    driver.Quit();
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

int main(int argc, char** argv) {
    Log::SetThreshold(Log::Level::Warning);
    // Each figure is seen as soon as it is measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 && std::string_view(argv[1]) == FirstFrameOption) {
        return DrawFirstFrame(argv[2]);
    }
    MeasureStart("/proc/self/exe");
    try {
        MeasurePlay();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "The play stopped: {}\n", failure.what());
        return 1;
    }
    fmt::print("memory.peak {:.1f} MB\n", Megabytes("VmHWM"));
}
