/*
 * Plays one gift figure at a time by its index, with one or two sound cues timed beside it.
 * Starting a gift stops and hides the one before; a gift that runs to its end hides itself, may
 * set off the firework and then reports to the caller.
 */
#include "Game/Scripts/Table/Seat/SeatGift.h"

#include <array>

#include "Corvane/Managers/AudioManager.h"

namespace {

/// One of the sound table's gift effects, and the wait before it.
struct Cue {
    int clip;
    float delay;
};

struct GiftSounds {
    Cue first;
    std::optional<Cue> second;
};

constexpr float AtOnce = 0.001f;
constexpr GiftSounds UsualSounds{{1, 0.1f}, Cue{0, 0.13f}};
// Indexed by gift. A second delay counts from the first cue, not from the start: the usual sounds
// come at 0.1 and 0.23 seconds.
constexpr std::array<GiftSounds, 8> SoundsByGift{{
    {{9, AtOnce}, Cue{8, 0.6f}},
    {{9, AtOnce}},
    {{11, AtOnce}, Cue{6, AtOnce}},
    {{11, AtOnce}, Cue{3, 0.6f}},
    {{5, AtOnce}, Cue{4, 0.3f}},
    UsualSounds,
    {{7, 0.3f}, Cue{2, 0.6f}},
    {{10, AtOnce}},
}};

void ChainCue(const Sequence& sounds, Cue cue) {
    sounds.ChainDelay(cue.delay).ChainCallback(
        [cue] { AudioManager::PlaySoundEffect(AudioManager::Sounds().AnimatedGiEffects(cue.clip)); });
}

} // namespace

void SeatGift::Play(int index, Callback<> onComplete) {
    if (index < 0 || index >= std::ssize(giftAnimations)) {
        Log::Warning("There is no animation for gift {}.", index);
        return;
    }
    // Stopping does not complete the track, so its completion callback will not hide the figure;
    // that has to happen here.
    if (_current) {
        _current->ClearTracks();
        _current->GetNode().SetActive(false);
    }
    _current = giftAnimations[index];
    _current->GetNode().SetActive(true);
    PlaySounds(index);
    _current->SetAnimation(_current->animationName).OnComplete([this, played = _current, index, onComplete] {
        played->GetNode().SetActive(false);
        if (index == FireworkGift && firework) {
            firework->Play();
        }
        onComplete();
    });
}

void SeatGift::PlaySounds(int index) {
    // A gift beyond the end of the table gets the usual sounds. Negative indices have been turned
    // away by `Play`.
    const GiftSounds& cues = index < std::ssize(SoundsByGift) ? SoundsByGift[index] : UsualSounds;
    const Sequence sounds = Sequence::Create(this);
    ChainCue(sounds, cues.first);
    if (cues.second) {
        ChainCue(sounds, *cues.second);
    }
}
