#pragma once

#include <cstdint>
#include <vector>

#include <sched.h>
#include <sys/types.h>

namespace engine::detail {

/// Where the software rasteriser's threads run. Every round of drawing wakes all of them, each on a core of its
/// own, and waking a sleeping core costs more than the few thousand pixels of a small frame: on a virtual machine, as
/// much as the drawing itself. While only small frames come, they share the core that the main thread is on when
/// they are gathered, where waking one is a switch; the first large frame, or input, spreads them over the process's
/// cores again, before any of it is rasterised. Only their threads move: one that the game starts meanwhile runs
/// anywhere. A driver without such threads is left alone.
class RasterCores {
public:
    /// In pixels drawn again in a frame: so many cost one core little more than waking the others would.
    static constexpr int64_t MostGatheredPixels = 256 * 256;
    /// Small frames in a row before the threads are gathered, so that a moment of small frames between large ones
    /// does not move them back and forth.
    static constexpr int SmallFramesBeforeGathering = 10;

    RasterCores();
    RasterCores(const RasterCores&) = delete;
    RasterCores& operator=(const RasterCores&) = delete;
    ~RasterCores();

    /// Told of each frame's drawing, before any of it is rasterised.
    void Drawn(int64_t pixels);
    /// Told of input: what answers the player is drawn on every core, whatever its size.
    void Touched();
    bool IsGathered() const { return !_gathered.empty(); }

private:
    void Gather();
    void Spread();

    /// Where the process may run, as it started.
    cpu_set_t _allowed{};
    std::vector<pid_t> _gathered;
    int _smallInARow = 0;
};

/// The threads of this process that the software rasteriser started, by their names.
std::vector<pid_t> RasterThreads();

} // namespace engine::detail
