/*
 * Supplies the building blocks for rendering sounds, from note numbers and buffer edits to
 * oscillators, envelopes, filters, reverb and plucked tones. Buffer functions change samples in
 * place, and those that add sound past the end first lengthen the buffer with silence.
 * Oscillators, noises and filters yield one sample per call and keep state between calls, so one
 * object serves one continuous signal and its calls must follow sample order.
 */
#include "Dsp.h"

#include <algorithm>
#include <cctype>

namespace sg {

// Counts semitones with C-1 as 0: "C4" gives (4 + 1) * 12 + 0 = 60, "Bb3" gives 4 * 12 + 11 - 1 =
// 58. Malformed text gives -1, and so does a character after the octave number.
int NoteNumber(std::string_view name) {
    if (name.size() < 2) return -1;
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int n = base[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++n; ++i; }
    else if (name[i] == 'b') { --n; ++i; }
    if (i >= name.size()) return -1;
    bool neg = false;
    if (name[i] == '-') { neg = true; ++i; }
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        octave = octave * 10 + (name[i] - '0');
    }
    if (neg) octave = -octave;
    return (octave + 1) * 12 + n;
}

// The result depends on nothing but the bytes and their order, so a name gives the same number in
// each run; the multiplication wraps modulo 2^64.
uint64_t HashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// --- buffers ----------------------------------------------------------------

void EnsureLength(Buffer& b, size_t n) {
    if (b.size() < n) b.resize(n, 0.0f);
}

// A negative start is moved to 0, which shifts the source rather than cutting its beginning.
void MixAt(Buffer& dst, const Buffer& src, int at, float gain) {
    if (at < 0) at = 0;
    EnsureLength(dst, static_cast<size_t>(at) + src.size());
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Scale(Buffer& b, float g) {
    for (float& x : b) x *= g;
}

float Peak(const Buffer& b) {
    float p = 0;
    for (float x : b) p = std::max(p, std::fabs(x));
    return p;
}

double Rms(const Buffer& b) {
    if (b.empty()) return 0;
    double s = 0;
    for (float x : b) s += double(x) * x;
    return std::sqrt(s / b.size());
}

void NormalizePeak(Buffer& b, double peakDb) {
    float p = Peak(b);
    if (p <= 0) return;
    Scale(b, DbToGain(peakDb) / p);
}

void FadeIn(Buffer& b, int n) {
    n = std::min<int>(n, static_cast<int>(b.size()));
    for (int i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / n;
}

void FadeOut(Buffer& b, int n) {
    int size = static_cast<int>(b.size());
    n = std::min(n, size);
    for (int i = 0; i < n; ++i) {
        double x = static_cast<double>(i + 1) / n;  // 1/n .. 1 towards the end
        b[size - n + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * x));
    }
}

// Drops the end that stays below the limit, then keeps half the fade length beyond the last louder
// sample, so the fade cuts less into it. A silent buffer has a limit of 0 and keeps its length.
void TrimTail(Buffer& b, double relDb, int fadeSamples) {
    float limit = Peak(b) * DbToGain(relDb);
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < limit) --end;
    end = std::min(b.size(), end + static_cast<size_t>(fadeSamples) / 2);
    b.resize(end);
    FadeOut(b, fadeSamples);
}

// norm maps an input of 1 to 1, so drive must not be 0. With drive 2 an input of 0.5 becomes
// tanh(1) / tanh(2) = 0.79.
void SoftClip(Buffer& b, float drive) {
    float norm = 1.0f / std::tanh(drive);
    for (float& x : b) x = std::tanh(x * drive) * norm;
}

// --- oscillators --------------------------------------------------------------

double Osc::Advance(double hz) {
    // Returns the phase before the step and wraps the stored one into 0..1, also for negative hz.
    // The waveforms share it, so ask one oscillator for one waveform per sample.
    double ph = _ph;
    _ph += hz / _rate;
    _ph -= std::floor(_ph);
    return ph;
}

