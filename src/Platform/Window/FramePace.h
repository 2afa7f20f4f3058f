#pragma once

namespace engine::detail {

/// How the window's loop waits for its next frame.
struct FrameWait {
    /// In real seconds.
    double seconds = 0;
    /// Ends early when input comes, the network has something to do or work is posted. Otherwise the wait keeps the
    /// frame rate and ends only when its time is up.
    bool rest = false;
};

/// When the window's loop runs its next frame: at the frame rate while one is wanted, and otherwise after a rest that
/// ends when something happens or comes due.
class FramePace {
public:
    /// In seconds. While nothing moves, the game is still stepped this often, for what a component watches in its own
    /// frames: a countdown that it shows, a reconnection that it waits for.
    static constexpr double RestingLook = 0.1;
    static constexpr int HiddenFrameRate = 30;

    /// `now` is in seconds of a steady clock; `rate` is the frames a second while the window shows.
    FrameWait Next(double now, int rate, bool hidden);

private:
    /// When the frame that the frame rate allows next is due.
    double _due = 0;
};

} // namespace engine::detail
