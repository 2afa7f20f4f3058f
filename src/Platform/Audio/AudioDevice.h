#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Platform/Audio/AudioClip.h"

namespace engine {

class AudioSource;

/// The sound output. Audio sources are heard while one lives; a program that makes none is silent at no cost.
/// One at a time, main thread only. Make it before other threads start: it sets an environment variable.
class AudioDevice {
public:
    enum class Output {
        /// The machine's sound device. Where there is none, that is logged and the game is silent.
        Speakers,
        /// Nothing sounds, and time passes only in `Mix`: the same calls give the same samples.
        Loopback,
    };

    static constexpr int LoopbackRate = 44100;

    /// Where the build puts the sounds.
    static std::filesystem::path DefaultClipDirectory();

    explicit AudioDevice(Output output = Output::Speakers, std::filesystem::path clips = DefaultClipDirectory());
    ~AudioDevice();

    /// The open device, or null.
    static AudioDevice* Current();

    /// The next stretch of a loopback device's mix, in mono.
    std::vector<float> Mix(float seconds);

private:
    friend class AudioSource;
    class Backend;

    void Play(const AudioSource& source, const AudioClip& clip);
    void Retune(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    std::unique_ptr<Backend> _backend;
};

} // namespace engine
