/*
 * Drives a launched client frame by frame and judges it by what its scene tree shows. Actions
 * first wait for their target, and the waits rest on `WaitUntil`, which runs frames until a
 * condition holds and otherwise ends in `GiveUp`, whose exception describes the scene, state,
 * dialogs and texts. The client lives in `_driver` from `Launch` to `TearDown`, and a process may
 * launch only once, so a test that needs an earlier session plays it in a forked child that shares
 * the data directory. The captured log is checked at the end of either process.
 */
#include "support/Journey.h"

#include <cstdio>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Corvane/Model/Me.h"
#include "LocalServer/Economy/Catalogue.h"
#include "Platform/Base/Files.h"

namespace {

/// Looking is dearer than a frame, so waits for something on screen look only this often.
constexpr int FramesBetweenLooks = 4;
/// Noon, 2 June 2025, UTC.
constexpr std::chrono::seconds StartTime(1'748'865'600);

// Several nodes may share a name, so this takes the first that can be pressed, not the first
// found.
std::optional<Vec2> PressPoint(std::string_view name) {
    for (const Node* node : inspect::FindAll(name)) {
        if (const auto point = inspect::PressPointOf(*node)) {
            return point;
        }
    }
    return std::nullopt;
}

// Searches depth first, the node before its children, and skips inactive children. A label whose
// text is empty still counts as found and ends the search.
std::optional<std::string> FirstText(const Node& node) {
    std::optional<std::string> text = inspect::TextOf(node);
    for (const Node* child : node.Children()) {
        if (!text && child->ActiveSelf()) {
            text = FirstText(*child);
        }
    }
    return text;
}

// The first call looks, the next three return false without looking, and the fifth looks again.
// The count is kept in the returned function, so each wait needs one of its own.
std::function<bool()> Sparingly(std::function<bool()> look) {
    return [look = std::move(look), frames = 0]() mutable { return frames++ % FramesBetweenLooks == 0 && look(); };
}

} // namespace

// Time zone, seed and start time are fixed here so that runs do not depend on the machine or the
// day. Setting JOURNEY_LOG in the environment lowers the log threshold to Info.
Journey::Journey() : settings(R"({"remote": {"lobby_flow_order": "", "tutorial_enabled": false}})") {
    ::setenv("TZ", "UTC", 1);
    Log::SetThreshold(std::getenv("JOURNEY_LOG") ? Log::Level::Info : Log::Level::Warning);
    options.dataDirectory = _folder / "data";
    options.seed = 1;
    setup = {.startTime = Time::WallTime(StartTime), .sociableHouse = false};
}

// The client quits before the log is checked, so errors logged while it shuts down count too.
void Journey::TearDown() {
    if (_driver) {
        _driver->Quit();
        _driver.reset();
    }
    CheckLog();
}

void Journey::CheckLog() {
    for (const std::string& line : log.Errors()) {
        const auto isInLine = [&line](const std::string& text) { return line.find(text) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(_allowedErrors, isInLine)) << "Unexpected error: " << line;
    }
}

void Journey::Launch() {
    static bool launched = false;
    // The flag is set before anything can fail, so a launch that throws cannot be repeated either.
    // A forked child has its own copy, which leaves the parent free to launch later.
    if (std::exchange(launched, true)) {
        throw std::logic_error("A process launches the client once: run journeys through ctest");
    }
    options.configFile = _folder / "settings.json";
    Files::WriteAtomically(options.configFile, settings, Files::Durability::Relaxed);
    _driver = std::make_unique<Driver>(options, setup);
}

void Journey::SignIn() {
    if (!_driver) {
        Launch();
    }
    // The login's prompts may come up at different times, so each look tries all the buttons again
    // until the scene changes.
    WaitUntil("the login is over", Sparingly([this] {
                  TapThroughLogin();
                  return Scenes::ActiveName() != "LoginScene";
              }),
              2 * Patience);
    WaitForState("IdleState");
    WaitForPressPoint("PlayNowButton");
}

void Journey::ReachLobby() {
    // Looks at every frame, not sparingly, so as to stop at the first frame that has the lobby as
    // its scene.
    WaitUntil("the lobby opens", [this] {
        TapThroughLogin();
        return Scenes::ActiveName() == "LobbyScene";
    });
}

void Journey::TapThroughLogin() {
    for (const char* button : {"ConsentAllowButton", "PrivacyAcceptButton", "GuestButton"}) {
        if (CanTap(button)) {
            Game().Tap(button);
        }
    }
}

void Journey::OpenDueTimeBonus() {
    Server().RipenBonus(PlayerId(), "time");
    Step(0.5);
    Tap("DailyBonusButton");
    WaitForDialogs({"DailyBonusManager"});
}

void Journey::TapAvatarOnSale() {
    WaitUntil("the picker is filled", [] { return inspect::FindAll("AvatarCell").size() > 30; });
    // The picker lists the free pictures first.
    const auto onSale = []() -> Node* {
        for (Node* cell : inspect::FindAll("AvatarCell")) {
            const Node* tag = cell->Find("PriceTag");
            if (tag && tag->ActiveSelf() && inspect::PressPointOf(*cell->Find("AvatarChoice"))) {
                return cell->Find("AvatarChoice");
            }
        }
        return nullptr;
    };
    constexpr int MostSwipes = 6;
    const Vec2 grid = WaitForPressPoint("Avatars");
    // Looks before each swipe, so nothing is scrolled if an avatar on sale is already within
    // reach, and gives up after six swipes.
    for (int swipe = 0; swipe < MostSwipes && !onSale(); ++swipe) {
        Drag(grid - Vec2(0, 150), grid + Vec2(0, 150), 0.3);
        Step(0.5);
    }
    if (!onSale()) {
        GiveUp("No avatar on sale can be reached in the picker");
    }
    Game().TapAt(*inspect::PressPointOf(*onSale()));
}

// The child never returns to the test framework: it leaves through `Crash`, whether `play`
// succeeds, throws or calls `Crash` itself. Its failures reach the parent only as a nonzero exit
// status.
void Journey::InEarlierRun(const std::function<void()>& play) {
    // Output still buffered at the fork would be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            play();
            TearDown();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        Crash();
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    if (status != 0) {
        throw std::runtime_error("The earlier run failed");
    }
}

void Journey::GainLevelAtATable(int level) {
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    // The level's whole starting amount is added, with nothing taken off for experience the player
    // already has.
    Server().AddExperience(PlayerId(), static_cast<int>(server::Catalogue::StartOfLevel(level)));
    Step(1);
    Tap("LeaveButton");
    WaitForScene("LobbyScene");
    WaitForDialogs({"LevelDialog"});
}

void Journey::Press(std::string_view key) {
    Game().Key(key);
    Step(1);
}

void Journey::Hold(std::string_view key, double seconds) {
    // As a desktop repeats a held key by default.
    constexpr double RepeatDelay = 0.5;
    constexpr double RepeatInterval = 1.0 / 30;
    Game().Key(key);
    Step(RepeatDelay);
    // A hold of 0.55 s sends the key once and then repeats at 0.5 and 0.533 s. One shorter than
    // the delay sends no repeat but still lasts half a second.
    for (double held = RepeatDelay; held < seconds; held += RepeatInterval) {
        Game().Key(key, true);
        Step(RepeatInterval);
    }
    Step(1);
}

void Journey::PassThrough(const Doorway& doorway, const std::function<void()>& whileOpen) {
    Tap(doorway.opener);
    WaitForDialogs({doorway.dialog});
    if (whileOpen) {
        whileOpen();
    }
    Step(1);
    Tap(doorway.closer);
    WaitForDialogs({});
}

// Leaves without quitting the client or running destructors, so the child does not destroy the
// `_folder` that the parent goes on using. Since `_exit` does not flush the standard streams
// either, that is done by hand.
void Journey::Crash() {
    CheckLog();
    std::fflush(nullptr);
    ::_exit(HasFailure() ? 1 : 0);
}

Driver& Journey::Game() const {
    if (!_driver) {
        throw std::logic_error("The client has not been launched");
    }
    return *_driver;
}

server::TestControls& Journey::Server() const {
    return Game().Server()->Controls();
}

void Journey::Tap(std::string_view name) {
    Game().TapAt(WaitForPressPoint(name));
}

void Journey::TapNth(std::string_view name, int index) {
    std::optional<Vec2> point;
    // The nodes are looked up afresh at each frame, as the tree may change during the wait. The
    // index counts from zero, and unlike `Tap` this does not wait for the node to hold still.
    WaitUntil(fmt::format("{} number {} can be tapped", name, index), [&] {
        const auto nodes = inspect::FindAll(name);
        point = std::cmp_less(index, nodes.size()) ? inspect::PressPointOf(*nodes[static_cast<size_t>(index)])
                                                   : std::nullopt;
        return point.has_value();
    });
    Game().TapAt(*point);
}

void Journey::Drag(Vec2 from, Vec2 to, double seconds) {
    Game().Pointer(from, true);
    // Even a drag of no duration gets one move between press and release, and the last move is
    // exactly at `to`.
    const long frames = std::max(1L, std::lround(seconds / Driver::FrameSeconds));
    for (long i = 1; i <= frames; ++i) {
        Game().Pointer(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), true);
    }
    Game().Pointer(to, false);
}

