/*
 * Checks that the graphics driver's raster threads are gathered on one core after a run of small
 * frames and spread again by a large frame, by input or when the RasterCores object ends. The
 * fixture draws on a small offscreen surface, lists the driver's threads and reads their affinity
 * back from the kernel. Affinity outlives a test, so TearDown puts back the cores the process
 * started with.
 */
#include "Platform/Window/RasterCores.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <sched.h>

#include "Platform/Window/OffscreenSurface.h"
#include "support/EngineTest.h"

using namespace engine;
using detail::RasterCores;

namespace {

// Thread 0 means the calling one. If the call fails the set stays empty and so matches no set a
// thread could run on.
cpu_set_t CoresOf(pid_t thread) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(thread, sizeof cores, &cores);
    return cores;
}

class RasterCoresTest : public EngineTest {
protected:
    /// As the process started: a failing test must not leave the others on one core.
    static const cpu_set_t& ProcessCores() {
        static const cpu_set_t cores = CoresOf(0);
        return cores;
    }

    void SetUp() override {
        ProcessCores();
        surface.emplace(64, 64);
        surface->Draw();
        // Listed after a first draw, as these are the threads the driver draws with.
        threads = detail::RasterThreads();
        if (threads.empty() || CPU_COUNT(&allowed) < 2) {
            // TearDown runs after a skip too; with no threads listed its check then covers the
            // calling thread alone.
            GTEST_SKIP() << "the driver draws without threads of its own, or the process has one core";
        }
    }

    void TearDown() override {
        // Must come before the reset below, which would hide threads left in the wrong place.
        EXPECT_TRUE(AllOn(ProcessCores())) << "the threads are where they were when the test began";
        for (const pid_t thread : threads) {
            sched_setaffinity(thread, sizeof(cpu_set_t), &ProcessCores());
        }
        sched_setaffinity(0, sizeof(cpu_set_t), &ProcessCores());
    }

    /// Whether every raster thread may run exactly where `cores` says, and this one where the process may.
    bool AllOn(const cpu_set_t& cores) const {
        const auto on = [](pid_t thread, const cpu_set_t& expected) {
            const cpu_set_t actual = CoresOf(thread);
            return CPU_EQUAL(&expected, &actual) != 0;
        };
        return on(0, ProcessCores()) && std::ranges::all_of(threads, [&](pid_t thread) { return on(thread, cores); });
    }

    static cpu_set_t OneCore(int core) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        return one;
    }

    // Bound while the fixture is built, so the process's cores are read before the first surface
    // or RasterCores exists.
    const cpu_set_t& allowed = ProcessCores();
    std::optional<OffscreenSurface> surface;
    std::vector<pid_t> threads;
};

TEST_F(RasterCoresTest, SmallFramesInARowGatherTheThreadsOnTheMainThreadsCoreAndLeaveItFree) {
    RasterCores cores;
    // Starts at 1 and so stops one frame short of gathering. The frames are of the largest size
    // that still counts as small, which the single frame below proves by completing the run.
    for (int frame = 1; frame < RasterCores::SmallFramesBeforeGathering; ++frame) {
        cores.Drawn(RasterCores::MostGatheredPixels);
    }
    EXPECT_FALSE(cores.IsGathered()) << "a few small frames between large ones move nothing";
    EXPECT_TRUE(AllOn(allowed));

    cores.Drawn(100);
    ASSERT_TRUE(cores.IsGathered());
    EXPECT_TRUE(AllOn(OneCore(sched_getcpu())));
}

TEST_F(RasterCoresTest, ALargeFrameInputAndTheEndSpreadThemAgain) {
    const auto gathered = [](RasterCores& cores) {
        for (int frame = 0; frame < RasterCores::SmallFramesBeforeGathering; ++frame) {
            cores.Drawn(0);
        }
        return cores.IsGathered();
    };
    {
        RasterCores cores;
        ASSERT_TRUE(gathered(cores));
        cores.Drawn(RasterCores::MostGatheredPixels + 1);
        EXPECT_FALSE(cores.IsGathered());
        EXPECT_TRUE(AllOn(allowed)) << "a large frame";

        ASSERT_TRUE(gathered(cores));
        cores.Touched();
        EXPECT_TRUE(AllOn(allowed)) << "input";
        // Had the earlier frames still counted, this one would gather the threads again.
        cores.Drawn(0);
        EXPECT_FALSE(cores.IsGathered()) << "input starts the count anew";

        // Left gathered on purpose, so that only the destructor can spread them before the check
        // after the block.
        ASSERT_TRUE(gathered(cores));
    }
    EXPECT_TRUE(AllOn(allowed)) << "the end";
}

} // namespace
