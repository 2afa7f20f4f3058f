/*
 * Checks how a window fails without a display and how the main loop ends on a signal.
 */
#include "Platform/Window/Window.h"

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, AMissingDisplayIsOneClearLine) {
    // The driver variable goes too, as a driver named there could open a window without any
    // display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    EXPECT_THAT([] { Window window({}); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Cannot open the display")));
}

TEST_F(WindowTest, ATerminationSignalEndsTheLoopAndRunsTheQuitHooks) {
    struct Terminator : Component {
        void OnStart() override { std::raise(SIGTERM); }
        void OnApplicationQuit() override { ++quits; }
        int quits = 0;
    };
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = glm::ivec2(640, 360)});
    const auto& terminator = Spawn<Terminator>();
    window.Run();
    // Reached only if Run() returns; by default the signal would end the process.
    EXPECT_EQ(terminator.quits, 1);
}

} // namespace
