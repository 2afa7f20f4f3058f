#pragma once

#include <string>

#include "Platform/Input/Input.h"
#include "Platform/UI/Canvas.h"
#include "support/EngineTest.h"

/// For tests of widgets: a canvas, and a hand that works the real input path.
class InterfaceTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;

    static engine::Node& Box(engine::Node& parent, Vec2 size, Vec2 center = {0, 0}, std::string name = "Box") {
        return parent.AddChild(std::move(name)).CenterAt(engine::Anchor::Center, center, size);
    }

    /// Sets the pointer and runs a frame.
    static void Point(Vec2 at, bool down) {
        engine::Input::FeedPointer(at, down);
        Frames();
    }
    static void Tap(Vec2 at) {
        Point(at, true);
        Point(at, false);
    }
    /// Presses and moves evenly; the pointer is still down afterwards.
    static void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Point(from, true);
        for (int i = 1; i <= frames; ++i) {
            Point(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames), true);
        }
    }
    static void Release() { Point(engine::Input::PointerPosition(), false); }
    static void Swipe(Vec2 from, Vec2 to, int frames = 10) {
        Drag(from, to, frames);
        Release();
    }

    engine::Node& screen = engine::Canvas::Create(Root(), "Canvas").GetNode();
};
