/*
 * Builds the game's sound effects in memory by layering synthesised instruments and noises, and
 * returns them by name. Small recipe functions make single sounds; the `Add...` functions group
 * them by where they are heard and hand them to one `Bank`. The bank cleans up each sound, brings
 * it to the loudness of its level and stores it. Because levelling comes last, the factors inside
 * a recipe set only the balance between its layers, not how loud the effect ends up.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

// These are recipes: `Add(when, what, how loud)`. Whatever has a pitch is in F major, as the music is.
namespace synth {
namespace {

/// Loudness in decibels below full scale. The more often a sound is heard, the quieter it is.
enum Level { Faint = -31, Quiet = -27, Plain = -23, Festive = -19 };

/// Leaves room for several effects at once over the music.
constexpr double HighestPeak = 0.5;

// Collects the finished sounds. `Put` is the single way in for the recipes, so the trimming,
// fading and levelling are the same for them all.
class Bank {
public:
    // Works on its own copy of the sound. A name that is put twice keeps the later sound.
    void Put(const std::string& name, Level level, Signal sound) {
        sound.HighPass(45).Trim();
        // A statement of its own, after the trim, so that an eighth of the trimmed length is taken
        // and not of the original one.
        sound.Fade(0.0005, sound.Seconds() / 8);
        // Decibels to a factor: `Quiet` is 10^(-27/20), about 0.045, divided by the measured
        // loudness. Without the cast, -27 / 20 would be an integer division and give -1.
        const double gain = std::pow(10, double(level) / 20) / sound.Loudness();
        // The smaller factor wins, so a sound with sharp peaks may stay below its level. With a
        // wanted gain of 5 and a peak of 0.2, the limit 0.5 / 0.2 = 2.5 applies.
        sounds[name] = sound.Scale(std::min(gain, HighestPeak / sound.Peak()));
    }

    /// Several takes, "name-1" and so on, from dull to bright.
    void PutTakes(const std::string& name, int count, Level level, Signal (*take)(double brightness)) {
        // Brightness runs evenly from 0.85 to 1.15: three takes get 0.85, 1 and 1.15, four get
        // 0.85, 0.95, 1.05 and 1.15. `count` must be at least 2, as the step divides by `count -
        // 1`.
        for (int index = 0; index < count; ++index) {
            Put(name + "-" + std::to_string(index + 1), level, take(0.85 + 0.3 * index / (count - 1)));
        }
    }

    // Public so that `MakeEffects` can move the finished map out.
    std::map<std::string, Signal> sounds;
};

// Wrapped around a whole recipe, so that its layers share one room. This happens before `Put`, and
// the reverberation therefore counts in the measured loudness.
Signal InRoom(Signal sound) {
    return sound.Reverberate(0.14, 0.6);
}

// Both values are larger than in `InRoom`; it serves the more ceremonial sounds, such as winning,
// the jackpot and the fanfare.
Signal InHall(Signal sound) {
    return sound.Reverberate(0.22, 1.2);
}

// The notes start together, and the sum is normalised once at the end. A factor given to the chord
// thus does not depend on how many notes it has.
Signal Horns(std::initializer_list<int> chord, double seconds) {
    Signal horns;
    for (const int note : chord) {
        horns.Add(0, Horn(note, seconds));
    }
    return horns.Normalise();
}

// The slide's range rises here and falls in `ThrowCard`, which tells the two moves apart. `Scale`
// stands before `Add`, so it softens the slide and leaves the flick alone. At brightness 0.85 the
// range is 1275 to 3060.
Signal PickCard(double brightness) {
    return CardSlide(0.11, 1500 * brightness, 3600 * brightness).Scale(0.5).Add(0.075, CardFlick(brightness));
}

Signal ThrowCard(double brightness) {
    return CardSlide(0.1, 3200 * brightness, 1400 * brightness).Scale(0.3).Add(0.07, CardLanding(brightness));
}

// Brightness changes only the landings; the slide beneath them is the same in each take.
Signal LayMeld(double brightness) {
    return Scatter(3, 0.17, [=] { return CardLanding(1.15 * brightness); }).Add(0, CardSlide(0.2, 2600, 1600), 0.25);
}

// The landing gets 0.7 of the brightness, against 1.15 in `LayMeld`, so deadwood sounds duller
// than a meld.
Signal LayDeadwood(double brightness) {
    return CardSlide(0.17, 1900 * brightness, 900 * brightness).Scale(0.5).Add(0.12, CardLanding(0.7 * brightness));
}

Signal LayOff(double brightness) {
    return CardSlide(0.14, 1300 * brightness, 2800 * brightness)
        .Scale(0.4)
        .Add(0.11, CardFlick(brightness))
        .Add(0.11, Marimba(C5), 0.15);
}

// The parts follow on closely: the riffle starts at 0.08 and lasts 0.48, to 0.56; the second slide
// enters at 0.55 and lasts 0.22, to 0.77; the two landings at 0.78 and 0.88 square the deck.
Signal Shuffle() {
    return CardSlide(0.12, 1400, 2400)
        .Scale(0.3)
        .Add(0.08, Riffle(30, 0.48))
        .Add(0.55, CardSlide(0.22, 2800, 1300), 0.45)
        .Add(0.78, CardLanding(0.8), 0.7)
        .Add(0.88, CardLanding(0.9), 0.5);
}

// Sounds with takes exist only under numbered names, "pick-card-1" to "pick-card-3" for example,
// and not under the bare name. A change in a count changes which names there are.
void AddCards(Bank& bank) {
    bank.PutTakes("pick-card", 3, Quiet, PickCard);
    bank.PutTakes("throw-card", 4, Quiet, ThrowCard);
    bank.PutTakes("lay-meld", 3, Quiet, LayMeld);
    bank.PutTakes("lay-deadwood", 3, Quiet, LayDeadwood);
    bank.PutTakes("lay-off", 3, Quiet, LayOff);
    bank.Put("deal-card", Faint, CardFlick(1).Add(0.004, CardSlide(0.07, 3400, 1900), 0.4));
    bank.Put("shuffle", Quiet, Shuffle());
    bank.Put("sort-hand", Quiet, Riffle(9, 0.2).Add(0.04, CardSlide(0.22, 1500, 3000), 0.4));
    bank.Put("slam-card", Festive,
             InRoom(CardLanding(1).Add(0, Thud(78, 0.085), 0.8).Add(0.05, Scatter(4, 0.2, Chip), 0.2)));
}

// Direction carries meaning here: `switch-turn` rises from C5 to G5, while `end-turn` falls from
// G4 to C4.
void AddTable(Bank& bank) {
    bank.Put("opponent-found", Plain, InRoom(Phrase(Marimba, {F4, C5, F5}, 0.09)));
    bank.Put("game-start", Plain, InHall(Phrase(Harp, {F4, A4, C5, E5}, 0.06).Add(0.27, Bell(A5), 0.6)));
    bank.Put("pass", Quiet, InRoom(Wood(310).Add(0.12, Wood(265), 0.85)));
    bank.Put("switch-turn", Quiet, InRoom(Phrase(Marimba, {C5, G5}, 0.07)));
    bank.Put("end-turn", Quiet, InRoom(Phrase(Marimba, {G4, C4}, 0.07)));
    bank.Put("action-button", Plain, InRoom(Wood(420).Add(0, Thud(170, 0.03), 0.7).Add(0.015, Marimba(F5), 0.45)));
    bank.Put("meld-made", Quiet, InRoom(Phrase(Bell, {F5, A5, C6}, 0.045)));
    bank.Put("deadwood-merge", Plain, InRoom(Bubble(260, 620, 0.1).Add(0.07, Chip(), 0.6).Add(0.07, Marimba(D5), 0.8)));
    bank.Put("sticker", Quiet, InRoom(Bubble(380, 1150, 0.08).Add(0.07, Bubble(620, 1500, 0.07), 0.55)));
    // The four notes start 0.1 apart, the last at 0.3. Horns and bell then enter together at 0.42,
    // and the sparkle follows at 0.5.
    bank.Put("win", Festive,
             InHall(Phrase(Marimba, {C5, F5, A5, C6}, 0.1)
                        .Add(0.42, Horns({F3, C4, F4, A4}, 0.6), 0.8)
                        .Add(0.42, Bell(F6), 0.45)
                        .Add(0.5, Sparkle(0.6), 0.25)));
    // Three falling notes, then F, A and D, a D minor chord, which is the relative minor of F
    // major. `Damp` sits inside the `Add`, so it touches only that chord.
    bank.Put(
        "lose", Plain,
        InHall(Phrase(Harp, {A4, G4, F4}, 0.2).Add(0.62, Phrase(ElectricPiano, {F3, A3, D4}, 0.02).Damp(0.5, 0.6))));
    bank.Put("jackpot", Festive,
             InHall(Phrase(Bell, {F5, A5, C6, A5, C6, F6, C6, F6, A6}, 0.075)
                        .Add(0, Phrase(Harp, {F3, C4, F4}, 0.03), 0.6)
                        .Add(0.3, Scatter(26, 1.1, Chip), 0.7)
                        .Add(0.6, Scatter(10, 0.8, Coin), 0.35)));
}

// The creak is a run of short wooden knocks at varying pitch. It enters at 0.24, after the thud
// and the latch-like chip.
Signal Chest() {
    const Signal creak = Scatter(14, 0.24, [] { return Wood(Between(480, 560)); });
    return InRoom(Thud(105, 0.05).Add(0, Wood(190), 0.8).Add(0.16, Chip(), 0.5).Add(0.24, creak, 0.3));
}

void AddRewards(Bank& bank) {
    // The second handful starts at 0.27, after the first one's 0.2, so two separate drops are
    // heard.
    bank.Put("chips", Quiet, Scatter(5, 0.2, Chip).Add(0.27, Scatter(7, 0.2, Chip), 0.8));
    bank.Put("coin", Faint, Coin());
    bank.Put("store-item", Plain, InRoom(Scatter(2, 0.08, Chip).Add(0.07, Phrase(Bell, {C6, F6}, 0.07), 0.6)));
    bank.Put("chest", Plain, Chest());
    bank.Put("chest-coins", Plain, InRoom(Wood(230).Add(0.05, Scatter(10, 0.45, Coin))));
    bank.Put(
        "coin-shower", Plain,
        InRoom(
            Scatter(24, 1.2, Coin).Add(0, Scatter(22, 1.2, Chip), 0.8).Add(0, Phrase(Harp, {F4, C5, F5}, 0.05), 0.5)));
    bank.Put("piggy-bank", Plain,
             InRoom(Porcelain(1050).Add(0.04, Porcelain(1480), 0.7).Add(0.1, Scatter(15, 0.75, Coin), 0.8)));
    bank.Put("bonus-reveal", Plain,
             InHall(Phrase(Harp, {C5, D5, F5, G5, A5, C6}, 0.045).Add(0.25, Sparkle(0.4), 0.45)));
    bank.Put("offer", Plain, InHall(Whoosh(0.2, 600, 2400).Scale(0.3).Add(0.14, Phrase(Bell, {Bb4, F5, D6}, 0.03))));
}

// Opening and closing mirror each other: the whoosh and the bubble both rise for `open-panel` and
// both fall for `close-panel`.
void AddInterface(Bank& bank) {
    bank.Put("button-click", Faint, Wood(880).Add(0, Bubble(420, 560, 0.035), 0.6));
    bank.Put("open-panel", Faint, Whoosh(0.17, 450, 1700).Add(0.1, Bubble(440, 700, 0.07), 0.6));
    bank.Put("close-panel", Faint, Whoosh(0.15, 1500, 420).Add(0.08, Bubble(520, 330, 0.07), 0.6));
    bank.Put("message-in", Quiet, InRoom(Phrase(Marimba, {D6, A5}, 0.085)));
    bank.Put("message-out", Quiet, Whoosh(0.14, 900, 3000).Scale(0.4).Add(0.06, Bubble(600, 1300, 0.11)));
    bank.Put("message-delete", Quiet,
             Scatter(11, 0.17, [] { return CardFlick(Between(0.5, 1.1)); }).Add(0.16, Thud(190, 0.025), 0.5));
    bank.Put("notification", Quiet, InRoom(Phrase(Bell, {A5, D6}, 0.11)));
    // The bell at 0.2 falls on the third note, as the notes are 0.1 apart.
    bank.Put("challenge", Plain, InRoom(Phrase(Marimba, {D5, D5, G5}, 0.1).Add(0.2, Bell(G6), 0.25)));
}

/// A squeezed toy: up, then down as it lets go.
Signal Squeak(double frequency) {
    Signal squeak;
    for (const int harmonic : {1, 2, 3}) {
        // The sine's argument goes from 0 to 2.6, past its top at about 1.57. For 880 the pitch
        // climbs to 1188 at some 60 % of the way and ends near 1039, above where it began.
        const auto arch = [=](double progress) { return harmonic * frequency * (1 + 0.35 * std::sin(2.6 * progress)); };
        // Higher harmonics fade quickly: the factors are 0.3, 0.09 and 0.027.
        squeak.Add(0, Signal::Sine(0.13, arch), std::pow(0.3, harmonic));
    }
    return squeak.Swell(0.3).Normalise();
}

Signal Splat() {
    return Signal::Noise(0.25)
        .BandPass(2200, 300, 2.5)
        .Strike(0.002, 0.05)
        .Normalise()
        .Add(0, Thud(120, 0.035), 0.6)
        .Add(0.05, Scatter(6, 0.3, [] { return Bubble(Between(500, 1000), 300, 0.04); }), 0.3);
}

// The noise is turned down to 0.35 before the bubbles and the two clinks join, so they stand out
// above it. The clinks come 0.01 apart, almost as one.
Signal Fizz() {
    return Signal::Noise(1)
        .BandPass(4200, 6000, 1.6)
        .LowPass(8000)
        .Swell(0.08)
        .Normalise()
        .Scale(0.35)
        .Add(0, Scatter(45, 0.9, [] { return Bubble(Between(1300, 2600), 3400, 0.014); }), 0.5)
        .Add(0.55, Porcelain(2093), 0.6)
        .Add(0.56, Porcelain(2349), 0.4);
}

// Three short notes 0.12 apart, each lasting 0.06 and so separated by a gap, lead to the chord at
// 0.38, which is louder than they are.
Signal Fanfare() {
    return Horn(C4, 0.06).Add(0.12, Horn(C4, 0.06)).Add(0.24, Horn(C4, 0.06)).Add(0.38, Horns({F4, A4, C5}, 0.45), 1.6);
}

// The last chord, the second thud and the extra weight of 1.3 meet at 0.48; the sparkle trails
// slightly behind at 0.55.
Signal RoyalCall() {
    return Horns({Bb3, F4}, 0.2)
        .Add(0, Thud(87, 0.1), 0.6)
        .Add(0.3, Horns({C4, G4}, 0.1))
        .Add(0.48, Horns({F3, C4, A4}, 0.6), 1.3)
        .Add(0.48, Thud(87, 0.14), 0.7)
        .Add(0.55, Sparkle(0.55), 0.3);
}

/// Rose: serve and harp. Coffee: serve. Cake: unveil and party. Trophy: unveil and fanfare. Tomato: throw and splat.
/// Teddy bear: squeak and music box. Champagne: cork and fizz. Crown: royal.
void AddGifts(Bank& bank) {
    // The pieces are stored separately, so gifts can share them: `gift-serve` and `gift-unveil`
    // each belong to more than one gift in the list above.
    bank.Put("gift-serve", Quiet,
             InRoom(Whoosh(0.26, 500, 1500).Scale(0.5).Add(0.24, Porcelain(1760)).Add(0.33, Porcelain(2093), 0.5)));
    bank.Put("gift-harp", Plain, InHall(Phrase(Harp, {Bb3, F4, A4, D5, F5, A5, C6}, 0.07)));
    bank.Put("gift-unveil", Quiet, InRoom(Bubble(240, 720, 0.09).Add(0.06, Sparkle(0.25), 0.35)));
    bank.Put("gift-party", Plain,
             InRoom(Signal().Add(0.15, Phrase(Marimba, {C5, A4, C5, F5, G5, A5}, 0.11)).Add(0.7, Bell(F6), 0.35)));
    bank.Put("gift-fanfare", Plain, InHall(Fanfare()));
    bank.Put("gift-throw", Quiet, Whoosh(0.32, 1900, 520));
    bank.Put("gift-splat", Plain, Splat());
    bank.Put("gift-squeak", Quiet, InRoom(Squeak(880).Add(0.15, Squeak(1050), 0.8)));
    bank.Put("gift-music-box", Quiet, InHall(Signal().Add(0.22, Phrase(Bell, {A6, F6, G6, C6, F6}, 0.16))));
    bank.Put("gift-cork", Plain, InRoom(Bubble(700, 280, 0.06).Add(0, CardFlick(0.6), 0.6)));
    bank.Put("gift-fizz", Quiet, InRoom(Fizz()));
    bank.Put("gift-royal", Plain, InHall(RoyalCall()));
}

} // namespace

std::map<std::string, Signal> MakeEffects() {
    Bank bank;
    AddCards(bank);
    AddTable(bank);
    AddRewards(bank);
    AddInterface(bank);
    AddGifts(bank);
    // `sounds` is a member and not a local variable, so it would be copied, samples and all,
    // without the explicit move.
    return std::move(bank.sounds);
}

} // namespace synth
