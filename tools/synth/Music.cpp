/*
 * Renders a written-out song into two looping channels. The band walks through the bars and adds
 * every hit to one dry mono track per instrument; only afterwards are the tracks panned, mixed and
 * given reverberation, once for each ear. The tail past the last bar is then folded onto the
 * start, and both channels are scaled together. Positions are counted in beats from the start of
 * the piece until a hit is placed, where they become seconds.
 */
#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Instruments.h"

namespace synth {
namespace {

// Seconds per beat at 100 beats a minute, so a bar lasts 2.4 s.
constexpr double Beat = 60.0 / 100;
constexpr int BeatsPerBar = 4;
/// The tune is played by the vibraphone, then an octave lower by the harp.
constexpr int Choruses = 2;
/// Well below the effects.
constexpr double PeakLevel = 0.12;

// Beats count from 0 at the start of the bar. No length is stored: a note lasts until the next one
// or the end of the bar.
struct TuneNote {
    double beat;
    int note;
};

// The chord is listed from low to high, since the piano rolls it in that order, and the tune by
// rising beat, since lengths are differences between neighbours.
struct Bar {
    int root;
    std::array<int, 4> chord;
    std::vector<TuneNote> tune;
};

// Keep the number of bars even: the piano and clave patterns alternate by bar, and an odd total
// could break the alternation where the music repeats.
const std::vector<Bar> Song{
    {41, {57, 60, 64, 67}, {{0, 69}, {1.5, 72}, {2.5, 76}}},          // Fmaj9
    {38, {53, 57, 60, 64}, {{0.5, 77}, {1.5, 76}, {2, 74}, {3, 69}}}, // Dm9
    {43, {53, 58, 62, 69}, {{0, 70}, {1.5, 74}, {2.5, 77}}},          // Gm9
    {36, {52, 58, 62, 69}, {{0.5, 76}, {2, 74}}},                     // C13
    {45, {55, 60, 64, 69}, {{0, 72}, {1.5, 76}, {2.5, 79}}},          // Am7
    {38, {54, 57, 60, 63}, {{0.5, 78}, {1.5, 75}, {2.5, 72}}},        // D7b9
    {43, {53, 58, 62, 65}, {{0, 74}, {1.5, 70}, {3, 69}}},            // Gm7
    {36, {52, 55, 58, 62}, {{0, 67}}},                                // C9
    {46, {53, 57, 60, 62}, {{0, 74}, {1.5, 77}, {2.5, 81}}},          // Bbmaj9
    {46, {53, 55, 58, 61}, {{0.5, 79}, {1.5, 77}, {2.5, 73}}},        // Bbm6
    {45, {55, 57, 60, 64}, {{0, 72}, {1.5, 76}, {3, 79}}},            // Am7
    {38, {53, 57, 60, 64}, {{0, 77}, {1.5, 76}, {2.5, 74}}},          // Dm9
    {43, {53, 58, 62, 65}, {{0, 70}, {1, 74}, {2.5, 69}}},            // Gm7
    {36, {52, 58, 62, 64}, {{0.5, 67}, {1.5, 69}, {2.5, 76}}},        // C9
    {41, {55, 57, 60, 62}, {{0, 77}}},                                // F6/9
    {36, {53, 55, 58, 62}, {{2.5, 65}, {3, 67}}},                     // C9sus
};

struct Stroke {
    double beat;
    double beats;
    double force;
};

/// The piano's rhythm takes two bars.
const std::array<std::vector<Stroke>, 2> Comping{{
    {{0, 1.2, 1}, {1.5, 0.5, 0.7}, {3, 0.7, 0.8}},
    {{0.5, 1.1, 0.85}, {2.5, 1.2, 0.8}},
}};
const std::array<std::vector<double>, 2> Clave{{{0, 1.5, 3}, {1, 2.5}}};

/// What one player plays, and where it stands between left (0) and right (1).
struct Track {
    double gain;
    double pan;
    Signal sound;

    /// Nobody plays quite on time or quite evenly.
    void Hit(double beat, const Signal& hit, double force) {
        // Only ever late, never early, so a hit on beat 0 cannot get a negative time.
        const double late = Between(0, 0.008);
        sound.Add(beat * Beat + late, hit, force * Between(0.88, 1));
    }

    void Play(Instrument instrument, int note, const Stroke& stroke, double release) {
        // Each pitch is rendered once per track and then reused. The key holds the note alone, so
        // a track must always be played with the same instrument.
        auto [known, isNew] = notes.try_emplace(note);
        if (isNew) {
            known->second = instrument(note);
        }
        // Damp works in place, so it gets a copy; otherwise the first short stroke would cut the
        // stored note for all later ones.
        Hit(stroke.beat, Signal(known->second).Damp(stroke.beats * Beat, release), stroke.force);
    }

