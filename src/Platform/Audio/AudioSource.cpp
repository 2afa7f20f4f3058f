/*
 * Keeps the volume, pitch and mute flag of one source and passes its requests to the open device,
 * which is looked up anew each time because it may come and go.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>

#include "Platform/Audio/AudioDevice.h"

namespace engine {
namespace {
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 4;
} // namespace

AudioSource::~AudioSource() {
    // The device's voices hold pointers to this source, which must not outlive it.
    Stop();
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (!clip) {
        return;
    }
    // A later clip with an end does not clear this. It answers IsPlaying only while no device is
    // open.
    _playsEndlessClip |= clip.endless;
    if (AudioDevice* device = AudioDevice::Current()) {
        device->Play(*this, clip);
    }
}

void AudioSource::Stop() {
    _playsEndlessClip = false;
    if (AudioDevice* device = AudioDevice::Current()) {
        device->Stop(*this);
    }
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = AudioDevice::Current();
    return device ? device->IsPlaying(*this) : _playsEndlessClip;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Retune();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, LowestPitch, HighestPitch);
    Retune();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Retune();
}

void AudioSource::Retune() const {
    if (AudioDevice* device = AudioDevice::Current()) {
        device->Retune(*this);
    }
}

} // namespace engine
