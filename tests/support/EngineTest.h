#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Scenes.h"
#include "support/LogCapture.h"

/// For tests that run frames: an empty scene, a stepped clock and the log.
class EngineTest : public ::testing::Test {
protected:
    ~EngineTest() override { engine::MainLoop::Shutdown(); }

    static engine::Node& Root() { return engine::Scenes::Root(); }

    static void Frames(long count = 1) {
        for (long i = 0; i < count; ++i) {
            engine::MainLoop::Step(1.0 / 60);
        }
    }
    static void Seconds(double seconds) { Frames(std::lround(seconds * 60)); }

    /// A created and enabled component on a node of its own.
    template <class T, class... Args>
    static T& Spawn(Args&&... args) {
        const engine::BuildScope scope;
        return Root().AddChild("Subject").Add<T>(std::forward<Args>(args)...);
    }

    LogCapture log;
};
