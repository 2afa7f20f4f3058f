/*
 * Plays clips through a loopback audio device and judges them by the peak level of what is mixed.
 * The fixture spawns the game, and each test then changes options or clip records, plays something
 * and listens over simulated frames. Changes made early in a test still hold later in it, so the
 * order of its steps matters.
 */
#include "Corvane/Managers/AudioManager.h"

#include <gmock/gmock.h>

#include "Corvane/Corvane.h"
#include "Corvane/SettingsManager.h"
#include "Platform/Audio/AudioDevice.h"
#include "Platform/Core/Time.h"
#include "Platform/Tween/Tween.h"
#include "support/DataDirectory.h"
#include "support/EngineTest.h"
#include "support/SoundMeasures.h"

using namespace KW;

namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        Spawn<Corvane>();
        Frames();
    }

    /// Runs frames, and gives the peak of what was heard meanwhile.
    float Listen(double seconds) {
        float peak = 0;
        // Rounded, since a product such as 0.3 * 60 need not be exactly 18 in floating point.
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Frames();
            peak = std::max(peak, Peak(device.Mix(1.0f / 60)));
        }
        return peak;
    }

    /// What is heard once a stopped sound has had a moment to fade.
    float ListenAfterPause() {
        Listen(0.1);
        return Listen(0.3);
    }

    DataDirectory data;
    // Members are built before the constructor's body runs, so the device exists when Corvane is
    // spawned.
    AudioDevice device{AudioDevice::Output::Loopback};
};

constexpr float Audible = 0.02f;

} // namespace

TEST_F(AudioManagerTest, EffectsFollowTheirOptionAndTheirRecord) {
    SFXClip& click = AudioManager::Sounds().buttonClick;
    // With the music off, the measured peak is the effect's alone.
    SettingsManager::Set(Options::Music, false);
    AudioManager::PlaySoundEffect(click);
    const float full = Listen(0.3);
    EXPECT_GT(full, Audible);

    click.volume = 0.5f;
    AudioManager::PlaySoundEffect(click);
    EXPECT_NEAR(Listen(0.3), full / 2, full / 20);

    // A quarter of the pitch stretches the clip to four times its length, so it still sounds after
    // 0.15 s.
    click.pitch = 0.25f;
    AudioManager::PlaySoundEffect(click);
    Listen(0.15);
    EXPECT_TRUE(Corvane::Instance->audioManager->soundEffect.IsPlaying());
    Listen(0.3);

    SettingsManager::Set(Options::SoundEffect, false);
    AudioManager::PlaySoundEffect(click, 0.1f);
    AudioManager::PlaySoundEffect(click.clip);
    EXPECT_LT(Listen(0.3), Silence);
    EXPECT_EQ(click.startDelay, 0);
}

TEST_F(AudioManagerTest, ADelayStaysWithItsRecordAndCountsGameTime) {
    SFXClip& click = AudioManager::Sounds().buttonClick;
    AudioManager::PlaySoundEffect(click, 0.5f);
    EXPECT_LT(Listen(0.45), Silence);
    EXPECT_GT(Listen(0.3), Audible);

    // No delay is given, yet the 0.5 s of the earlier call still apply, because they were stored
    // in the record.
    AudioManager::PlaySoundEffect(click);
    EXPECT_LT(Listen(0.45), Silence);
    // About 0.05 s of the delay are left; at scale 0 they do not run down, even over a whole
    // second.
    Time::SetScale(0);
    EXPECT_LT(Listen(1), Silence);
    Time::SetScale(1);
    EXPECT_GT(Listen(0.3), Audible);
}

TEST_F(AudioManagerTest, MusicFollowsItsOptionAndIsNotInterrupted) {
    SettingsManager::Set(Options::SoundEffect, false);
    AudioManager::PlayMusic();
    EXPECT_GT(Listen(0.3), Audible);

    // Had this record replaced the running music, its zero volume would be heard as silence.
    const SFXClip muted{.clip = {"win"}, .volume = 0};
    AudioManager::PlayMusic(&muted);
    EXPECT_GT(ListenAfterPause(), Audible);

    SettingsManager::Set(Options::Music, false);
    AudioManager::PlayMusic();
    EXPECT_LT(ListenAfterPause(), Silence);

    SettingsManager::Set(Options::Music, true);
    AudioManager::PlayMusic();
    EXPECT_GT(Listen(0.3), Audible);
}

TEST_F(AudioManagerTest, MusicAndEffectsRunAgainAfterAllTweensWereStopped) {
    AudioManager::PlayMusic();
    AudioManager::PlaySoundEffect(AudioManager::Sounds().win, 0.2f);
    AudioManager::StopMusic();
    Tween::StopAll();
    EXPECT_LT(ListenAfterPause(), Silence);

    AudioManager::PlaySoundEffect(AudioManager::Sounds().buttonClick);
    EXPECT_GT(Listen(0.3), Audible);
    AudioManager::PlayMusic();
    EXPECT_GT(Listen(0.3), Audible);
}
