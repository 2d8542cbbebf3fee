#pragma once
// Small synthesis toolkit: buffers, a seeded generator, oscillators, envelopes,
// filters, a reverb and an echo. Everything is plain float maths with no global
// state, so a rerun renders the same samples.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sg {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

// --- time and level helpers -------------------------------------------------

inline int Samples(double seconds, int rate) { return static_cast<int>(std::lround(seconds * rate)); }
inline float DbToGain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }
inline double GainToDb(double g) { return g > 1e-12 ? 20.0 * std::log10(g) : -240.0; }
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
// "C4", "F#3", "Bb5" -> MIDI number; -1 for anything else.
int NoteNumber(std::string_view name);

// --- deterministic random numbers (xorshift64*) -----------------------------

class Rng {
public:
    explicit Rng(uint64_t seed) : _s(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t Next() {
        _s ^= _s >> 12;
        _s ^= _s << 25;
        _s ^= _s >> 27;
        return _s * 0x2545F4914F6CDD1Dull;
    }
    double Uni() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double Range(double a, double b) { return a + (b - a) * Uni(); }
    float Bi() { return static_cast<float>(Uni() * 2.0 - 1.0); }  // [-1, 1)
    int Int(int lo, int hiExclusive) { return lo + static_cast<int>(Uni() * (hiExclusive - lo)); }

private:
    uint64_t _s;
};

uint64_t HashName(std::string_view s);  // FNV-1a, seeds one clip from its name

// --- buffer operations --------------------------------------------------------

void EnsureLength(Buffer& b, size_t n);
// Adds src into dst starting at sample `at`, growing dst when needed.
void MixAt(Buffer& dst, const Buffer& src, int at, float gain = 1.0f);
void Scale(Buffer& b, float g);
float Peak(const Buffer& b);
double Rms(const Buffer& b);
void NormalizePeak(Buffer& b, double peakDb);
void FadeIn(Buffer& b, int samples);
void FadeOut(Buffer& b, int samples);
// Cuts the tail that stays below `relDb` of the peak, then fades the new end.
void TrimTail(Buffer& b, double relDb, int fadeSamples);
void SoftClip(Buffer& b, float drive);  // tanh, level compensated

// --- oscillators ------------------------------------------------------------

// Phase accumulator; frequency may change every sample (sweeps, vibrato, FM).
class Osc {
public:
    explicit Osc(int rate, double phase = 0.0) : _rate(rate), _ph(phase) {}
    float Sine(double hz);
    float Saw(double hz);     // band-limited (polyBLEP)
    float Square(double hz, double width = 0.5);
    float Tri(double hz);
    double Phase() const { return _ph; }

private:
    double Advance(double hz);
    int _rate;
    double _ph;  // 0..1
    double _tri = 0.0;
};

// Pink noise (Kellet's filter) and brown noise built on an Rng.
class PinkNoise {
public:
    explicit PinkNoise(Rng& r) : _r(r) {}
    float Next();

private:
    Rng& _r;
    float _b0 = 0, _b1 = 0, _b2 = 0, _b3 = 0, _b4 = 0, _b5 = 0, _b6 = 0;
};

class BrownNoise {
public:
    explicit BrownNoise(Rng& r) : _r(r) {}
    float Next();

private:
    Rng& _r;
    float _z = 0;
};

// --- envelopes --------------------------------------------------------------

// Linear ramp up over `attack` seconds, then exponential decay with time constant `tau`.
inline float AttackDecay(double t, double attack, double tau) {
    if (t < 0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / tau));
}

// Piecewise-linear curve through (time, value) points; flat outside them.
class Curve {
public:
    struct Point {
        double t;
        double v;
    };
    Curve(std::initializer_list<Point> pts) : _p(pts) {}
    double At(double t) const;

private:
    std::vector<Point> _p;
};

// Smooth hump 0 -> 1 -> 0 with the top at `peakAt` (0..1 of the length): the
// loudness of something flying past the listener.
float Hump(double t, double length, double peakAt, double sharpness = 2.0);

// --- filters ----------------------------------------------------------------

class OnePole {
public:
    void SetLowpass(double hz, int rate);
    float Lowpass(float x) { _z += _a * (x - _z); return _z; }
    float Highpass(float x) { return x - Lowpass(x); }

private:
    float _a = 1.0f, _z = 0.0f;
};

// RBJ cookbook biquad.
class Biquad {
public:
    static Biquad Lowpass(double hz, double q, int rate);
    static Biquad Highpass(double hz, double q, int rate);
    static Biquad Bandpass(double hz, double q, int rate);  // 0 dB at the centre
    static Biquad Peaking(double hz, double q, double gainDb, int rate);
    static Biquad LowShelf(double hz, double gainDb, int rate);
    static Biquad HighShelf(double hz, double gainDb, int rate);
    float Process(float x);

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// State-variable filter (trapezoidal), stable under per-sample cutoff changes.
class Svf {
public:
    explicit Svf(int rate) : _rate(rate) {}
    void Set(double hz, double q);
    void Process(float x);
    float Low() const { return _low; }
    float Band() const { return _band; }
    float High() const { return _high; }
    float Lp(float x, double hz, double q) { Set(hz, q); Process(x); return _low; }
    float Bp(float x, double hz, double q) { Set(hz, q); Process(x); return _band; }
    float Hp(float x, double hz, double q) { Set(hz, q); Process(x); return _high; }

private:
    int _rate;
    double _k = 1, _a1 = 0, _a2 = 0, _a3 = 0;
    double _ic1 = 0, _ic2 = 0;
    float _low = 0, _band = 0, _high = 0;
    double _lastHz = -1, _lastQ = -1;
};

void ApplyBiquad(Buffer& b, Biquad f);
void HighpassInPlace(Buffer& b, double hz, int rate);
void LowpassInPlace(Buffer& b, double hz, int rate);

// --- effects ----------------------------------------------------------------

// Freeverb-style mono room: eight damped combs into four allpasses.
class Reverb {
public:
    Reverb(int rate, double room, double damp);
    float Process(float x);

private:
    struct Comb {
        std::vector<float> buf;
        size_t i = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        size_t i = 0;
    };
    std::vector<Comb> _combs;
    std::vector<Allpass> _aps;
    float _feedback, _damp;
};

// Adds a reverb tail to b (the buffer grows by `tail` seconds).
void AddReverb(Buffer& b, int rate, double room, double damp, float wet, double tail);
// Feedback echo: each repeat `delay` seconds later, `feedback` quieter, darker.
void AddEcho(Buffer& b, int rate, double delay, float feedback, int repeats, double toneHz);

// --- struck and plucked resonators --------------------------------------------

struct Mode {
    double hz;
    double tau;  // decay time constant, seconds
    double amp;
};
// Adds a bank of exponentially decaying sines at sample `at`. `pitchDrop` bends every
// mode down by that ratio over ~50 ms (a hard blow detunes metal briefly).
void AddModes(Buffer& b, int rate, int at, const std::vector<Mode>& modes, float gain, double attack = 0.0008,
              double pitchDrop = 0.0, double phaseSeed = 0.0);

// Karplus-Strong string; `bright` 0..1 shapes the pick, `decay` is the seconds to -60 dB.
Buffer Pluck(int rate, double hz, double seconds, double bright, double decay, Rng& rng);

}  // namespace sg