float Osc::Sine(double hz) { return static_cast<float>(std::sin(kTwoPi * Advance(hz))); }

namespace {
// Correction around a discontinuity of a naive saw/square (polyBLEP).
double Blep(double t, double dt) {
    // t is the phase after the jump and dt the phase step; the correction acts within one step on
    // either side of it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Osc::Saw(double hz) {
    double dt = std::min(0.5, std::fabs(hz) / _rate);
    double ph = Advance(hz);
    return static_cast<float>(2.0 * ph - 1.0 - Blep(ph, dt));
}

float Osc::Square(double hz, double width) {
    double dt = std::min(0.5, std::fabs(hz) / _rate);
    double ph = Advance(hz);
    double v = ph < width ? 1.0 : -1.0;
    v += Blep(ph, dt);
    // Shifts the phase so that the falling edge sits at 0: with width 0.25, a phase of 0.25 gives
    // 0.25 + 0.75 = 1, wrapped to 0.
    double t2 = ph + (1.0 - width);
    t2 -= std::floor(t2);
    v -= Blep(t2, dt);
    return static_cast<float>(v);
}

float Osc::Tri(double hz) {
    // Leaky integration of a band-limited square gives a clean triangle.
    float sq = Square(hz, 0.5);
    // Half a cycle lasts rate / (2 * hz) samples, so steps of 4 * hz / rate add up to 2, from -1
    // to 1. The factor 0.999 lets the offset from the start value die away.
    double k = 4.0 * std::fabs(hz) / _rate;
    _tri = _tri * 0.999 + sq * k;
    return static_cast<float>(_tri);
}

float PinkNoise::Next() {
    float w = _r.Bi();
    // Leaky averages with different decay times add up to a spectrum close to pink noise; _b6 is
    // set after the sum because it belongs to the next sample.
    _b0 = 0.99886f * _b0 + w * 0.0555179f;
    _b1 = 0.99332f * _b1 + w * 0.0750759f;
    _b2 = 0.96900f * _b2 + w * 0.1538520f;
    _b3 = 0.86650f * _b3 + w * 0.3104856f;
    _b4 = 0.55000f * _b4 + w * 0.5329522f;
    _b5 = -0.7616f * _b5 - w * 0.0168980f;
    float out = _b0 + _b1 + _b2 + _b3 + _b4 + _b5 + _b6 + w * 0.5362f;
    _b6 = w * 0.115926f;
    return out * 0.11f;
}

float BrownNoise::Next() {
    _z = 0.98f * _z + 0.2f * _r.Bi();
    return _z * 1.6f;
}

// --- envelopes --------------------------------------------------------------

double Curve::At(double t) const {
    if (_p.empty()) return 0;
    if (t <= _p.front().t) return _p.front().v;
    // Points must be in order of t. Two with the same t make a step: at that time the earlier
    // value holds, right after it the later.
    for (size_t i = 1; i < _p.size(); ++i) {
        if (t <= _p[i].t) {
            const Point& a = _p[i - 1];
            const Point& b = _p[i];
            double span = b.t - a.t;
            double x = span > 0 ? (t - a.t) / span : 1.0;
            return a.v + (b.v - a.v) * x;
        }
    }
    return _p.back().v;
}

float Hump(double t, double length, double peakAt, double sharpness) {
    if (t <= 0 || t >= length) return 0.0f;
    double x = t / length;
    // Rises to 1 at the share peakAt of the length, then falls back to 0. A sharpness of 2 leaves
    // the smoothstep below unchanged, as its exponent is then 1.
    double y = x < peakAt ? x / peakAt : (1.0 - x) / (1.0 - peakAt);
    // Smoothstep raised to a power: soft at both ends, fuller near the top.
    double s = y * y * (3.0 - 2.0 * y);
    return static_cast<float>(std::pow(s, sharpness * 0.5));
}

// --- filters ----------------------------------------------------------------

void OnePole::SetLowpass(double hz, int rate) {
    _a = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / rate));
}

