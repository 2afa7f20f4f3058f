/*
 * Generates, filters and mixes mono samples held as floats. Most operations change the signal in
 * place and return it, so a chain runs from left to right and its order matters: a filter or fade
 * placed after normalising would move the peak again. The filters and echo lines start from
 * silence on every call and keep no state between calls. Random numbers, by contrast, come from
 * one generator shared by the whole program.
 */
#include "Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace synth {
namespace {

// One over the square root of two: the sharpness at which a two-pole filter passes its band
// without a resonant bump.
constexpr double Flat = 0.7071;
constexpr double Inaudible = 0.002;
constexpr double LoudnessWindow = 0.1;

// Rounds to the nearest sample, so 0.0253 s becomes 1116. Times must not be negative, as the
// result is unsigned.
size_t Frames(double seconds) {
    return size_t(std::lround(seconds * SampleRate));
}

/// From 0 to 1 without a corner at either end.
double Smooth(double progress) {
    // Clamping lets callers overshoot either end. A quarter of the way gives 0.15625, a gentle
    // start.
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// A two-pole state-variable filter, which stays stable while its frequency moves.
struct Filter {
    void Tune(double frequency, double sharpness) {
        // The tangent corrects the warping of digital filters, so the centre lands on the
        // frequency asked for, which must stay below half the sample rate.
        _gain = std::tan(std::numbers::pi * frequency / SampleRate);
        _damping = 1 / sharpness;
    }

    void Step(double input) {
        // Solves the feedback loop for this sample directly from the two stored states. The
        // outputs below build on it in turn, and the states may change only after the values that
        // read them.
        high = (input - (_damping + _gain) * _first - _second) / (1 + _gain * (_gain + _damping));
        band = _gain * high + _first;
        low = _gain * band + _second;
        _first = band + _gain * high;
        _second = low + _gain * band;
    }

    double low = 0;
    double band = 0;
    double high = 0;

private:
    double _gain = 0;
    double _damping = 0;
    double _first = 0;
    double _second = 0;
};

void Pass(std::vector<float>& samples, double frequency, double Filter::* output) {
    Filter filter;
    filter.Tune(frequency, Flat);
    for (float& sample : samples) {
        filter.Step(sample);
        sample = float(filter.*output);
    }
}

/// Adds the echoes between two walls to `output`; each is duller than the one before.
void AddEchoes(const std::vector<float>& input, std::vector<float>& output, double delay, double seconds) {
    constexpr double Dullness = 0.35;
    // Chosen so that an echo falls to a thousandth in `seconds` whatever the delay: 0.0253 s in a
    // 1.5 s room gives about 0.89 per pass.
    const double feedback = std::pow(0.001, delay / seconds);
    std::vector<double> line(Frames(delay));
    double dulled = 0;
    for (size_t index = 0, at = 0; index < input.size(); ++index) {
        // Read before the slot is overwritten below, so this is what went in one full delay ago.
        output[index] += float(line[at]);
        // A one-pole low-pass inside the loop, moving 65 percent of the way to each new value;
        // every round trip therefore loses more treble.
        dulled += (1 - Dullness) * (line[at] - dulled);
        line[at] = input[index] + feedback * dulled;
        at = at + 1 == line.size() ? 0 : at + 1;
    }
}

/// Smears each echo in time and leaves its colour alone.
void Diffuse(std::vector<float>& samples, double delay) {
    constexpr float Feedback = 0.6f;
    std::vector<float> line(Frames(delay));
    size_t at = 0;
    for (float& sample : samples) {
        const float fed = sample + Feedback * line[at];
        // Using the same coefficient with opposite signs makes this an all-pass: all frequencies
        // keep their level and only their timing spreads.
        sample = line[at] - Feedback * fed;
        line[at] = fed;
        at = at + 1 == line.size() ? 0 : at + 1;
    }
}

} // namespace

double Between(double low, double high) {
    // Never seeded from outside, so runs repeat exactly. Each call takes the next number, and an
    // extra call shifts all later ones.
    static std::mt19937 generator;
    return low + (high - low) * double(generator()) / double(std::mt19937::max());
}

Signal::Signal(double seconds) : samples(Frames(seconds)) {}

Signal Signal::Noise(double seconds) {
    Signal noise(seconds);
    std::ranges::generate(noise.samples, [] { return float(Between(-1, 1)); });
    return noise;
}

Signal Signal::Sine(double seconds, const std::function<double(double)>& frequency) {
    Signal sine(seconds);
    double phase = 0;
    for (size_t index = 0; index < sine.samples.size(); ++index) {
        sine.samples[index] = float(std::sin(phase));
        // Adding up the phase keeps the wave continuous while the frequency moves; computing it
        // from the time would make it jump.
        phase += Turn * frequency(double(index) / double(sine.samples.size())) / SampleRate;
    }
    return sine;
}

Signal& Signal::Add(double at, const Signal& other, double gain) {
    const size_t start = Frames(at);
    // Never shrinks the signal, and any gap before `at` is filled with silence.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index) {
        samples[start + index] += float(gain) * other.samples[index];
    }
    return *this;
}

