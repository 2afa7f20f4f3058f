/*
 * Measures the shipped sound clips and checks how AudioAssetsSO picks among them. Clips named in
 * the table are read from the default clip directory as 16-bit waves and reduced to one channel of
 * floats, on which peaks are taken over the whole clip or its edges. Effects must begin and end in
 * silence, while the music must join its own start.
 */
#include "Corvane/Sounds/AudioAssetsSO.h"

#include <cstring>
#include <set>

#include <gmock/gmock.h>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/Wave.h"
#include "Platform/Base/Files.h"
#include "Platform/Core/Random.h"
#include "support/SoundMeasures.h"

using namespace engine;

namespace {

// The list is kept by hand: a new effect in the table is measured only once it is added here too.
// The lobby music is left out because it has a test with other limits. Clips are returned as
// copies, since the table ends with the function.
std::vector<SFXClip> EveryEffect() {
    const AudioAssetsSO table;
    std::vector<SFXClip> effects{table.openPanel,
                                 table.closePanel,
                                 table.buttonClick,
                                 table.dailyBonusReveal,
                                 table.chestOpenCoin,
                                 table.chipsSound,
                                 table.offer,
                                 table.storeItemCoin,
                                 table.purchaseCoinAnimation,
                                 table.chest,
                                 table.singleCoinEffect,
                                 table.gameStart,
                                 table.opponentFound,
                                 table.pass,
                                 table.jackpot,
                                 table.switchTurn,
                                 table.endTurn,
                                 table.shuffleCards,
                                 table.piggyClaim,
                                 table.sticker,
                                 table.win,
                                 table.lose,
                                 table.gameActionButton,
                                 table.deadWoodMerge,
                                 table.setPer,
                                 table.setHandWithoutSetPer,
                                 table.slamCard,
                                 table.dealCard,
                                 table.newMessage,
                                 table.deleteMessage,
                                 table.sendMessage,
                                 table.lobbyNotifications,
                                 table.challengeNotification};
    for (const auto& list : {table.pickCards, table.throwCards, table.meldCards, table.meldPerCards, table.layOffCards,
                             table.animatedGiEffects}) {
        effects.insert(effects.end(), list.begin(), list.end());
    }
    return effects;
}

/// The clip's first channel. Throws when there is no such clip.
std::vector<float> ReadSamples(const SFXClip& record) {
    const std::string file = Files::Read(AudioDevice::DefaultClipDirectory() / (record.clip.name + ".wav")).value();
    const Wave wave = Wave::Parse(file).value();
    std::vector<float> samples;
    // The buffer holds bytes with the channels interleaved, so the step is one sample of every
    // channel, 4 bytes in stereo, and only the first is copied. memcpy avoids reading an int16_t
    // through a byte pointer that may not be aligned.
    for (size_t at = 0; at < wave.samples.size(); at += wave.channels * sizeof(int16_t)) {
        int16_t sample = 0;
        std::memcpy(&sample, &wave.samples[at], sizeof sample);
        samples.push_back(float(sample) / INT16_MAX);
    }
    return samples;
}

} // namespace

TEST(AudioAssets, EveryEffectIsShortSoftAndFreeOfClicks) {
    // This is 110250 samples, 2.5 seconds at 44100 per second.
    constexpr size_t Longest = 2.5 * 44100;
    for (const SFXClip& record : EveryEffect()) {
        SCOPED_TRACE(record.clip.name);
        const std::vector<float> samples = ReadSamples(record);
        EXPECT_LT(samples.size(), Longest);
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.51f);
        // A wave that starts or stops away from zero makes an audible click. The spans need clips
        // of at least 2 and 40 samples.
        EXPECT_LT(Peak(std::span(samples).first(2)), Silence);
        EXPECT_LT(Peak(std::span(samples).last(40)), Silence);
    }
}

TEST(AudioAssets, TheMusicRunsFromItsEndIntoItsStart) {
    const std::vector<float> samples = ReadSamples(AudioAssetsSO().lobbyMusic);
    // A fade at the end would leave a gap on every repeat, so the tail must still sound, and its
    // last sample must lie close to the first one.
    EXPECT_GT(Peak(std::span(samples).last(200)), Silence);
    EXPECT_NEAR(samples.back(), samples.front(), 2 * Silence);
    EXPECT_LT(Peak(samples), 0.25f);
}

TEST(AudioAssets, PicksAmongAllTakesAndFallsBackForUnknownGifts) {
    // A fixed seed makes the hundred picks the same on each run.
    Random::Seed(1);
    AudioAssetsSO table;
    std::set<const SFXClip*> picked;
    for (int count = 0; count < 100; ++count) {
        // The address identifies the take, as ThrowCards returns a reference into the table. The
        // set reaches the size of the list only if every take was picked.
        picked.insert(&table.ThrowCards());
    }
    EXPECT_EQ(picked.size(), table.throwCards.size());

    // 11 is the last known gift number; one above it and a negative one both fall back to the
    // button click.
    EXPECT_EQ(&table.AnimatedGiEffects(11), &table.animatedGiEffects.back());
    EXPECT_EQ(&table.AnimatedGiEffects(12), &table.buttonClick);
    EXPECT_EQ(&table.AnimatedGiEffects(-1), &table.buttonClick);
}
