#pragma once

#include "Platform/Audio/AudioClip.h"

/// A sound and how to play it. Everyone who plays a sound shares its one record in the sound table.
struct SFXClip {
    engine::AudioClip clip;
    float volume = 1;
    float pitch = 1;
    float fadeIn = 0.05f;
    /// Seconds of game time from the request to the sound. A delay given for one play stays for the next.
    float startDelay = 0;
};
