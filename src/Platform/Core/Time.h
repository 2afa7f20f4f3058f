#pragma once

#include <chrono>
#include <cstdint>

/// The three clocks, in seconds. Only the main loop moves them, so a test or the driver sets their pace.
namespace engine::Time {

/// Scaled game time since the start.
double Now();
/// The scaled length of this frame.
float Delta();
float Scale();
/// 0 stops game time. Takes effect with the next frame.
void SetScale(float scale);

/// Real time since the start, time away included.
double Real();
/// The unscaled length of this frame.
float UnscaledDelta();

int64_t FrameCount();

using WallTime = std::chrono::system_clock::time_point;
WallTime Wall();
/// From now on the wall clock reads `now` plus the real time that passes, in place of the system's clock.
void SetWall(WallTime now);

/// For the main loop: begins a frame that comes `seconds` after the last.
void BeginFrame(double seconds);
/// For the main loop: real time passed while no frames ran.
void Skip(double seconds);
void Reset();

} // namespace engine::Time
