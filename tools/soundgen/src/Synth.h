#pragma once
// Instruments and sound layers shared by the effects and the music: whooshes,
// bells, brass, drums, coins, sparkles, a tiny formant voice.
#include "Dsp.h"

#include <vector>

namespace sg {

constexpr int kRate = 22050;
inline int S(double seconds) { return Samples(seconds, kRate); }
inline double T(int sample) { return static_cast<double>(sample) / kRate; }

// Air pushed aside by a thrown object: band-passed noise whose loudness and centre
// rise and fall as it passes, with optional tumbling (amplitude wobble) and rumble.
struct WhooshShape {
    double seconds = 0.5;
    double peakAt = 0.55;  // 0..1 of the length
    double startHz = 400, peakHz = 1200, endHz = 600;
    double q = 1.2;
    double rumble = 0.0;      // brown-noise body below 250 Hz, 0..1
    double tumbleHz = 0.0;    // rotation rate heard as a wobble
    double tumbleDepth = 0.0;  // 0..1
    double air = 0.25;         // share of un-filtered pink hiss
};
Buffer Whoosh(const WhooshShape& w, Rng& rng);

// Two-operator FM bell: inharmonic `ratio` gives metal, an integer gives a tuned chime.
Buffer Bell(double hz, double seconds, double ratio, double index, double tau);
// Brass section: detuned saws through a filter that opens with the breath.
Buffer Brass(double hz, double seconds, double bright, double vibrato, Rng& rng);
// Mellow electric piano (FM with a soft tine).
Buffer EPiano(double hz, double seconds, double velocity);
// Soft pad voice: detuned saws, slow attack, warm low-pass.
Buffer Pad(double hz, double seconds, double attack, double release, double cutoff, Rng& rng);
// Mallet (marimba / kalimba): tuned modes with a soft strike.
Buffer Mallet(double hz, double seconds, double hardness);
// Round breathy lead (ocarina-like) with delayed vibrato.
Buffer Ocarina(double hz, double seconds, double velocity, Rng& rng);
// Plucked bass: sine body plus a filtered saw edge.
Buffer Bass(double hz, double seconds, double velocity);

Buffer Kick(double seconds, double hiHz, double loHz, double velocity);
Buffer Snare(Rng& rng, double seconds, double toneHz, double velocity);
Buffer HiHat(Rng& rng, double seconds, double velocity);
Buffer Shaker(Rng& rng, double velocity);
Buffer Tom(double hz, double seconds, double velocity, Rng& rng);
Buffer Cymbal(Rng& rng, double seconds, double velocity);

// A short hit of noise band-limited to [lowHz, highHz] with decay `tau`.
Buffer NoiseBurst(Rng& rng, double seconds, double lowHz, double highHz, double tau);
// One coin striking another.
Buffer CoinPing(Rng& rng, double hz, double tau);
// A handful of coins landing over `seconds`.
Buffer CoinShower(Rng& rng, double seconds, int coins);
// Tiny random high pings (magic glitter); `rise` > 0 drifts them upward in pitch.
Buffer Sparkle(Rng& rng, double seconds, int count, double loHz, double hiHz, double rise);
// Random crackle impulses (fire, splinters).
Buffer Crackle(Rng& rng, double seconds, double perSecond, double lowHz, double tau);

// Cartoon voice: a buzz through three formants. Pitch and vowel follow curves over
// the clip's time in seconds; vowels are (F1, F2, F3) in Hz.
struct Vowel {
    double f1, f2, f3;
};
Buffer Voice(Rng& rng, double seconds, const Curve& pitchHz, const Vowel& from, const Vowel& to,
             const Curve& loudness, double breath);

}  // namespace sg
