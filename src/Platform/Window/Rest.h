#pragma once

#include <optional>

struct SDL_Window;

namespace engine::detail {

/// How the window's loop sleeps while nothing on the screen moves: until input comes, the network has something to
/// do, work is posted from another thread, or the time is up.
class Rest {
public:
    explicit Rest(SDL_Window* window);
    Rest(const Rest&) = delete;
    Rest& operator=(const Rest&) = delete;
    ~Rest();

    void Sleep(double seconds);
    /// The same, but what the network brings or another thread posts does not end it.
    void SleepUntilInput(double seconds);

private:
    /// Whether input is waiting already, and else how long to wait for it, in milliseconds.
    std::optional<int> TimeToWait(double seconds) const;

    /// The display's connection, where the system tells of input; -1 where it cannot be watched.
    int _display = -1;
    /// Nothing comes from outside: no display is watched, and none needs to be.
    bool _offscreen = false;
};

} // namespace engine::detail
