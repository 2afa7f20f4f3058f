/*
 * Feeds pointer and text events between frames and checks how the frames take them from the queue.
 * A frame stops taking events once the button has changed, so a press and a release that arrive
 * together are still seen one after the other.
 */
#include "Platform/Input/Input.h"

#include "support/EngineTest.h"

using namespace engine;

using InputTest = EngineTest;

TEST_F(InputTest, AClickBetweenTwoFramesIsSeenOverTwoFramesWhereItHappened) {
    Input::FeedPointer({1, 1}, false);
    Input::FeedPointer({2, 2}, true);
    Input::FeedPointer({3, 3}, true);
    Input::FeedPointer({4, 4}, false);
    Input::FeedPointer({5, 5}, false);

    // The first frame ends with the press at (2, 2). The move to (3, 3) is then merged into the
    // frame of the release at (4, 4), and (5, 5) is left for the third.
    Frames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerDown() && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(2, 2));
    Frames();
    EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerDown() && Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(4, 4));
    Frames();
    EXPECT_FALSE(Input::PointerReleased() || Input::HasQueued());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));
}

TEST_F(InputTest, TypingGetsItsFrameBeforeALaterPress) {
    Input::FeedText("a");
    Input::FeedPointer({0, 0}, true);
    Frames();
    EXPECT_EQ(Input::KeyStrokes().size(), 1u);
    EXPECT_FALSE(Input::PointerDown());
    Frames();
    EXPECT_TRUE(Input::KeyStrokes().empty());
    EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(InputTest, UnknownKeyNamesAreRefused) {
    // No key, a modifier without a key, a dangling plus, an unknown name, and a letter in a
    // modifier's place.
    for (const char* name : {"", "Ctrl", "Ctrl+", "Banana", "A+C"}) {
        EXPECT_FALSE(KeyStroke::Parse(name)) << name;
    }
}
