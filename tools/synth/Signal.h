#pragma once

#include <cstddef>
#include <functional>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int SampleRate = 44100;
inline constexpr double Turn = 2 * std::numbers::pi;

/// A number from `low` to `high`. Every run draws the same numbers.
double Between(double low, double high);

/// A stretch of mono sound. Times are seconds, frequencies hertz. The operations change it in place and chain.
class Signal {
public:
    Signal() = default;
    explicit Signal(double seconds);

    static Signal Noise(double seconds);
    /// A sine whose frequency is a function of the progress from 0 to 1.
    static Signal Sine(double seconds, const std::function<double(double)>& frequency);

    /// Mixes `other` in, growing as needed.
    Signal& Add(double at, const Signal& other, double gain = 1);
    Signal& Scale(double gain);
    /// Multiplies by a function of time.
    Signal& Shape(const std::function<double(double)>& gain);
    /// Rises within `attack`, then falls to a third in every `decay`.
    Signal& Strike(double attack, double decay);
    /// Rises from silence until the fraction `crest` of its length, and falls to silence at its end.
    Signal& Swell(double crest);
    Signal& Fade(double in, double out);
    /// Lets it sound for `seconds`, then ends it within `release`.
    Signal& Damp(double seconds, double release);

    Signal& LowPass(double frequency);
    Signal& HighPass(double frequency);
    /// Keeps a band whose centre glides from `from` to `to`; a greater `sharpness` makes it narrower.
    Signal& BandPass(double from, double to, double sharpness);
    /// Adds the echo of a room that takes `seconds` to fall silent. Rooms of unlike `size` make a stereo pair.
    Signal& Reverberate(double wet, double seconds, double size = 1);

    /// Brings the peak to 1.
    Signal& Normalise();
    /// Drops the end that is too quiet to hear.
    Signal& Trim();
    /// Folds whatever rings on past `seconds` back onto the start, so that it repeats without a seam.
    Signal& Loop(double seconds);

    double Seconds() const { return double(samples.size()) / SampleRate; }
    double Peak() const;
    /// The root mean square of its loudest tenth of a second, which is about how loud a short sound seems.
    double Loudness() const;

    std::vector<float> samples;
};

} // namespace synth
