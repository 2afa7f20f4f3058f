#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "Platform/Base/Files.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Window/Window.h"
#include "support/Journey.h"
#include "support/VirtualDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The game itself in a window of a virtual display, worked with xdotool as a person would. The driver beside it
/// plays the same scene at the same size, says where things are, and draws what the window should show.
class RealWindowTest : public Journey {
protected:
    static constexpr glm::ivec2 Size{1280, 720};
    /// In seconds of the wall clock: a window runs in real time, and under the sanitizers slowly.
    static constexpr double WindowPatience = 120;
    /// Mean difference of a colour channel, out of 255.
    static constexpr double Alike = 12;
    static constexpr double Unlike = 30;

    void SetUp() override {
        if (!VirtualDisplay::Available()) {
            GTEST_SKIP() << "Xvfb or xdotool is not installed (./run test installs them)";
        }
        options.size = Size;
        options.debug = true;
        options.scene = "showcase";
        Launch();
        WaitForScene("showcase");
        Step(2);

        display.emplace(options.dataDirectory / "display.log");
        const auto program = Files::ProgramDirectory() / "gin-rummy";
        const std::string size = fmt::format("{}x{}", windowSize.x, windowSize.y);
        display->Start({program.string(), "--debug", "--scene", "showcase", "--size", size, "--data-dir",
                        (options.dataDirectory / "window").string()},
                       options.dataDirectory / "window.log");
        window = std::stoul(display->Xdotool("search --sync --onlyvisible --name 'Corvane Gin Rummy'"));
    }

    /// The middle of a node, in window pixels.
    static glm::ivec2 PointOf(std::string_view name) {
        const auto point = inspect::PressPointOf(NodeNamed(name));
        if (!point) {
            throw std::runtime_error(fmt::format("{} cannot be reached", name));
        }
        return glm::ivec2(glm::round(Screen::ToPixels(*point)));
    }

    /// The part of the picture that a node covers, in window pixels.
    static Rect RectOf(std::string_view name) {
        const Rect area = *inspect::ScreenRectOf(NodeNamed(name));
        const Vec2 corner = Screen::ToPixels({area.min.x, area.max.y});
        return Rect{corner, corner + area.Size() * Screen::PixelsPerUnit()};
    }

    /// Where the node is now, in the driver, and then there in the window.
    void Click(std::string_view name) { Click(PointOf(name)); }
    void Click(glm::ivec2 point) {
        display->Xdotool(fmt::format("mousemove --window {} {} {} click 1", window, point.x, point.y));
    }

    static double Difference(const Bitmap& one, const Bitmap& other, const Rect& area) {
        if (one.width != other.width || one.height != other.height) {
            return 255;
        }
        double total = 0;
        long count = 0;
        for (int y = std::max(0, int(area.min.y)); y < std::min(one.height, int(area.max.y)); ++y) {
            for (int x = std::max(0, int(area.min.x)); x < std::min(one.width, int(area.max.x)); ++x) {
                const size_t at = static_cast<size_t>((y * one.width + x) * 4);
                for (size_t channel = 0; channel < 3; ++channel) {
                    total += std::abs(int(one.pixels[at + channel]) - int(other.pixels[at + channel]));
                }
                count += 3;
            }
        }
        return count ? total / static_cast<double>(count) : 255;
    }

    /// Until that part of the window looks like the driver's picture.
    void WaitForWindow(std::string_view what, const Rect& area) { WaitForWindow(what, area, std::nullopt); }

    /// The same, and clearly more like it than like `before`, which must differ from it there.
    void WaitForWindow(std::string_view what, const Rect& area, const std::optional<Bitmap>& before) {
        const Bitmap expected = Game().Surface().Capture();
        if (before) {
            ASSERT_GT(Difference(*before, expected, area), Alike / 2) << what << " changes too little to be seen";
        }
        const auto shown = [&](const Bitmap& picture) {
            const double difference = Difference(picture, expected, area);
            return difference < Alike && (!before || difference < Difference(picture, *before, area) / 2);
        };
        WaitForPicture(what, shown);
    }

