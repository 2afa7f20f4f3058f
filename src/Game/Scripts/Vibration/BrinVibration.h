#pragma once

/// The game's one entry to the vibrator.
namespace BrinVibration {

/// One pulse, when the player's Vibration option is on.
void Vibrate();

} // namespace BrinVibration
