/*
 * Translates SDL events into calls on Input and lends it the system clipboard for as long as the
 * feed lives. Handle sorts the events by type; motion and left clicks meet in FeedPointer, which
 * converts the position and sends it along with the button state kept between events.
 */
#include "Platform/Window/InputFeed.h"

#include <memory>

#include <SDL.h>

#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"

namespace engine::detail {
namespace {

// Both Enter keys give the same Key. A key that is missing here is not fed as a key.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
    {SDLK_F1, Key::F1},
    {SDLK_F12, Key::F12},
};

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& pressed = event.keysym;
    for (const auto& [code, key] : Keys) {
        if (code == pressed.sym) {
            Input::FeedKey({key, (pressed.mod & KMOD_SHIFT) != 0, (pressed.mod & KMOD_CTRL) != 0, event.repeat != 0});
        }
    }
}

std::string ReadClipboard() {
    // SDL allocates the text, so SDL_free has to release it; the returned string is a copy made
    // before that. Null becomes an empty string.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

InputFeed::InputFeed() {
    Input::UseClipboard(ReadClipboard, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

InputFeed::~InputFeed() {
    // Takes both functions back, so that Input no longer reaches SDL's clipboard through them once
    // the feed is gone.
    Input::UseClipboard({}, {});
}

void InputFeed::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // A release that went to someone else must not leave the button held.
        _buttonDown = _buttonDown && (event.motion.state & SDL_BUTTON_LMASK) != 0;
        FeedPointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are ignored and leave the held state as it is.
        if (event.button.button == SDL_BUTTON_LEFT) {
            _buttonDown = event.type == SDL_MOUSEBUTTONDOWN;
            FeedPointer(event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
        FeedKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::FeedText(event.text.text);
        break;
    default:
        break;
    }
}

void InputFeed::FeedPointer(int x, int y) const {
    // Events count in points and the screen in pixels: with pixelsPerPoint at 2, an event at (100,
    // 50) becomes pixel (200, 100).
    Input::FeedPointer(Screen::FromPixels(Vec2(x, y) * pixelsPerPoint), _buttonDown);
}

} // namespace engine::detail