    std::map<int, Signal> notes;
};

class Band {
public:
    void PlayBar(size_t index) {
        // The index runs on through both choruses: index 17 plays bar 1 of the song but starts at
        // beat 68.
        const Bar& bar = Song[index % Song.size()];
        const double start = double(index * BeatsPerBar);
        PlayBass(bar, start);
        PlayPiano(bar, start, Comping[index % 2]);
        PlayTune(bar, start, index < Song.size());
        PlayDrums(start, Clave[index % 2]);
    }

    Signal Channel(bool right) const {
        Signal mix;
        for (const Track* track : {&_bass, &_piano, &_vibraphone, &_harp, &_shaker, &_rim}) {
            // Square roots keep the power constant across the stereo field: a pan of 0.64 gives
            // 0.6 on the left and 0.8 on the right.
            mix.Add(0, track->sound, track->gain * std::sqrt(right ? track->pan : 1 - track->pan));
        }
        // The right room is 9 percent larger, so its echoes fall at other times than the left
        // one's and the sound spreads.
        return mix.Reverberate(0.2, 1.5, right ? 1.09 : 1);
    }

private:
    void PlayBass(const Bar& bar, double start) {
        constexpr int HighestRootBelowItsFifth = 42;
        // High roots take the fifth from the octave below to keep the line low: 45 goes down to
        // 40, while 38 goes up to 45.
        const int fifth = bar.root + (bar.root > HighestRootBelowItsFifth ? -5 : 7);
        _bass.Play(Bass, bar.root, {start, 1.35, 1}, 0.08);
        _bass.Play(Bass, bar.root, {start + 1.5, 0.35, 0.55}, 0.08);
        _bass.Play(Bass, fifth, {start + 2, 1.35, 0.85}, 0.08);
        _bass.Play(Bass, fifth, {start + 3.5, 0.35, 0.5}, 0.08);
    }

    void PlayPiano(const Bar& bar, double start, const std::vector<Stroke>& rhythm) {
        // A copy, because its beat is shifted below and the pattern serves again in later bars.
        for (Stroke stroke : rhythm) {
            stroke.beat += start;
            for (const int note : bar.chord) {
                _piano.Play(ElectricPiano, note, stroke, 0.2);
                stroke.beat += 0.012; // The hand rolls upward.
            }
        }
    }

    void PlayTune(const Bar& bar, double start, bool firstChorus) {
        constexpr int Octave = 12;
        for (size_t index = 0; index < bar.tune.size(); ++index) {
            const auto [beat, note] = bar.tune[index];
            // In a bar with notes at 0, 1.5 and 2.5, the last is held to beat 4, so it lasts 1.5
            // beats.
            const double end = index + 1 < bar.tune.size() ? bar.tune[index + 1].beat : BeatsPerBar;
            const Stroke stroke{start + beat, end - beat, 1};
            if (firstChorus) {
                _vibraphone.Play(Vibraphone, note, stroke, 0.3);
            } else {
                _harp.Play(Harp, note - Octave, stroke, 0.3);
            }
        }
    }

    void PlayDrums(double start, const std::vector<double>& clave) {
        for (int eighth = 0; eighth < 2 * BeatsPerBar; ++eighth) {
            // Fresh noise for every shake, so no two are identical; the offbeats are the louder
            // ones.
            const Signal shake = Signal::Noise(0.14).BandPass(5500, 6500, 1.5).LowPass(9000).Strike(0.016, 0.03);
            _shaker.Hit(start + eighth / 2.0, shake, eighth % 2 == 0 ? 0.6 : 1);
        }
        for (const double beat : clave) {
            _rim.Hit(start + beat, Wood(640), 1);
        }
    }

    Track _bass{0.42, 0.5};
    Track _piano{0.15, 0.35};
    Track _vibraphone{0.36, 0.64};
    Track _harp{0.56, 0.64};
    Track _shaker{0.13, 0.75};
    Track _rim{0.1, 0.25};
};

} // namespace

std::vector<Signal> MakeLobbyMusic() {
    const size_t bars = Choruses * Song.size();
    Band band;
    for (size_t bar = 0; bar < bars; ++bar) {
        band.PlayBar(bar);
    }
    std::vector<Signal> channels;
    for (const bool right : {false, true}) {
        // 32 bars of four beats make 76.8 s. Notes and echoes that ring beyond that are carried
        // over to the beginning.
        channels.push_back(band.Channel(right).Loop(double(bars * BeatsPerBar) * Beat));
    }
    // One gain for both channels, taken from the louder, keeps the stereo balance. It is measured
    // after looping because folding the tail can raise the peak.
    const double gain = PeakLevel / std::max(channels[0].Peak(), channels[1].Peak());
    for (Signal& channel : channels) {
        channel.Scale(gain);
    }
    return channels;
}

} // namespace synth