void Journey::Fill(std::string_view field, std::string text) {
    Tap(field);
    Game().Key("Ctrl+A");
    Game().Key("Backspace");
    Game().Type(std::move(text));
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and it
    // gets a last test after the final frame.
    for (long frames = std::lround(seconds / Driver::FrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            GiveUp(fmt::format("Waited {} s in vain until {}", seconds, what));
        }
        Game().Frame();
    }
}

void Journey::WaitForScene(std::string_view scene, double seconds) {
    WaitUntil(fmt::format("the scene is {}", scene), [scene] { return Scenes::ActiveName() == scene; }, seconds);
}

void Journey::WaitForState(std::string_view state, double seconds) {
    WaitUntil(fmt::format("the state is {}", state), [state] { return State() == state; }, seconds);
}

void Journey::WaitForDialogs(const std::vector<std::string>& dialogs, double seconds) {
    WaitUntil(fmt::format("the dialogs are {}", dialogs), [&dialogs] { return Dialogs() == dialogs; }, seconds);
}

void Journey::WaitForText(std::string_view text, double seconds) {
    WaitUntil(fmt::format("\"{}\" shows", text), Sparingly([text] { return Shows(text); }), seconds);
}

/// Waits for the node to hold still too, or a tap on something that is flying in would be let go beside it.
Vec2 Journey::WaitForPressPoint(std::string_view name, double seconds) {
    constexpr float Stillness = 8;
    std::optional<Vec2> point;
    WaitUntil(fmt::format("{} can be tapped", name), Sparingly([&] {
                  // Compares two successive looks, four frames apart: a shift from 100 to 105
                  // passes, one from 100 to 112 does not. The first look can never pass, and one
                  // that finds nothing makes the comparison start over.
                  const auto before = std::exchange(point, PressPoint(name));
                  return before && point && glm::distance(*before, *point) < Stillness;
              }),
              seconds);
    return *point;
}

