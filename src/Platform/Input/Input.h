#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Core/Event.h"
#include "Platform/Core/Math.h"

namespace engine {

enum class Key { None, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X, F1, F12 };

/// A key that went down or repeated, or, with `Key::None`, text that was typed.
struct KeyStroke {
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    /// The system repeats a key while it is held; a repeat is not a new press.
    bool repeat = false;
    std::string text = {};

    /// "Enter", "escape", "Shift+Left", "Ctrl+A".
    static std::optional<KeyStroke> Parse(std::string_view name);
};

/// The pointer and the keyboard as they are in this frame. Positions are screen points.
namespace Input {

Vec2 PointerPosition();
/// The button is held: true in the frame of the press, false in the frame of the release.
bool PointerDown();
bool PointerPressed();
bool PointerReleased();
/// Notches; y is positive away from the player, x to the right.
Vec2 Wheel();

/// Keys and typed text, in the order in which they came.
std::span<const KeyStroke> KeyStrokes();

std::string Clipboard();
void SetClipboard(std::string text);

/// Raised in the frame's input phase, once the values above are this frame's.
Event<>& OnAdvanced();

// For the window and the driver. What is fed waits in a queue, and a frame takes from it up to the first press or
// release: so the two never share a frame, and each is seen where it happened.

void FeedPointer(Vec2 position, bool down);
void FeedWheel(Vec2 notches);
void FeedKey(KeyStroke stroke);
void FeedText(std::string utf8);
/// Something that was fed has not had its frame yet.
bool HasQueued();

/// Connects the system's clipboard. Without it, or with empty functions, the clipboard is the process's own.
void UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

} // namespace Input
} // namespace engine
