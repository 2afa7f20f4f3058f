/*
 * Plays clips through OpenAL on a fixed pool of voices, each an OpenAL source that is reused from
 * clip to clip. A play request first gets the clip's buffer, which is loaded once and then kept,
 * then takes a voice, gives it the owner's volume and pitch and starts it. Later changes, stops
 * and queries find their voices by the owner pointer. OpenAL calls act on the current context, so
 * the backend makes its own current before it generates anything and lets go of it last.
 */
#include "Platform/Audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/Wave.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"

namespace engine {
namespace {

constexpr size_t VoiceCount = 32;

AudioDevice* currentDevice = nullptr;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without sound, each system that is tried would print lines of its own; our one line says it all.
void QuietenSoundSystems() {
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Looked up at run time, so the program also starts on a machine without ALSA. The handle is
    // never closed, as unloading the library would lose the handler.
    static void* const alsa = ::dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? ::dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

/// One sounding clip.
struct Voice {
    ALuint id = 0;
    // Null until the first use and after a stop. A clip that ends by itself leaves it set, so an
    // owner alone does not mean that the voice sounds.
    const AudioSource* owner = nullptr;
    bool endless = false;

    bool IsPlaying() const {
        ALint state = AL_STOPPED;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void FollowOwner() const {
        // Muting only sets the gain to 0: the clip runs on unheard and is further along when the
        // mute ends.
        alSourcef(id, AL_GAIN, owner->Mute() ? 0 : owner->Volume());
        alSourcef(id, AL_PITCH, owner->Pitch());
    }
};

} // namespace

class AudioDevice::Backend {
public:
    Backend(Output output, std::filesystem::path clipDirectory) : _clipDirectory(std::move(clipDirectory)) {
        if (output == Output::Speakers) {
            OpenSpeakers();
        } else {
            OpenLoopback();
        }
        // Returning here leaves the voices empty, which is how IsOpen tells that opening failed.
        if (!_context || !alcMakeContextCurrent(_context.get())) {
            return;
        }
        voices.resize(VoiceCount);
        for (Voice& voice : voices) {
            alGenSources(1, &voice.id);
        }
    }

    ~Backend() {
        // Sources go first, since OpenAL does not delete a buffer that a source still uses.
        for (const Voice& voice : voices) {
            alDeleteSources(1, &voice.id);
        }
        for (const auto& [name, buffer] : _buffers) {
            alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
    }

    bool IsOpen() const { return !voices.empty(); }
    ALCdevice* Device() const { return _device.get(); }

    /// `AL_NONE` for a clip that cannot be read.
    ALuint Buffer(const std::string& name) {
        // The entry is made before loading, so a clip that fails stays AL_NONE: its file is tried
        // and its warning logged just once.
        const auto [place, isNew] = _buffers.try_emplace(name, AL_NONE);
        if (isNew) {
            place->second = Load(_clipDirectory / (name + ".wav"));
        }
        return place->second;
    }

    /// An idle voice; when all are busy, the oldest that would have ended by itself.
    Voice& TakeVoice() {
        auto taken = std::ranges::find(voices, false, &Voice::IsPlaying);
        if (taken == voices.end()) {
            // False sorts before true and the first of equals wins, so this is the oldest clip
            // with an end, or the oldest of all when every one is endless.
            taken = std::ranges::min_element(voices, {}, &Voice::endless);
        }
        // Moves the voice to the back to keep the starting order: taking B from A B C D leaves A C
        // D B.
        std::rotate(taken, taken + 1, voices.end());
        // OpenAL refuses a new buffer on a source that is still playing.
        alSourceStop(voices.back().id);
        return voices.back();
    }

    /// In the order in which they were last started.
    std::vector<Voice> voices;

private:
    void OpenSpeakers() {
        QuietenSoundSystems();
        _device.reset(alcOpenDevice(nullptr));
        if (_device) {
            const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
            _context.reset(alcCreateContext(_device.get(), attributes));
        }
    }

    void OpenLoopback() {
        ::setenv("ALSOFT_DRIVERS", "null", 0); // A loopback device needs none of the machine's sound systems.
        _device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
        if (_device) {
            const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         LoopbackRate,
                                         0};
            _context.reset(alcCreateContext(_device.get(), attributes));
        }
    }

    static ALuint Load(const std::filesystem::path& file) {
        const std::string bytes = Files::Read(file).value_or("");
        const std::optional<Wave> wave = Wave::Parse(bytes);
        if (!wave) {
            Log::Warning("The sound {} is missing or damaged", file.string());
            return AL_NONE;
        }
        ALuint buffer = AL_NONE;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the bytes that the wave points into may go when this
        // returns.
        alBufferData(buffer, wave->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave->samples.data(),
                     ALsizei(wave->samples.size()), wave->rate);
        return buffer;
    }

    std::filesystem::path _clipDirectory;
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device{nullptr, alcCloseDevice};
    // Declared after the device so that it is destroyed before it, as a device must outlive its
    // contexts.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context{nullptr, alcDestroyContext};
    std::map<std::string, ALuint> _buffers;
};

std::filesystem::path AudioDevice::DefaultClipDirectory() {
    return Files::ProgramDirectory() / "sounds";
}

AudioDevice::AudioDevice(Output output, std::filesystem::path clips)
    : _backend(std::make_unique<Backend>(output, std::move(clips))) {
    if (_backend->IsOpen()) {
        currentDevice = this;
    } else {
        Log::Warning("No sound device could be opened; the game will be silent");
    }
}

AudioDevice::~AudioDevice() {
    // Runs before the backend is destroyed, so a source that outlives the device finds null and
    // not freed voices.
    currentDevice = nullptr;
}

AudioDevice* AudioDevice::Current() {
    return currentDevice;
}

std::vector<float> AudioDevice::Mix(float seconds) {
    std::vector<float> samples(std::lround(seconds * LoopbackRate));
    if (_backend->IsOpen()) {
        alcRenderSamplesSOFT(_backend->Device(), samples.data(), ALCsizei(samples.size()));
    }
    return samples;
}

void AudioDevice::Play(const AudioSource& source, const AudioClip& clip) {
    // Comes before a voice is taken, so a clip that cannot be read does not cut off one that
    // sounds.
    const ALuint buffer = _backend->Buffer(clip.name);
    if (buffer == AL_NONE) {
        return;
    }
    Voice& voice = _backend->TakeVoice();
    voice.owner = &source;
    voice.endless = clip.endless;
    voice.FollowOwner();
    alSourcei(voice.id, AL_BUFFER, ALint(buffer));
    // Set for every clip, because a reused voice keeps the flag of its last one.
    alSourcei(voice.id, AL_LOOPING, clip.endless);
    alSourcePlay(voice.id);
}

void AudioDevice::Retune(const AudioSource& source) {
    for (const Voice& voice : _backend->voices) {
        if (voice.owner == &source) {
            voice.FollowOwner();
        }
    }
}

void AudioDevice::Stop(const AudioSource& source) {
    for (Voice& voice : _backend->voices) {
        if (voice.owner == &source) {
            alSourceStop(voice.id);
            voice.owner = nullptr;
        }
    }
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_backend->voices,
                               [&](const Voice& voice) { return voice.owner == &source && voice.IsPlaying(); });
}

} // namespace engine
