/*
 * Turns fed pointer, wheel and key events into one steady picture of the input for each frame. The
 * Feed functions only append to a queue. In the main loop's input phase Advance takes entries from
 * it, and then OnAdvanced is raised. The pointer, wheel and key queries read what the last Advance
 * left, so they give the same answers until the next one.
 */
#include "Platform/Input/Input.h"

#include <algorithm>
#include <deque>
#include <variant>
#include <vector>

#include "Platform/Base/Parsing.h"
#include "Platform/Core/MainLoop.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Key> KeyNames[] = {
    {"Enter", Key::Enter},
    {"Return", Key::Enter},
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"A", Key::A},
    {"C", Key::C},
    {"V", Key::V},
    {"X", Key::X},
    {"F1", Key::F1},
    {"F12", Key::F12},
};

/// Outside every screen, so that nothing is under a pointer that has not been seen yet.
constexpr Vec2 Nowhere{-1e5f, -1e5f};

struct PointerSample {
    Vec2 position = Nowhere;
    bool down = false;
};
struct WheelTurn {
    Vec2 notches{0};
};

struct Devices {
    std::deque<std::variant<PointerSample, WheelTurn, KeyStroke>> queue;
    PointerSample pointer;
    bool wasDown = false;
    Vec2 wheel{0};
    std::vector<KeyStroke> strokes;

    // Takes entries up to and including the first that changes the button. From a queue of move,
    // press, release, the first call takes the move and the press, and the second takes the
    // release, so neither is lost however fast the click was.
    void Advance() {
        // Must be taken before the loop: PointerPressed and PointerReleased compare the new state
        // with this one.
        wasDown = pointer.down;
        wheel = Vec2(0);
        strokes.clear();
        for (; !queue.empty() && pointer.down == wasDown; queue.pop_front()) {
            if (const auto* sample = std::get_if<PointerSample>(&queue.front())) {
                // What was typed before a press belongs to the input that had the keyboard then.
                if (sample->down != wasDown && !strokes.empty()) {
                    // The press or release stays at the front. The next call starts with no
                    // strokes, so it takes it at once and the queue cannot stall.
                    return;
                }
                pointer = *sample;
            } else if (const auto* turn = std::get_if<WheelTurn>(&queue.front())) {
                // Turns that arrive within one frame add up.
                wheel += turn->notches;
            } else {
                strokes.push_back(std::get<KeyStroke>(std::move(queue.front())));
            }
        }
    }
};

struct State {
    State() {
        MainLoop::On(MainLoop::Phase::Input).Add(nullptr, [this] {
            devices.Advance();
            // Raised after Advance, so that listeners already read this frame's values.
            advanced();
            // What is queued comes with the next frames; a held pointer drags, and a release is seen a frame later.
            if (!devices.queue.empty() || devices.pointer.down || devices.wasDown) {
                MainLoop::RequestFrame();
            }
        });
        MainLoop::On(MainLoop::Phase::Shutdown).Add(nullptr, [this] { devices = {}; });
    }

    Devices devices;
    Event<> advanced;
    std::string ownClipboard;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;
};

// Built on first use, which is also when the input and shutdown hooks are added.
State& TheState() {
    static State state;
    return state;
}

Devices& Current() {
    return TheState().devices;
}

} // namespace

// "Ctrl+A" gives key A with `control` set. An unknown word, a second key as in "A+C", or modifiers
// with no key, as in "Shift", give nothing. The order of the words does not matter.
std::optional<KeyStroke> KeyStroke::Parse(std::string_view name) {
    KeyStroke stroke;
    for (const std::string_view word : Split(name, '+')) {
        const auto* named =
            std::ranges::find_if(KeyNames, [&](const auto& entry) { return EqualsIgnoringCase(entry.first, word); });
        if (EqualsIgnoringCase(word, "Shift")) {
            stroke.shift = true;
        } else if (EqualsIgnoringCase(word, "Ctrl")) {
            stroke.control = true;
        } else if (named != std::end(KeyNames) && stroke.key == Key::None) {
            stroke.key = named->second;
        } else {
            return std::nullopt;
        }
    }
    return stroke.key == Key::None ? std::nullopt : std::optional(stroke);
}

namespace Input {

Vec2 PointerPosition() {
    return Current().pointer.position;
}

bool PointerDown() {
    return Current().pointer.down;
}

bool PointerPressed() {
    return PointerDown() && !Current().wasDown;
}

bool PointerReleased() {
    return !PointerDown() && Current().wasDown;
}

Vec2 Wheel() {
    return Current().wheel;
}

// A view of the frame's own list, which the next Advance clears: copy what must last longer.
std::span<const KeyStroke> KeyStrokes() {
    return Current().strokes;
}

std::string Clipboard() {
    const State& state = TheState();
    return state.readClipboard ? state.readClipboard() : state.ownClipboard;
}

void SetClipboard(std::string text) {
    State& state = TheState();
    if (state.writeClipboard) {
        // Written out before the text is moved into the process's own copy. That copy is kept even
        // with a writer connected, and serves Clipboard() when there is no reader.
        state.writeClipboard(text);
    }
    state.ownClipboard = std::move(text);
}

void UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    TheState().readClipboard = std::move(read);
    TheState().writeClipboard = std::move(write);
}

Event<>& OnAdvanced() {
    return TheState().advanced;
}

void FeedPointer(Vec2 position, bool down) {
    Current().queue.emplace_back(PointerSample{position, down});
}

void FeedWheel(Vec2 notches) {
    Current().queue.emplace_back(WheelTurn{notches});
}

void FeedKey(KeyStroke stroke) {
    Current().queue.emplace_back(std::move(stroke));
}

void FeedText(std::string utf8) {
    // With `Key::None`, typed text shares the queue with the keys and keeps its place among them.
    FeedKey({.text = std::move(utf8)});
}

bool HasQueued() {
    return !Current().queue.empty();
}

} // namespace Input
} // namespace engine
