/*
 * Plays music and sound effects through the audio manager that the facade holds. The static
 * methods look it up on each call and play nothing without it. The options are read when a sound
 * is requested, so an effect already waiting for its delay still plays after effects are switched
 * off.
 */
#include "Corvane/Managers/AudioManager.h"

#include "Corvane/Corvane.h"
#include "Corvane/SettingsManager.h"
#include "Platform/Tween/Tween.h"

namespace KW {
namespace {

constexpr float InitialEffectVolume = 0.5f;

AudioManager* Instance() {
    return Corvane::Instance ? Corvane::Instance->audioManager.Get() : nullptr;
}

/// The player, unless effects are switched off.
AudioManager* EffectPlayer() {
    return SettingsManager::Get(Options::SoundEffect) ? Instance() : nullptr;
}

// Volume and pitch stay set on the source, so they also apply to a bare AudioClip played later.
void Play(AudioSource& source, const SFXClip& record) {
    source.SetVolume(record.volume);
    source.SetPitch(record.pitch);
    source.PlayOneShot(record.clip);
}

} // namespace

void AudioManager::OnStart() {
    soundEffect.SetVolume(InitialEffectVolume);
}

AudioAssetsSO& AudioManager::Sounds() {
    if (AudioManager* player = Instance()) {
        return player->sounds;
    }
    // Gives callers a valid reference without a player; all such calls share this one object.
    static AudioAssetsSO unplayed;
    return unplayed;
}

void AudioManager::PlayMusic(const SFXClip* clip) {
    AudioManager* player = Instance();
    if (!player) {
        return;
    }
    const SFXClip* record = clip ? clip : player->defaultLobbyMusic;
    if (!record) {
        return;
    }
    // Music that is already playing goes on, so another clip needs StopMusic first.
    if (!SettingsManager::Get(Options::Music)) {
        player->music.Stop();
    } else if (!player->music.IsPlaying()) {
        Play(player->music, *record);
    }
}

void AudioManager::StopMusic() {
    if (AudioManager* player = Instance()) {
        player->music.Stop();
    }
}

void AudioManager::PlaySoundEffect(SFXClip& clip, float delayOverride) {
    AudioManager* player = EffectPlayer();
    if (!player) {
        return;
    }
    if (delayOverride > 0) {
        clip.startDelay = delayOverride;
    }
    // The clip is captured by copy, so the caller's record may change during the delay.
    Sequence::Create(player).InsertCallback(clip.startDelay, [player, clip] { Play(player->soundEffect, clip); });
}

void AudioManager::PlaySoundEffect(SFXClip* clip, float delayOverride) {
    if (clip) {
        PlaySoundEffect(*clip, delayOverride);
    }
}

void AudioManager::PlaySoundEffect(const AudioClip& clip) {
    if (AudioManager* player = EffectPlayer()) {
        player->soundEffect.PlayOneShot(clip);
    }
}

} // namespace KW
