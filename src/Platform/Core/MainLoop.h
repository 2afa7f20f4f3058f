#pragma once

#include <functional>
#include <string_view>

#include "Platform/Core/Event.h"

/// One frame after another. The window and the driver call `Step`; drawing is theirs and comes after it.
namespace engine::MainLoop {

/// Where the platform's systems join the frame. The whole order is: posted work, `Poll`, `Input`, `OnStart`,
/// `OnFrame`, tasks, `Tweens`, `OnLateFrame`, `OnStart` again, end-of-frame waits, destruction and scene loads,
/// `Layout`.
enum class Phase {
    Poll,
    Input,
    Tweens,
    Layout,
    /// Once, in `Shutdown`, after the scenes are gone.
    Shutdown,
};
Event<>& On(Phase phase);

void Step(double seconds);

/// Runs `work` at the start of the next frame. Any thread may call it, and it ends the loop's rest.
void Post(std::function<void()> work);
/// Called by `Post`, on the posting thread, so that whoever runs the frames in real time wakes up for the work.
void SetWakeUp(std::function<void()> wakeUp);

/// Asks for the next frame as soon as the frame rate allows. What moves by itself asks in each frame that it moves:
/// tweens, particles, a caret, a held pointer, a picture that changed. Without a request, whoever runs the frames in
/// real time may rest until an event, or until `SecondsUntilDue`.
void RequestFrame();
/// Asks for a frame in so many seconds of real time, for something that waits to move.
void RequestFrameIn(double seconds);
/// Asks for the next frame for something whose every frame may change the picture, but need not: a tween, whose
/// writes may round to what is shown already. While the frames that it gets change nothing on screen, they come less
/// often: once the picture has stayed the same for `s` seconds, and the youngest motion has lasted as long, in
/// `s` / 2, and at least ten times a second. `movingFor` is in real seconds.
void RequestMotion(double movingFor);
/// Told by whoever draws, after each frame: whether the picture changed. A change asks for the next frame, as what
/// changed may go on changing, as something that a component moves in each frame.
void PictureDrawn(bool changed);
/// Whether the picture can be seen. While it cannot, as in a minimised window, what asks for frames for the
/// picture's sake (`RequestFrame`, `RequestMotion`, a changed picture) brings none; what the game's logic waits for
/// still does: posted work, tasks, and the moments asked for with `RequestFrameIn`.
enum class Sight { Seen, Unseen };
/// Whether the frame that ran last, or anything since, asked for the next one: also when work is posted or a wait
/// counts frames.
bool FrameRequested(Sight sight = Sight::Seen);
/// Real seconds until the earliest wait in time ends or a requested frame is due; infinity when none is.
double SecondsUntilDue(Sight sight = Sight::Seen);

/// Destroys every node, ends every task and tween, and resets the clocks. The loop can be used again afterwards.
void Shutdown();

/// Logs the exception that is being handled, unless it is a cancellation.
void ReportFailure(std::string_view where);

/// Runs `work` so that its failure is logged and harms nothing else in the frame.
template <class Work>
void Isolate(std::string_view where, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportFailure(where);
    }
}

} // namespace engine::MainLoop