Signal& Signal::Scale(double gain) {
    for (float& sample : samples) {
        sample *= float(gain);
    }
    return *this;
}

Signal& Signal::Shape(const std::function<double(double)>& gain) {
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] *= float(gain(double(index) / SampleRate));
    }
    return *this;
}

Signal& Signal::Strike(double attack, double decay) {
    // The exponential never reaches zero, so the last quarter is also faded out.
    return Shape([=](double time) { return std::exp(-time / decay); }).Fade(attack, Seconds() / 4);
}

Signal& Signal::Swell(double crest) {
    return Fade(Seconds() * crest, Seconds() * (1 - crest));
}

Signal& Signal::Fade(double in, double out) {
    // The bound covers fades longer than the signal, which then stop partway. A fade of no length
    // skips the loop, and with it a division by zero.
    for (size_t index = 0; index < std::min(Frames(in), samples.size()); ++index) {
        samples[index] *= float(Smooth(double(index) / double(Frames(in))));
    }
    for (size_t index = 0; index < std::min(Frames(out), samples.size()); ++index) {
        samples[samples.size() - 1 - index] *= float(Smooth(double(index) / double(Frames(out))));
    }
    return *this;
}

Signal& Signal::Damp(double seconds, double release) {
    // Also lengthens a signal that is too short, padding it with silence.
    samples.resize(Frames(seconds + release));
    return Fade(0, release);
}

Signal& Signal::LowPass(double frequency) {
    Pass(samples, frequency, &Filter::low);
    return *this;
}

Signal& Signal::HighPass(double frequency) {
    Pass(samples, frequency, &Filter::high);
    return *this;
}

Signal& Signal::BandPass(double from, double to, double sharpness) {
    // A constant ratio per sample, so the centre glides evenly in pitch and arrives at `to` at the
    // end. Equal bounds give 1 and a fixed centre.
    const double step = std::pow(to / from, 1 / double(samples.size()));
    double centre = from;
    Filter filter;
    for (float& sample : samples) {
        filter.Tune(centre, sharpness);
        filter.Step(sample);
        sample = float(filter.band);
        centre *= step;
    }
    return *this;
}

Signal& Signal::Reverberate(double wet, double seconds, double size) {
    constexpr std::array Walls{0.0253, 0.0269, 0.0297, 0.0319, 0.0353, 0.0371, 0.0411, 0.0437};
    constexpr std::array Diffusers{0.0126, 0.0077, 0.0051, 0.0017};
    constexpr double LowestEcho = 220;
    // Grown first, because the echoes are written only as far as the input reaches and need room
    // to die away.
    samples.resize(samples.size() + Frames(seconds));
    Signal room(Seconds());
    for (const double delay : Walls) {
        AddEchoes(samples, room.samples, delay * size, seconds);
    }
    for (const double delay : Diffusers) {
        Diffuse(room.samples, delay * size);
    }
    // The diffusers above run in series, the walls in parallel. Eight unrelated echoes add up to
    // about the square root of eight in level, so a `wet` of 0.2 becomes 0.071.
    return Add(0, room.HighPass(LowestEcho), wet / std::sqrt(Walls.size()));
}

Signal& Signal::Normalise() {
    // Needs at least one sample other than zero, since it divides by the peak.
    return Scale(1 / Peak());
}

Signal& Signal::Trim() {
    const double floor = Peak() * Inaudible;
    // The comparison is strict, so a wholly silent signal has a floor of 0 and keeps its length.
    while (!samples.empty() && std::abs(samples.back()) < floor) {
        samples.pop_back();
    }
    return *this;
}

Signal& Signal::Loop(double seconds) {
    const size_t length = Frames(seconds);
    for (size_t index = length; index < samples.size(); ++index) {
        // The remainder lets a tail longer than the loop wrap several times: with a length of 100,
        // sample 250 lands on 50. A signal shorter than the loop is padded instead.
        samples[index % length] += samples[index];
    }
    samples.resize(length);
    return *this;
}

double Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Signal::Loudness() const {
    const size_t window = Frames(LoudnessWindow);
    double energy = 0;
    double loudest = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double leaving = index < window ? 0 : samples[index - window];
        // A running sum: the newest square enters and the one that leaves the window is taken off,
        // so each sample costs the same whatever the window.
        energy += double(samples[index]) * samples[index] - leaving * leaving;
        loudest = std::max(loudest, energy);
    }
    // Always divides by the full window, so a shorter sound counts as quieter: 0.05 s at a
    // constant 1 gives about 0.71.
    return std::sqrt(loudest / double(window));
}

} // namespace synth