namespace {
// Shared terms of the biquad designs. The clamp keeps hz below half the rate, where alpha would
// reach 0; q must be above 0.
struct Rbj {
    double w0, cw, sw, alpha;
    Rbj(double hz, double q, int rate) {
        hz = std::clamp(hz, 5.0, rate * 0.49);
        w0 = kTwoPi * hz / rate;
        cw = std::cos(w0);
        sw = std::sin(w0);
        alpha = sw / (2.0 * q);
    }
};
}  // namespace

Biquad Biquad::Lowpass(double hz, double q, int rate) {
    Rbj r(hz, q, rate);
    double a0 = 1 + r.alpha;
    Biquad f;
    f._b0 = (1 - r.cw) / 2 / a0;
    f._b1 = (1 - r.cw) / a0;
    f._b2 = (1 - r.cw) / 2 / a0;
    f._a1 = -2 * r.cw / a0;
    f._a2 = (1 - r.alpha) / a0;
    return f;
}

Biquad Biquad::Highpass(double hz, double q, int rate) {
    Rbj r(hz, q, rate);
    double a0 = 1 + r.alpha;
    Biquad f;
    f._b0 = (1 + r.cw) / 2 / a0;
    f._b1 = -(1 + r.cw) / a0;
    f._b2 = (1 + r.cw) / 2 / a0;
    f._a1 = -2 * r.cw / a0;
    f._a2 = (1 - r.alpha) / a0;
    return f;
}

Biquad Biquad::Bandpass(double hz, double q, int rate) {
    Rbj r(hz, q, rate);
    double a0 = 1 + r.alpha;
    Biquad f;
    f._b0 = r.alpha / a0;
    f._b1 = 0;
    f._b2 = -r.alpha / a0;
    f._a1 = -2 * r.cw / a0;
    f._a2 = (1 - r.alpha) / a0;
    return f;
}

// A is the square root of the wanted gain, and the centre gets A * A: +6 dB gives A = 1.41 and a
// gain of 2. With 0 dB the signal is unchanged.
Biquad Biquad::Peaking(double hz, double q, double gainDb, int rate) {
    Rbj r(hz, q, rate);
    double A = std::pow(10.0, gainDb / 40.0);
    double a0 = 1 + r.alpha / A;
    Biquad f;
    f._b0 = (1 + r.alpha * A) / a0;
    f._b1 = -2 * r.cw / a0;
    f._b2 = (1 - r.alpha * A) / a0;
    f._a1 = -2 * r.cw / a0;
    f._a2 = (1 - r.alpha / A) / a0;
    return f;
}

// The gain is A * A at 0 Hz and goes to 1 far above hz; HighShelf mirrors this with swapped signs.
Biquad Biquad::LowShelf(double hz, double gainDb, int rate) {
    Rbj r(hz, 0.7071, rate);
    double A = std::pow(10.0, gainDb / 40.0);
    double sq = 2 * std::sqrt(A) * r.alpha;
    double a0 = (A + 1) + (A - 1) * r.cw + sq;
    Biquad f;
    f._b0 = A * ((A + 1) - (A - 1) * r.cw + sq) / a0;
    f._b1 = 2 * A * ((A - 1) - (A + 1) * r.cw) / a0;
    f._b2 = A * ((A + 1) - (A - 1) * r.cw - sq) / a0;
    f._a1 = -2 * ((A - 1) + (A + 1) * r.cw) / a0;
    f._a2 = ((A + 1) + (A - 1) * r.cw - sq) / a0;
    return f;
}