void Journey::WaitToSitAt(int tableId) {
    WaitToSit(fmt::format("the player sits at table {}", tableId),
              [tableId](const server::TableView& table) { return table.id == tableId; });
}

void Journey::WaitToSitWith(int opponentId) {
    WaitToSit(fmt::format("the player sits with player {}", opponentId),
              [opponentId](const server::TableView& table) { return table.opponentId == opponentId; });
}

/// By the client's own id: a second person on the server may have signed in since.
void Journey::WaitToSit(std::string_view what, const std::function<bool(const server::TableView&)>& where) {
    WaitForScene("TableScene");
    WaitUntil(what, [this, &where] {
        const auto table = Server().TableOf(Me::Player.Id);
        return table && where(*table);
    });
}

bool Journey::IsVisible(std::string_view name) {
    return std::ranges::any_of(inspect::FindAll(name), [](const Node* node) { return inspect::IsVisible(*node); });
}

bool Journey::CanTap(std::string_view name) {
    return PressPoint(name).has_value();
}

Node& Journey::NodeNamed(std::string_view name) {
    const auto nodes = inspect::FindAll(name);
    if (nodes.empty()) {
        GiveUp(fmt::format("No active node is named {}", name));
    }
    const auto visible = std::ranges::find_if(nodes, [](const Node* node) { return inspect::IsVisible(*node); });
    // Falls back to an active node that cannot be seen, so finding a node here does not prove that
    // it is visible.
    return visible == nodes.end() ? *nodes.front() : **visible;
}

std::string Journey::TextOf(std::string_view name) {
    return FirstText(NodeNamed(name)).value_or("");
}

std::vector<std::string> Journey::VisibleTexts() {
    std::vector<std::string> texts;
    inspect::ForEachActiveNode([&texts](const Node& node) {
        if (auto text = inspect::TextOf(node); text && !text->empty() && inspect::IsVisible(node)) {
            texts.push_back(std::move(*text));
        }
    });
    return texts;
}

bool Journey::Shows(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Journey::GiveUp(std::string_view why) {
    throw std::runtime_error(fmt::format("{}.\nScene {}, state {}, dialogs {}, texts {}", why, Scenes::ActiveName(),
                                         State(), Dialogs(), VisibleTexts()));
}
