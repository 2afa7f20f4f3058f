#include "Platform/Core/Application.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/Window/GlWindow.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

using namespace engine;

namespace {

/// Enough for a size to count as steady and for what a change asks for to be over.
constexpr int SettlingFrames = 20;

/// A renderer of its own, so that the art that frames leave to the worker waits until the test starts it.
class ImageStoreTest : public EngineTest {
protected:
    struct OpenScreen {
        OpenScreen() { Screen::Open(844, 390); }
    };

    ImageStoreTest() { Application::SetDataDirectory(data.Path()); }

    /// As the window runs them, except that the worker is left alone. Whether the last changed the picture.
    bool FramesWithoutTheWorker(int count) {
        bool drawn = false;
        for (int i = 0; i < count; ++i) {
            Frames();
            drawn = renderer.Draw();
        }
        return drawn;
    }

    TempDirectory data;
    OpenScreen screen;
    detail::VideoSystem video{"offscreen"};
    detail::GlWindow window{"", Screen::WindowPixels(), 0};
    Renderer renderer;
    Node& canvas = Canvas::Create(Root(), "Canvas").GetNode();
};

TEST_F(ImageStoreTest, APictureThatWaitsForTheWorkerWantsNoFramesUntilTheWorkerWakesTheLoop) {
    Node& box = canvas.AddChild("Box").CenterAt(Anchor::Center, {0, 0}, {200, 200});
    box.Add<Image>(Sprite::FromSvg("art", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                                          "<circle cx='50' cy='50' r='50' fill='#ff0000'/></svg>"));
    box.SetLocalScale(0.1f);
    for (int i = 0; i < SettlingFrames; ++i) {
        FramesWithoutTheWorker(1);
        renderer.AwaitArt();
    }

    // It grows to a size that the worker makes, perhaps by way of another.
    box.SetLocalScale(1);
    int rounds = 0;
    for (bool woken = true; woken; ++rounds) {
        ASSERT_LT(rounds, 4);
        FramesWithoutTheWorker(SettlingFrames);
        EXPECT_FALSE(MainLoop::FrameRequested()) << "frames that show the stand-in again change nothing";
        renderer.AwaitArt();
        woken = MainLoop::FrameRequested();
        EXPECT_EQ(FramesWithoutTheWorker(1), woken) << "the art comes with the frame that the worker wakes";
    }
    EXPECT_GE(rounds, 2) << "the worker made something";
}

} // namespace
