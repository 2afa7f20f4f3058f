/*
 * Builds each sound in memory as a Signal from three sources: sums of decaying partials, short
 * bursts of filtered noise, and gliding sines. The pitched instruments turn a note number into
 * hertz and hand a table of partials to one shared resonator, while the card and table sounds
 * layer several bursts. Random pitches, gains and noise come from the one generator behind
 * Between, so adding, removing or reordering a draw changes the sounds made after it.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace synth {
namespace {

/// One way in which a struck body rings.
struct Mode {
    // Multiplies the body's base frequency, so 1 is the fundamental; `gain` is the starting
    // amplitude, and `decay` the seconds in which it falls to 1/e.
    double ratio;
    double gain;
    double decay;
};

// Equal temperament around 440 Hz: note 57 lies twelve semitones below A4 and gives 220. Dividing
// by 12.0 keeps the fraction that integer division would lose.
double Frequency(int note) {
    return 440 * std::exp2((note - A4) / 12.0);
}

// Sums one decaying sine per mode. `modes` must hold at least one entry, because the longest decay
// sets the length.
Signal Ring(double frequency, double attack, std::initializer_list<Mode> modes) {
    constexpr double DecaysUntilSilent = 6;
    constexpr double HighestMode = 12000;
    // Six decays bring a mode down to about 0.0025 of its start. A slowest decay of 0.11 s thus
    // gives 0.66 s of sound.
    Signal body(DecaysUntilSilent * std::ranges::max(modes, {}, &Mode::decay).decay);
    for (const Mode& mode : modes) {
        // High notes lose their upper partials: at C7, about 2093 Hz, a ratio of 9.2 would land
        // near 19 kHz and is left out, while 3.98 stays.
        if (frequency * mode.ratio > HighestMode) {
            continue;
        }
        // One sample's worth of turn and decay as a single complex factor, so the inner loop needs
        // only a multiplication instead of a sine and an exponential.
        const auto step =
            std::polar(std::exp(-1 / (mode.decay * SampleRate)), Turn * frequency * mode.ratio / SampleRate);
        // A short mode stops after twelve of its own decays, long before the body ends; for the
        // slowest mode the body's length is the limit.
        const size_t length = std::min(body.samples.size(), size_t(2 * DecaysUntilSilent * mode.decay * SampleRate));
        std::complex<double> swing = mode.gain;
        for (size_t index = 0; index < length; ++index) {
            // The swing starts as a real number, so its imaginary part starts at zero and no mode
            // opens with a click.
            body.samples[index] += float(swing.imag());
            swing *= step;
        }
    }
    // The tail is small but not zero after six decays, so the last fifth is faded to silence
    // before the peak is measured.
    return body.Fade(attack, body.Seconds() / 5).Normalise();
}

/// A burst of noise around a frequency: the moment at which two things touch.
Signal Contact(double frequency, double decay) {
    return Signal::Noise(8 * decay).BandPass(frequency, frequency, 0.9).LowPass(9000).Strike(0.0004, decay).Normalise();
}

} // namespace

Signal Marimba(int note) {
    return Ring(Frequency(note), 0.002, {{1, 1, 0.11}, {3.98, 0.2, 0.03}, {9.2, 0.04, 0.01}});
}

Signal Vibraphone(int note) {
    constexpr double TremoloRate = 4.6;
    // The tremolo moves between 0.74 and 1 and starts at its top, so it only ever lowers the
    // normalised ring.
    return Ring(Frequency(note), 0.004, {{1, 1, 0.85}, {4, 0.13, 0.2}, {10, 0.015, 0.05}}).Shape([](double time) {
        return 0.87 + 0.13 * std::cos(Turn * TremoloRate * time);
    });
}

Signal Bell(int note) {
    return Ring(Frequency(note), 0.002, {{1, 1, 0.2}, {2, 0.22, 0.12}, {3.01, 0.09, 0.07}, {5.4, 0.04, 0.025}});
}

Signal Harp(int note) {
    return Ring(Frequency(note), 0.003, {{1, 1, 0.3}, {2, 0.45, 0.18}, {3, 0.2, 0.1}, {4, 0.1, 0.07}, {5, 0.04, 0.04}});
}

Signal ElectricPiano(int note) {
    return Ring(Frequency(note), 0.006,
                {{1, 1, 0.9}, {2, 0.36, 0.55}, {3, 0.13, 0.3}, {4, 0.05, 0.2}, {7.02, 0.025, 0.06}});
}

Signal Bass(int note) {
    return Ring(Frequency(note), 0.009, {{1, 1, 0.6}, {2, 0.6, 0.35}, {3, 0.25, 0.2}, {4, 0.1, 0.11}, {5, 0.04, 0.07}});
}

Signal Horn(int note, double seconds) {
    constexpr int Harmonics = 8;
    constexpr double Release = 0.12;
    constexpr double VibratoRate = 5.5;
    const double length = seconds + Release;
    Signal horn;
    for (int harmonic = 1; harmonic <= Harmonics; ++harmonic) {
        const double frequency = Frequency(note) * harmonic;
        Signal partial = Signal::Sine(length, [=](double progress) {
            // `progress * length` is the time in seconds. The vibrato deepens from nothing to 0.4
            // percent, and being a factor it keeps the harmonics in tune with each other.
            return frequency * (1 + 0.004 * progress * std::sin(Turn * VibratoRate * progress * length));
        });
        // Brass brightens as the breath builds.
        horn.Add(0, partial.Fade(0.014 + 0.007 * harmonic, Release), std::pow(0.6, harmonic));
    }
    return horn.Shape([](double time) { return std::exp(-time); }).Normalise();
}

Signal Phrase(Instrument instrument, std::initializer_list<int> notes, double step) {
    Signal phrase;
    double time = 0;
    for (const int note : notes) {
        phrase.Add(time, instrument(note));
        time += step;
    }
    return phrase.Normalise();
}

Signal Scatter(int count, double seconds, const std::function<Signal()>& take) {
    Signal scatter;
    for (int index = 0; index < count; ++index) {
        // The jitter stays below half a slot, so takes keep their order and no time is negative.
        // With ten takes, number 3 falls between 0.26 and 0.34 of the span.
        const double progress = index == 0 ? 0 : (index + Between(-0.4, 0.4)) / count;
        const double gain = Between(0.55, 1) * (1 - 0.65 * progress);
        scatter.Add(progress * seconds, take(), gain);
    }
    return scatter.Normalise();
}

Signal CardFlick(double brightness) {
    return Contact(3200 * brightness, 0.005).Add(0.001, Contact(1000 * brightness, 0.008), 0.5).Normalise();
}

Signal CardSlide(double seconds, double from, double to) {
    // Paper catches and slips, so its hiss is grainy.
    const Signal grain = Signal::Noise(seconds).LowPass(260).Normalise();
    Signal slide = Signal::Noise(seconds).BandPass(from, to, 0.9).LowPass(7500);
    // The grain peaks at 1, so the factor stays between 0.1 and 1.9 and never flips the hiss. Both
    // signals have the same length.
    std::ranges::transform(slide.samples, grain.samples, slide.samples.begin(),
                           [](float hiss, float roughness) { return hiss * (1 + 0.9f * roughness); });
    return slide.Swell(0.4).Normalise();
}

Signal CardLanding(double brightness) {
    return Contact(1700 * brightness, 0.011)
        .Add(0, Contact(450 * brightness, 0.016), 0.6)
        .Add(0, Thud(150 * brightness, 0.016), 0.3)
        .Normalise();
}

Signal Riffle(int count, double seconds) {
    Signal riffle = CardSlide(seconds, 1800, 3200).Scale(0.15);
    for (int card = 0; card < count; ++card) {
        const double progress = (card + Between(0, 0.5)) / count;
        const double gain = Between(0.6, 1) * (0.5 + 0.5 * std::sin(progress * Turn / 2));
        // The power below 1 narrows the gaps as the riffle goes on, so the cards run faster
        // towards the end, and each one is brighter.
        riffle.Add(seconds * std::pow(progress, 0.85), CardFlick(0.75 + 0.4 * progress), gain);
    }
    return riffle.Normalise();
}

Signal Chip() {
    return Ring(Between(2100, 2700), 0.0003,
                {{1, 1, 0.006}, {1.47, 0.7, 0.0045}, {2.31, 0.4, 0.003}, {0.42, 0.4, 0.005}})
        .Add(0, Contact(3000, 0.002), 0.7)
        .Normalise();
}

Signal Coin() {
    // The partials at 1 and 1.008 beat against each other, about 20 times a second at 2500 Hz,
    // which gives the shimmer.
    return Ring(Between(2300, 3100), 0.0006, {{1, 1, 0.06}, {1.008, 0.5, 0.05}, {1.73, 0.45, 0.04}, {2.33, 0.2, 0.025}})
        .Add(0, Chip(), 0.5)
        .Normalise();
}

Signal Porcelain(double frequency) {
    return Ring(frequency, 0.0006, {{1, 1, 0.07}, {2.32, 0.45, 0.04}, {4.25, 0.15, 0.015}});
}

Signal Wood(double frequency) {
    return Ring(frequency, 0.0007, {{1, 1, 0.016}, {1.62, 0.45, 0.01}, {2.9, 0.25, 0.006}})
        .Add(0, Contact(3 * frequency, 0.002), 0.3)
        .Normalise();
}

Signal Thud(double frequency, double decay) {
    // Starts at 1.9 times `frequency` and drops quickly: a tenth of the way through it is already
    // down to about 1.22 times.
    return Signal::Sine(6 * decay, [=](double progress) { return frequency * (1 + 0.9 * std::exp(-14 * progress)); })
        .Strike(0.002, decay)
        .Normalise();
}

Signal Bubble(double from, double to, double seconds) {
    // Glides by equal ratios, so halfway from 400 to 800 it is at about 566. Both ends must be
    // above zero.
    return Signal::Sine(seconds, [=](double progress) { return from * std::pow(to / from, progress); })
        .Strike(0.003, seconds / 2.5)
        .Normalise();
}

Signal Whoosh(double seconds, double from, double to) {
    return Signal::Noise(seconds).BandPass(from, to, 2).LowPass(4500).Swell(0.55).Normalise();
}

Signal Sparkle(double seconds) {
    static constexpr std::array Notes{C6, D6, F6, G6, A6, C7};
    constexpr double BellsPerSecond = 18;
    // Between can return its upper bound, so the 0.001 keeps the truncated index at 5 or below for
    // the six notes.
    return Scatter(int(seconds * BellsPerSecond), seconds,
                   [] { return Bell(Notes[size_t(Between(0, Notes.size() - 0.001))]).Damp(0.05, 0.25); });
}

} // namespace synth