Biquad Biquad::HighShelf(double hz, double gainDb, int rate) {
    Rbj r(hz, 0.7071, rate);
    double A = std::pow(10.0, gainDb / 40.0);
    double sq = 2 * std::sqrt(A) * r.alpha;
    double a0 = (A + 1) - (A - 1) * r.cw + sq;
    Biquad f;
    f._b0 = A * ((A + 1) + (A - 1) * r.cw + sq) / a0;
    f._b1 = -2 * A * ((A - 1) + (A + 1) * r.cw) / a0;
    f._b2 = A * ((A + 1) + (A - 1) * r.cw - sq) / a0;
    f._a1 = 2 * ((A - 1) - (A + 1) * r.cw) / a0;
    f._a2 = ((A + 1) - (A - 1) * r.cw - sq) / a0;
    return f;
}

float Biquad::Process(float x) {
    double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

void Svf::Set(double hz, double q) {
    // Makes it cheap to call Set for every sample. The values are stored before the clamp, so a
    // repeated out-of-range request also ends here.
    if (hz == _lastHz && q == _lastQ) return;
    _lastHz = hz;
    _lastQ = q;
    hz = std::clamp(hz, 10.0, _rate * 0.45);
    double g = std::tan(kPi * hz / _rate);
    _k = 1.0 / std::max(q, 0.05);
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

void Svf::Process(float x) {
    // Yields low, band and high in one step, with x = low + _k * band + high. v1 and v2 need the
    // old _ic1 and _ic2, so these are updated afterwards.
    double v3 = x - _ic2;
    double v1 = _a1 * _ic1 + _a2 * v3;
    double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2 * v1 - _ic1;
    _ic2 = 2 * v2 - _ic2;
    _low = static_cast<float>(v2);
    _band = static_cast<float>(v1);
    _high = static_cast<float>(x - _k * v1 - v2);
}

void ApplyBiquad(Buffer& b, Biquad f) {
    for (float& x : b) x = f.Process(x);
}

void HighpassInPlace(Buffer& b, double hz, int rate) { ApplyBiquad(b, Biquad::Highpass(hz, 0.7071, rate)); }
void LowpassInPlace(Buffer& b, double hz, int rate) { ApplyBiquad(b, Biquad::Lowpass(hz, 0.7071, rate)); }

// --- reverb and echo ------------------------------------------------------------

Reverb::Reverb(int rate, double room, double damp) {
    // Delays in samples at 44100 Hz; at 22050 the factor k is 0.5, so 1116 becomes 558. Unequal
    // lengths keep the repeats from falling together.
    static const int combLen[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int apLen[4] = {556, 441, 341, 225};
    double k = rate / 44100.0;
    for (int n : combLen) {
        Comb c;
        c.buf.assign(static_cast<size_t>(std::max(8.0, n * k)), 0.0f);
        _combs.push_back(std::move(c));
    }
    for (int n : apLen) {
        Allpass a;
        a.buf.assign(static_cast<size_t>(std::max(4.0, n * k)), 0.0f);
        _aps.push_back(std::move(a));
    }
    // Stays within 0.7 and 0.98; below 1 the loop dies out.
    _feedback = static_cast<float>(0.7 + 0.28 * std::clamp(room, 0.0, 1.0));
    _damp = static_cast<float>(std::clamp(damp, 0.0, 1.0) * 0.4);
}

float Reverb::Process(float x) {
    float in = x * 0.015f;
    float out = 0;
    for (Comb& c : _combs) {
        float y = c.buf[c.i];
        // A lowpass within the feedback loop, so high parts fade sooner than low ones. The old
        // sample is read before its place is overwritten, which makes the delay one full buffer.
        c.store = y * (1 - _damp) + c.store * _damp;
        c.buf[c.i] = in + c.store * _feedback;
        if (++c.i >= c.buf.size()) c.i = 0;
        out += y;
    }
    for (Allpass& a : _aps) {
        float b = a.buf[a.i];
        float y = -out + b;
        a.buf[a.i] = out + b * 0.5f;
        if (++a.i >= a.buf.size()) a.i = 0;
        out = y;
    }
    return out * 3.0f;
}

void AddReverb(Buffer& b, int rate, double room, double damp, float wet, double tail) {
    // The silence comes first, because the loop stops at the end of the buffer and the reverb
    // needs room to ring out.
    EnsureLength(b, b.size() + Samples(tail, rate));
    Reverb r(rate, room, damp);
    for (float& x : b) x += wet * r.Process(x);
}

void AddEcho(Buffer& b, int rate, double delay, float feedback, int repeats, double toneHz) {
    int d = Samples(delay, rate);
    // Copied before the mixing, so echoes are built from the dry sound. The copy is filtered again
    // for each repeat, which makes later ones duller; with feedback 0.5 the gains are 0.5, 0.25,
    // 0.125.
    Buffer src = b;
    EnsureLength(b, b.size() + static_cast<size_t>(d) * repeats);
    float g = 1.0f;
    for (int r = 1; r <= repeats; ++r) {
        g *= feedback;
        LowpassInPlace(src, toneHz, rate);
        MixAt(b, src, d * r, g);
    }
}

// --- resonators -------------------------------------------------------------

void AddModes(Buffer& b, int rate, int at, const std::vector<Mode>& modes, float gain, double attack,
              double pitchDrop, double phaseSeed) {
    for (size_t m = 0; m < modes.size(); ++m) {
        const Mode& md = modes[m];
        // A mode above half the rate can't be represented and would come back as a wrong lower
        // tone.
        if (md.hz <= 0 || md.hz >= rate * 0.48) continue;
        int len = Samples(md.tau * 7.0 + attack, rate);  // ~ -60 dB
        EnsureLength(b, static_cast<size_t>(at) + len);
        double ph = std::fmod(phaseSeed * (m + 1) * 0.618, 1.0);
        for (int i = 0; i < len; ++i) {
            double t = static_cast<double>(i) / rate;
            // With pitchDrop 0.5 the tone starts at 1.5 times hz and is at 1.18 after 0.05 s.
            // Summing up the phase keeps the wave unbroken while the pitch moves.
            double bend = 1.0 + pitchDrop * std::exp(-t / 0.05);
            ph += md.hz * bend / rate;
            float env = AttackDecay(t, attack, md.tau);
            b[at + i] += gain * static_cast<float>(md.amp * env * std::sin(kTwoPi * ph));
        }
    }
}

Buffer Pluck(int rate, double hz, double seconds, double bright, double decay, Rng& rng) {
    Buffer out(Samples(seconds, rate), 0.0f);
    // A delay line of about one period sets the pitch. 440 Hz at 22050 gives 50.11 samples: 50 in
    // the line, and the allpass with apC = 0.8 supplies the remaining 0.11.
    double period = rate / hz;
    int n = std::max(2, static_cast<int>(period));
    double frac = period - n;  // first-order allpass tunes the fractional part
    double apC = (1 - frac) / (1 + frac);
    std::vector<float> line(n, 0.0f);
    // Pick: filtered noise burst, darker when `bright` is low.
    OnePole lp;
    lp.SetLowpass(200 + bright * bright * rate * 0.4, rate);
    for (int i = 0; i < n; ++i) line[i] = lp.Lowpass(rng.Bi());
    // Loop gain from the wanted -60 dB time.
    double loops = decay * hz;
    float g = static_cast<float>(std::pow(0.001, 1.0 / std::max(1.0, loops)));
    size_t idx = 0;
    float prev = 0, apX = 0, apY = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float cur = line[idx];
        // Averaging neighbours takes off some treble in each pass, so the tone darkens as it
        // fades. The output is taken before this, so the first period is the raw pick burst.
        float avg = 0.5f * (cur + prev);
        prev = cur;
        float y = static_cast<float>(apC * avg + apX - apC * apY);
        apX = avg;
        apY = y;
        line[idx] = y * g;
        out[i] = cur;
        if (++idx >= line.size()) idx = 0;
    }
    return out;
}

}  // namespace sg
