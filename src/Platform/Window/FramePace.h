#pragma once

namespace engine::detail {

/// How the window's loop waits for its next frame.
struct FrameWait {
    /// In real seconds.
    double seconds = 0;
    /// Ends early when input comes, the network has something to do or work is posted. Otherwise the wait keeps the
    /// frame rate and ends only when its time is up.
    bool rest = false;
    /// A rest that ends early only for the window's own events. While the game stands still, nothing takes in what
    /// the network brings or runs what is posted, so either would end every rest at once and the loop would spin.
    bool windowOnly = false;
};

/// What the window can show, and whether the game runs meanwhile.
enum class Showing {
    Shown,
    /// Minimised or hidden: only what the game's logic waits for brings frames.
    Hidden,
    /// Hidden, and the game stands still until the window shows again.
    Stopped,
};

/// When the window's loop runs its next frame: at the frame rate while one is wanted, and otherwise after a rest that
/// ends when something happens or comes due.
class FramePace {
public:
    /// In seconds. While nothing moves, the game is still stepped this often, for what a component watches in its own
    /// frames: a countdown that it shows, a reconnection that it waits for. It also keeps game time with real time,
    /// which a longer frame would leave behind.
    static constexpr double RestingLook = 0.1;
    /// For what the game's logic asks of every frame while nothing can be seen, as an HTTP transfer in flight.
    static constexpr int HiddenFrameRate = 30;

    /// `now` is in seconds of a steady clock; `rate` is the frames a second while the window shows.
    FrameWait Next(double now, int rate, Showing showing);

private:
    /// When the frame that the frame rate allows next is due.
    double _due = 0;
};

} // namespace engine::detail
