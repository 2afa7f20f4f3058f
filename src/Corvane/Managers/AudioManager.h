#pragma once

#include "Corvane/Prelude.h"
#include "Corvane/Sounds/AudioAssetsSO.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"

namespace KW {

/// Plays the music and the sound effects, as far as the player's options allow. It lives on the facade's node;
/// while there is none, the static operations are silent.
class AudioManager : public Component {
public:
    AudioSource music;
    AudioSource soundEffect;
    AudioAssetsSO sounds;
    SFXClip* defaultLobbyMusic = &sounds.lobbyMusic;

    static AudioAssetsSO& Sounds();

    /// Starts `clip`, or the lobby music, unless music is playing. With the Music option off it stops the music.
    static void PlayMusic(const SFXClip* clip = nullptr);
    static void StopMusic();

    /// Plays the record after its start delay, in game time. A `delayOverride` above 0 becomes that start delay.
    static void PlaySoundEffect(SFXClip& clip, float delayOverride = 0);
    static void PlaySoundEffect(SFXClip* clip, float delayOverride = 0);
    /// Plays at once, with the volume and pitch of the effect before it.
    static void PlaySoundEffect(const AudioClip& clip);

    void ToggleMusic() { music.SetMute(!music.Mute()); }
    void ToggleSoundEffect() { soundEffect.SetMute(!soundEffect.Mute()); }

protected:
    void OnStart() override;
};

} // namespace KW