    /// Until that part of the window looks unlike the driver's picture.
    void WaitForDifference(std::string_view what, const Rect& area) {
        const Bitmap expected = Game().Surface().Capture();
        WaitForPicture(what, [&](const Bitmap& picture) { return Difference(picture, expected, area) > Unlike; });
    }

    void WaitForPicture(std::string_view what, const std::function<bool(const Bitmap&)>& shown) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(WindowPatience);
        while (Clock::now() < deadline) {
            if (shown(display->Grab(window))) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        Files::WriteAtomically(options.dataDirectory / "window.png", display->Grab(window).EncodePng());
        FAIL() << "The window never came to show " << what << "; see " << (options.dataDirectory / "window.png")
               << " and " << (options.dataDirectory / "window.log");
    }

    /// The window's size at the start; the driver draws at `Size` throughout.
    glm::ivec2 windowSize = Size;
    std::optional<VirtualDisplay> display;
    unsigned long window = 0;
};

/// The window starts larger than the driver's picture, and of its shape, so that the two agree once it has shrunk.
class ResizedWindowTest : public RealWindowTest {
protected:
    ResizedWindowTest() { windowSize = {1440, 810}; }
};

TEST_F(RealWindowTest, XdotoolWorksTheKitsDialogInARealWindow) {
    const Rect whole{{0, 0}, Vec2(Size)};
    WaitForWindow("the table and its fan", whole);

    Bitmap before = Game().Surface().Capture();
    Click("OpenButton");
    Tap("OpenButton");
    Step(1);
    const Rect dialog = RectOf("ShowcaseDialog");
    WaitForWindow("the dialog", RectOf("Players"), before);

    before = Game().Surface().Capture();
    const Rect toggle = RectOf("MusicSwitch");
    Click("MusicSwitch");
    Click("NameField");
    display->Xdotool("type --delay 60 'Zoe W'");
    Tap("MusicSwitch");
    Fill("NameField", "Zoe W");
    Step(1);
    WaitForWindow("the switch turned off", toggle, before);
    WaitForWindow("the typed name", RectOf("NameField"), before);

    // The debug panel is only in the window.
    const Rect panel{{16, 16}, {400, 400}};
    display->Xdotool(fmt::format("mousemove --window {} {} {} key F1", window, Size.x / 2, Size.y - 10));
    WaitForDifference("the debug panel", panel);
    display->Xdotool("key F1");
    WaitForWindow("the panel gone", panel);

    before = Game().Surface().Capture();
    Click("CloseButton");
    Tap("CloseButton");
    Step(1);
    WaitForWindow("the table again", dialog, before);
}

TEST_F(RealWindowTest, AWindowHiddenAndShownAgainShowsItsPictureAgain) {
    const Rect whole{{0, 0}, Vec2(Size)};
    WaitForWindow("the table and its fan", whole);
    display->Xdotool(fmt::format("windowunmap --sync {}", window));
    display->Xdotool(fmt::format("windowmap --sync {}", window));
    WaitForWindow("the table again", whole);
}

TEST_F(RealWindowTest, TheWindowRefusesToShrinkBelowWhereItsTextCanBeRead) {
    WaitForWindow("the table and its fan", {{0, 0}, Vec2(Size)});
    display->Xdotool(fmt::format("windowsize {} 320 200", window));
    const auto deadline = Clock::now() + std::chrono::duration<double>(WindowPatience);
    glm::ivec2 size{0};
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::istringstream geometry(display->Xdotool(fmt::format("getwindowgeometry --shell {}", window)));
        for (std::string line; std::getline(geometry, line);) {
            std::sscanf(line.c_str(), "WIDTH=%d", &size.x);
            std::sscanf(line.c_str(), "HEIGHT=%d", &size.y);
        }
    } while (size != Window::SmallestSize && Clock::now() < deadline);
    EXPECT_EQ(size.x, Window::SmallestSize.x);
    EXPECT_EQ(size.y, Window::SmallestSize.y);
}

TEST_F(ResizedWindowTest, AWindowMadeSmallerShowsTheWholePictureAtItsNewSize) {
    display->Xdotool(fmt::format("windowsize {} {} {}", window, Size.x, Size.y));
    WaitForWindow("the table at the new size", {{0, 0}, Vec2(Size)});
}

} // namespace
