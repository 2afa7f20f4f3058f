#pragma once

#include "Platform/Audio/AudioClip.h"

namespace engine {

/// Plays clips, several at once, on the open `AudioDevice`; without one it is silent and reads no file.
/// Its volume, pitch and mute flag hold for everything it plays, also for what already sounds.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void PlayOneShot(const AudioClip& clip);
    void Stop();
    /// Without a device, clips that have an end take no time.
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

private:
    void Retune() const;

    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    bool _playsEndlessClip = false;
};

} // namespace engine
