#pragma once

#include <functional>
#include <initializer_list>

#include "Signal.h"

/// What the effects and the music are made of. Each sound peaks at 1 and ends in silence.
namespace synth {

/// Notes are counted in semitones; middle C is 60.
enum Note {
    C3 = 48,
    F3 = 53,
    G3 = 55,
    A3 = 57,
    Bb3,
    C4 = 60,
    D4 = 62,
    E4 = 64,
    F4,
    G4 = 67,
    A4 = 69,
    Bb4,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5,
    G5 = 79,
    A5 = 81,
    Bb5,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    F6,
    G6 = 91,
    A6 = 93,
    C7 = 96
};

using Instrument = Signal (*)(int note);

Signal Marimba(int note);
Signal Vibraphone(int note);
Signal Bell(int note);
Signal Harp(int note);
Signal ElectricPiano(int note);
Signal Bass(int note);
Signal Horn(int note, double seconds);

/// The notes one after another, `step` seconds apart.
Signal Phrase(Instrument instrument, std::initializer_list<int> notes, double step);
/// `count` takes of a sound at uneven times within `seconds`, dying away.
Signal Scatter(int count, double seconds, const std::function<Signal()>& take);

/// A card's edge springing off a finger.
Signal CardFlick(double brightness);
/// Card sliding over card or cloth.
Signal CardSlide(double seconds, double from, double to);
/// A card falling flat on the cloth.
Signal CardLanding(double brightness);
/// `count` cards running off the thumb.
Signal Riffle(int count, double seconds);
/// Clay on clay.
Signal Chip();
Signal Coin();
Signal Porcelain(double frequency);
Signal Wood(double frequency);
/// Something soft and heavy.
Signal Thud(double frequency, double decay);
/// A rounded blip that glides between two frequencies.
Signal Bubble(double from, double to, double seconds);
/// Moving air.
Signal Whoosh(double seconds, double from, double to);
/// A glitter of tiny bells.
Signal Sparkle(double seconds);

} // namespace synth
