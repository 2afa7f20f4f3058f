/*
 * Checks playback without a sound card: the device mixes into memory, and the tests measure how
 * loud the result is. Time passes only as far as Mix renders it, so the length of a sound is
 * tested by mixing more or less of it.
 */
#include "Platform/Audio/AudioSource.h"

#include <gmock/gmock.h>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Base/Files.h"
#include "support/LogCapture.h"
#include "support/SoundMeasures.h"
#include "support/TempDirectory.h"

using namespace engine;
using namespace std::string_literals;

namespace {

/// One second of a 441 Hz tone at a quarter of full scale.
std::string ToneFile() {
    // The suffix keeps the zero bytes inside the text, where a plain literal would end at the
    // first one.
    std::string file = "RIFF\xAC\x58\x01\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0"
                       "data\x88\x58\x01\0"s;
    for (int index = 0; index < 44100; ++index) {
        // At 44,100 samples a second, 441 Hz repeats every 100 samples. The height of 8192 is a
        // quarter of 32768.
        const auto sample = int16_t(8192 * std::sin(index * 2 * std::numbers::pi / 100));
        // Samples are stored with the low byte first.
        file += {char(sample), char(sample >> 8)};
    }
    return file;
}

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() { Files::WriteAtomically(folder / "tone.wav", ToneFile()); }

    /// Lets a change of volume settle first.
    float Level() {
        // Each call of Level uses up 0.2 seconds of whatever is playing, which limits how often a
        // test can measure the one-second tone.
        device.Mix(0.1f);
        return Peak(device.Mix(0.1f));
    }

    const AudioClip tone{"tone"};
    TempDirectory folder;
    AudioDevice device{AudioDevice::Output::Loopback, folder.Path()};
    AudioSource source;
};

} // namespace

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheirSource) {
    source.PlayOneShot(tone);
    const float one = Level();
    EXPECT_NEAR(one, 0.25f, 0.02f);

    source.SetVolume(0.25f);
    // The new volume also reaches a shot that is already playing.
    EXPECT_NEAR(Level(), one / 4, 0.01f);

    source.Stop();
    source.PlayOneShot(tone);
    source.PlayOneShot(tone);
    // Stop leaves the volume at a quarter. The two shots start together, so their peaks add up: 2
    // × 1/4 is half of the first level.
    EXPECT_NEAR(Level(), one / 2, 0.01f);

    source.SetMute(true);
    EXPECT_LT(Level(), Silence);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, TwiceThePitchTakesHalfTheTime) {
    source.SetPitch(2);
    source.PlayOneShot(tone);
    // At twice the pitch the tone lasts 0.5 seconds: it still plays at 0.45 and is over at 0.55.
    device.Mix(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    device.Mix(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AnEndlessClipOutlastsAFloodOfEffectsAndEndsWithItsSource) {
    {
        AudioSource music;
        music.PlayOneShot({.name = "tone", .endless = true});
        for (int count = 0; count < 100; ++count) {
            source.PlayOneShot(tone);
        }
        // Longer than the one-second tone, so the effects have ended and the endless clip must
        // have started over.
        device.Mix(2.5f);
        EXPECT_FALSE(source.IsPlaying());
        source.Stop();
        EXPECT_GT(Level(), 0.1f);
    }
    EXPECT_LT(Level(), Silence);
}

TEST_F(AudioSourceTest, MissingAndDamagedFilesAreReportedOnceAndStaySilent) {
    Files::WriteAtomically(folder / "cut.wav", ToneFile().substr(0, 1000));
    Files::WriteAtomically(folder / "stub.wav", "RIFF");
    // Byte 22 is where a WAV header gives the number of channels, which becomes zero.
    Files::WriteAtomically(folder / "no-channels.wav", ToneFile().replace(22, 1, 1, '\0'));
    const LogCapture log;
    for (const std::string name : {"absent", "cut", "stub", "no-channels"}) {
        source.PlayOneShot({name});
        // The second attempt must stay quiet in the log, so a failed file has to be remembered.
        source.PlayOneShot({name});
        EXPECT_EQ(log.Count(name + ".wav"), 1) << name;
    }
    EXPECT_LT(Level(), Silence);
}

TEST(AudioDevice, AMachineWithoutOneSaysSoOnceAndPlaysSilently) {
    ::setenv("ALSOFT_DRIVERS", "none", 1);
    // Starts before the device, whose message about having no output would otherwise be lost.
    const LogCapture log;
    const AudioDevice device;
    AudioSource source;
    source.PlayOneShot({.name = "absent", .endless = true});

    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count("No sound device"), 1);
    // The clip counts as playing although its file does not exist, and no complaint about it is
    // logged.
    EXPECT_FALSE(log.Has("absent"));
}
