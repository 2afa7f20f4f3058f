#pragma once

/// The phone's vibrator. A desktop has none, so each pulse goes to the event log, under the service "vibration".
namespace engine::Vibration {

/// Prepares the vibrator.
void Init();

/// One short pulse.
void Vibrate();

} // namespace engine::Vibration
