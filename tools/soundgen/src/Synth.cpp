/*
 * Builds instrument notes, drum hits and effect sounds sample by sample from oscillators, noise,
 * filters and decaying modes, and returns each as a new buffer. Sustained instruments take a gate
 * time and append their release, so their buffers are longer than the seconds asked for, while
 * most struck sounds fit the given length and fade at the end to avoid a click. Oscillators and
 * filters are local to a call, so calls share only the Rng passed in, and the order of draws
 * affects every later sound. Larger effects are layered from smaller ones: coin showers from
 * pings, and pings and crackle from noise bursts.
 */
#include "Synth.h"

#include <algorithm>

namespace sg {
namespace {

// Exponential glide from a to b as x goes 0..1 (pitch and cutoff sweeps sound even).
double Glide(double a, double b, double x) {
    x = std::clamp(x, 0.0, 1.0);
    // Equal steps of x multiply by equal ratios: from 200 to 800 the midpoint is 400, not 500.
    // Both ends must be above zero.
    return a * std::pow(b / a, x);
}

// Gate envelope: linear attack, hold until `gate`, then a short release.
float Gate(double t, double attack, double gate, double release) {
    if (t < 0) return 0;
    // A zero attack means full level at once. EPiano and Bass use that because AttackDecay already
    // shapes their onset.
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (t <= gate) return static_cast<float>(a);
    // The release scales the attack value instead of replacing it, so a gate shorter than the
    // attack doesn't jump to full level. With a release of 0.09 s the level is half at 0.045 s
    // after the gate.
    double r = 1.0 - (t - gate) / release;
    return static_cast<float>(std::max(0.0, r) * a);
}

}  // namespace

Buffer Whoosh(const WhooshShape& w, Rng& rng) {
    Buffer out(S(w.seconds), 0.0f);
    Svf bp1(kRate), bp2(kRate);
    OnePole rumbleLp;
    rumbleLp.SetLowpass(180, kRate);
    PinkNoise pink(rng);
    BrownNoise brown(rng);
    double tumblePhase = rng.Uni();
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        double x = t / w.seconds;
        // The band sweeps up to peakHz and on to endHz, turning at the same peakAt fraction that
        // is passed to the loudness hump, so the brightest and loudest moments meet. With peakAt
        // at 0 the first branch, which divides by it, is not taken.
        double centre = x < w.peakAt ? Glide(w.startHz, w.peakHz, x / w.peakAt)
                                     : Glide(w.peakHz, w.endHz, (x - w.peakAt) / (1.0 - w.peakAt));
        float n = rng.Bi();
        // Two stages make the band narrower and the "air" more focused.
        float band = bp2.Bp(bp1.Bp(n, centre, w.q), centre, w.q);
        // Divides by q to hold the level down as the filter gets more resonant. The floor of 0.5
        // limits the factor to 2 for very wide bands.
        float body = band * static_cast<float>(1.0 / std::max(0.5, w.q)) + pink.Next() * static_cast<float>(w.air);
        float rum = rumbleLp.Lowpass(brown.Next()) * static_cast<float>(w.rumble * 3.0);
        float amp = Hump(t, w.seconds, w.peakAt, 2.2);
        double wob = 1.0;
        if (w.tumbleHz > 0) {
            // Swings between 1 and 1 - tumbleDepth: a depth of 0.6 moves the level between 1.0 and
            // 0.4. The random starting phase keeps repeated whooshes from pulsing alike.
            wob = 1.0 - w.tumbleDepth * 0.5 * (1.0 + std::sin(kTwoPi * (tumblePhase + w.tumbleHz * t)));
        }
        out[i] = amp * static_cast<float>(wob) * (body + rum);
    }
    return out;
}

// Two-operator FM: a sine at hz * ratio bends the phase of the sine at hz. A ratio that isn't a
// whole number gives the inharmonic partials of a bell.
Buffer Bell(double hz, double seconds, double ratio, double index, double tau) {
    Buffer out(S(seconds), 0.0f);
    double pc = 0, pm = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The modulation fades faster than the loudness, at 0.4 of tau, so a bright strike settles
        // into a nearly pure tone.
        double I = index * std::exp(-t / (tau * 0.4));
        double m = std::sin(kTwoPi * pm);
        out[i] = AttackDecay(t, 0.0015, tau) * static_cast<float>(std::sin(kTwoPi * pc + I * m));
        pc += hz / kRate;
        pm += hz * ratio / kRate;
        // Phases count cycles and are brought back to 0..1, so precision doesn't suffer in long
        // sounds. Removing whole cycles leaves the sine unchanged.
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return out;
}

Buffer Brass(double hz, double seconds, double bright, double vibrato, Rng& rng) {
    const double release = 0.09;
    Buffer out(S(seconds + release), 0.0f);
    // Random starting phases stop the three saws from lining up into one hard peak at the onset
    // and make each note slightly different.
    Osc a(kRate, rng.Uni()), b(kRate, rng.Uni()), c(kRate, rng.Uni()), vib(kRate);
    Svf lp(kRate);
    // Seven cents as a frequency ratio. One saw sits above the pitch and one below by the same
    // ratio, so the note thickens without going out of tune.
    const double detune = std::pow(2.0, 7.0 / 1200.0);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // Vibrato waits 0.15 s and reaches full depth at 0.35 s, so short notes stay straight. Its
        // largest swing is 1.2 percent at a vibrato of 1.
        double v = 1.0 + vibrato * 0.012 * std::min(1.0, std::max(0.0, t - 0.15) / 0.2) * vib.Sine(5.5);
        double scoop = 1.0 - 0.03 * std::exp(-t / 0.03);  // lips find the note
        double f = hz * v * scoop;
        float s = (a.Saw(f) + b.Saw(f * detune) + c.Saw(f / detune)) / 3.0f;
        float breath = 0.04f * rng.Bi();
        // Filter opens quickly with the blow, then settles: the "blat" of brass.
        double open = 1.0 + bright * (5.0 * std::exp(-t / 0.08) + 2.5);
        float y = lp.Lp(s + breath, f * open, 0.9);
        out[i] = y * Gate(t, 0.025, seconds, release);
    }
    return out;
}

Buffer EPiano(double hz, double seconds, double velocity) {
    const double release = 0.25;
    Buffer out(S(seconds + release), 0.0f);
    double pc = 0, pm = 0, pt = 0, p2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // Velocity acts on the tone colour here and on the tine, not on the envelope, so overall
        // level is left to the caller's mix gain. At velocity 1 the index starts at 1.92 and sinks
        // towards 0.12.
        double I = (0.4 + 1.4 * velocity) * std::exp(-t / 0.3) + 0.12;
        double body = std::sin(kTwoPi * pc + I * std::sin(kTwoPi * pm));
        // The tine: a short bright ping at the 7th partial, stronger when played hard.
        double tine = std::sin(kTwoPi * pt) * std::exp(-t / 0.02);
        double h2 = std::sin(kTwoPi * p2) * std::exp(-t / 0.4);
        // The natural decay runs from the strike whether or not the key is held. The gate only
        // cuts it short, over 0.25 s.
        float env = AttackDecay(t, 0.002, 1.4) * Gate(t, 0.0, seconds, release);
        out[i] = env * static_cast<float>(body + 0.15 * h2 + 0.1 * velocity * tine);
        pc += hz / kRate;
        pm += hz / kRate;
        pt += hz * 7.0 / kRate;
        p2 += hz * 2.0 / kRate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
        pt -= std::floor(pt);
        p2 -= std::floor(p2);
    }
    return out;
}

Buffer Pad(double hz, double seconds, double attack, double release, double cutoff, Rng& rng) {
    Buffer out(S(seconds + release), 0.0f);
    // Uneven spacing around the pitch, so the pairs beat at different rates and the chorus has no
    // obvious pulse.
    const double cents[4] = {-11, -4, 5, 12};
    Osc o[4] = {Osc(kRate, rng.Uni()), Osc(kRate, rng.Uni()), Osc(kRate, rng.Uni()), Osc(kRate, rng.Uni())};
    Osc sub(kRate), lfo(kRate, rng.Uni());
    Svf lp(kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        float s = 0;
        for (int k = 0; k < 4; ++k) s += o[k].Saw(hz * std::pow(2.0, cents[k] / 1200.0));
        // The factor 0.25 averages the four saws. The sine an octave below adds weight and stays
        // undetuned.
        s = s * 0.25f + 0.35f * sub.Sine(hz * 0.5);
        // Slow movement of 15 percent either way: a cutoff of 1500 drifts between 1275 and 1725
        // Hz.
        double wob = 1.0 + 0.15 * lfo.Sine(0.3);
        float y = lp.Lp(s, cutoff * wob, 0.6);
        double a = std::min(1.0, t / attack);
        double env = t <= seconds ? a : a * std::max(0.0, 1.0 - (t - seconds) / release);
        // Squaring makes the entry softer and the release drop sooner: halfway through the ramp
        // the level is 0.25, not 0.5.
        out[i] = y * static_cast<float>(env * env);
    }
    return out;
}

Buffer Mallet(double hz, double seconds, double hardness) {
    Buffer out(S(seconds), 0.0f);
    // The factor is 2 at 220 Hz and below, 0.5 at 880 Hz and no less than 0.4, so the main mode's
    // decay runs from 0.9 s down to 0.18 s.
    double scale = std::clamp(440.0 / hz, 0.4, 2.0);  // low bars ring longer
    // Each mode gives frequency, decay and level. Hardness raises only the two high, quickly
    // fading ones, so a harder mallet adds click without changing the ringing tone.
    std::vector<Mode> modes = {
        {hz, 0.45 * scale, 1.0},
        {hz * 3.93, 0.09 * scale, 0.22 * hardness},
        {hz * 9.2, 0.025 * scale, 0.08 * hardness},
        {hz * 2.0, 0.2 * scale, 0.05},
    };
    AddModes(out, kRate, 0, modes, 1.0f, 0.001);
    // Low notes may still be ringing at the end of the buffer, and the fade keeps them from
    // stopping with a click.
    FadeOut(out, S(0.03));
    return out;
}

Buffer Ocarina(double hz, double seconds, double velocity, Rng& rng) {
    const double release = 0.12;
    Buffer out(S(seconds + release), 0.0f);
    Osc o(kRate), vib(kRate);
    Svf breathBp(kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // No vibrato for the first 0.22 s, then a ramp to full depth at 0.52 s, so quick melody
        // notes stay plain.
        double depth = std::clamp((t - 0.22) / 0.3, 0.0, 1.0);
        double f = hz * (1.0 - 0.02 * std::exp(-t / 0.04)) * (1.0 + 0.006 * depth * vib.Sine(5.2));
        // Read before o.Sine moves the oscillator on, so the second and third harmonics below stay
        // locked to the fundamental through scoop and vibrato.
        double ph = o.Phase();
        float s = o.Sine(f);
        float h = static_cast<float>(0.12 * std::sin(2 * kTwoPi * ph) + 0.035 * std::sin(3 * kTwoPi * ph));
        float br = breathBp.Bp(rng.Bi(), hz * 2.0, 2.0) * 0.06f;
        // The level sags by up to 15 percent over 1.5 s, like a breath running out.
        float env = Gate(t, 0.045, seconds, release) * static_cast<float>(1.0 - 0.15 * std::min(1.0, t / 1.5));
        out[i] = env * static_cast<float>(velocity) * (s + h + br);
    }
    return out;
}

Buffer Bass(double hz, double seconds, double velocity) {
    const double release = 0.06;
    Buffer out(S(seconds + release), 0.0f);
    Osc s1(kRate), s2(kRate), saw(kRate);
    Svf lp(kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        float body = s1.Sine(hz) + 0.35f * s2.Sine(hz * 2.0);
        // The filter opens to 7 times the note and closes to 2 times within a fraction of a
        // second, giving a plucked attack over the steady sines. At 65 Hz that is 455 down to 130
        // Hz.
        float edge = lp.Lp(saw.Saw(hz), hz * (2.0 + 5.0 * std::exp(-t / 0.06)), 0.8);
        float env = AttackDecay(t, 0.004, 0.7) * Gate(t, 0.0, seconds, release);
        out[i] = env * static_cast<float>(velocity) * (body + 0.45f * edge);
    }
    return out;
}

Buffer Kick(double seconds, double hiHz, double loHz, double velocity) {
    Buffer out(S(seconds), 0.0f);
    Osc o(kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The pitch drop makes the thump. From 120 to 48 Hz it has reached about 74 Hz after 30
        // ms.
        double f = loHz + (hiHz - loHz) * std::exp(-t / 0.03);
        out[i] = static_cast<float>(velocity) * AttackDecay(t, 0.0015, seconds / 4.0) * o.Sine(f);
    }
    FadeOut(out, S(0.02));
    return out;
}

Buffer Snare(Rng& rng, double seconds, double toneHz, double velocity) {
    Buffer out(S(seconds), 0.0f);
    Osc o(kRate);
    Biquad hp = Biquad::Highpass(1500, 0.7, kRate);
    Biquad pk = Biquad::Peaking(4000, 1.0, 4.0, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The drum's tone starts 40 percent sharp and has a fixed short decay, while the noise
        // below decays in proportion to seconds, so a longer snare gains rattle but not ring.
        float tone = o.Sine(toneHz * (1.0 + 0.4 * std::exp(-t / 0.01))) * AttackDecay(t, 0.001, 0.045);
        float n = pk.Process(hp.Process(rng.Bi())) * AttackDecay(t, 0.001, seconds / 4.0);
        out[i] = static_cast<float>(velocity) * (0.6f * tone + 0.7f * n);
    }
    FadeOut(out, S(0.02));
    return out;
}

namespace {
// The six detuned square waves of a classic drum machine's cymbals: metallic hash.
float MetalHash(Osc* o) {
    // The ratios between these are not simple, so the sum has no clear pitch.
    static const double f[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    float s = 0;
    // Expects six oscillators at o and moves each on by one sample, so it must be called exactly
    // once per output sample.
    for (int k = 0; k < 6; ++k) s += o[k].Square(f[k] * 1.7);
    return s / 6.0f;
}
}  // namespace

Buffer HiHat(Rng& rng, double seconds, double velocity) {
    Buffer out(S(seconds), 0.0f);
    Osc o[6] = {Osc(kRate), Osc(kRate), Osc(kRate), Osc(kRate), Osc(kRate), Osc(kRate)};
    // Two equal filters in series double the slope, leaving little below 6.5 kHz to clash with the
    // snare.
    Biquad hp1 = Biquad::Highpass(6500, 0.8, kRate), hp2 = Biquad::Highpass(6500, 0.8, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        float src = 0.6f * rng.Bi() + 0.5f * MetalHash(o);
        // Decay follows length, so one argument goes from a closed hat (0.07 s gives 0.014) to an
        // open one (0.25 s gives 0.05).
        out[i] = static_cast<float>(velocity) * hp2.Process(hp1.Process(src)) * AttackDecay(t, 0.0005, seconds / 5.0);
    }
    FadeOut(out, S(0.01));
    return out;
}

Buffer Shaker(Rng& rng, double velocity) {
    Buffer out(S(0.09), 0.0f);
    Biquad bp = Biquad::Bandpass(6500, 1.2, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The 12 ms attack is slow beside the hat's 0.5 ms, which turns a tick into a soft swish.
        out[i] = static_cast<float>(velocity) * bp.Process(rng.Bi()) * AttackDecay(t, 0.012, 0.025);
    }
    FadeOut(out, S(0.01));
    return out;
}

Buffer Tom(double hz, double seconds, double velocity, Rng& rng) {
    Buffer out(S(seconds), 0.0f);
    Osc o(kRate);
    OnePole lp;
    lp.SetLowpass(1200, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        // Starts at 1.6 times the pitch and falls to it, so a tom at 196 Hz begins near 314 Hz.
        double f = hz * (1.0 + 0.6 * std::exp(-t / 0.04));
        float skin = lp.Lowpass(rng.Bi()) * AttackDecay(t, 0.001, 0.02);
        out[i] = static_cast<float>(velocity) * (AttackDecay(t, 0.002, seconds / 4.0) * o.Sine(f) + 0.5f * skin);
    }
    FadeOut(out, S(0.02));
    return out;
}

Buffer Cymbal(Rng& rng, double seconds, double velocity) {
    Buffer out(S(seconds), 0.0f);
    Osc o[6] = {Osc(kRate), Osc(kRate), Osc(kRate), Osc(kRate), Osc(kRate), Osc(kRate)};
    // Cuts lower than the hats do, at 4.2 kHz, which leaves more body, and the shelf then lifts
    // the top by 3 dB.
    Biquad hp = Biquad::Highpass(4200, 0.7, kRate);
    Biquad shelf = Biquad::HighShelf(8000, 3.0, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        float src = 0.7f * rng.Bi() + 0.4f * MetalHash(o);
        out[i] = static_cast<float>(velocity) * shelf.Process(hp.Process(src)) * AttackDecay(t, 0.001, seconds / 3.5);
    }
    FadeOut(out, S(0.05));
    return out;
}

// There is no fade at the end, so callers pick a length of several tau: CoinPing uses 4 and
// Crackle 6.
Buffer NoiseBurst(Rng& rng, double seconds, double lowHz, double highHz, double tau) {
    Buffer out(S(seconds), 0.0f);
    Biquad hp = Biquad::Highpass(lowHz, 0.7, kRate);
    Biquad lp = Biquad::Lowpass(highHz, 0.7, kRate);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        out[i] = lp.Process(hp.Process(rng.Bi())) * AttackDecay(t, 0.0008, tau);
    }
    return out;
}

Buffer CoinPing(Rng& rng, double hz, double tau) {
    Buffer out;
    // The partials are not whole multiples of hz, which sounds like metal, and the higher ones die
    // sooner.
    std::vector<Mode> modes = {
        {hz, tau, 1.0},
        {hz * 1.52, tau * 0.8, 0.6},
        {hz * 2.18, tau * 0.6, 0.45},
        {hz * 2.77, tau * 0.45, 0.25},
    };
    AddModes(out, kRate, 0, modes, 0.6f, 0.0005, 0.0, rng.Uni());
    Buffer click = NoiseBurst(rng, 0.006, 3000, 10000, 0.0015);
    MixAt(out, click, 0, 0.5f);
    return out;
}

Buffer CoinShower(Rng& rng, double seconds, int coins) {
    Buffer out(S(seconds), 0.0f);
    for (int c = 0; c < coins; ++c) {
        // Most coins land early; a few stragglers bounce in later.
        double at = seconds * 0.6 * std::pow(rng.Uni(), 1.6);
        double hz = rng.Range(2300, 3900);
        double g = rng.Range(0.5, 1.0);
        double bounce = rng.Range(0.05, 0.09);
        for (int b = 0; b < 3; ++b) {
            Buffer p = CoinPing(rng, hz * rng.Range(0.995, 1.005), rng.Range(0.08, 0.2));
            MixAt(out, p, S(at), static_cast<float>(g));
            // Each coin hits three times, with shrinking gaps and falling level. A first gap of
            // 0.08 s puts the hits at 0, 80 and 136 ms, with gains of 1, 0.45 and 0.2 times g.
            at += bounce;
            bounce *= 0.7;
            g *= 0.45;
        }
    }
    return out;
}

Buffer Sparkle(Rng& rng, double seconds, int count, double loHz, double hiHz, double rise) {
    Buffer out(S(seconds), 0.0f);
    for (int k = 0; k < count; ++k) {
        double at = rng.Uni() * seconds * 0.8;
        double x = at / seconds;
        // Blends chance with time: a rise of 0 spreads pitches at random, a rise of 1 makes them
        // climb with their start time. Starts end at 80 percent of the length, so a full rise
        // stops at 0.8 of the glide.
        double hz = Glide(loHz, hiHz, std::clamp(rng.Uni() * (1.0 - rise) + x * rise, 0.0, 1.0));
        double tau = rng.Range(0.03, 0.1);
        float g = static_cast<float>(rng.Range(0.3, 1.0) * (1.0 - 0.6 * x));
        std::vector<Mode> m = {{hz, tau, 1.0}, {hz * 2.01, tau * 0.5, 0.25}};
        AddModes(out, kRate, S(at), m, g, 0.001);
    }
    // Fixes the length exactly, whatever the added modes did to it, so the fade below lands on the
    // end the caller asked for.
    EnsureLength(out, S(seconds));
    out.resize(S(seconds));
    FadeOut(out, S(0.05));
    return out;
}

Buffer Crackle(Rng& rng, double seconds, double perSecond, double lowHz, double tau) {
    Buffer out(S(seconds), 0.0f);
    // Rounds down, so 0.5 s at 25 per second gives 12 pops and a product below 1 gives silence.
    int n = static_cast<int>(seconds * perSecond);
    for (int k = 0; k < n; ++k) {
        double at = rng.Uni() * seconds;
        double g = rng.Uni();
        Buffer pop = NoiseBurst(rng, tau * 6.0, lowHz, 10000, tau);
        // Squaring makes most pops quiet with a few loud ones, a draw of 0.5 giving a gain of
        // 0.25.
        MixAt(out, pop, S(at), static_cast<float>(g * g));
    }
    // Pops that start near the end can run past it, and the cut brings the buffer back to the
    // requested length.
    out.resize(S(seconds));
    return out;
}

// A buzzing saw plus breath noise is shaped by three band filters that stand for the mouth. The
// pitch and loudness curves are read in seconds, while the vowels move from one to the other over
// the fraction of the whole length.
Buffer Voice(Rng& rng, double seconds, const Curve& pitchHz, const Vowel& from, const Vowel& to,
             const Curve& loudness, double breath) {
    Buffer out(S(seconds), 0.0f);
    Osc src(kRate), vib(kRate);
    Svf f1(kRate), f2(kRate), f3(kRate);
    OnePole tilt;
    tilt.SetLowpass(2500, kRate);
    double jitter = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = T(static_cast<int>(i));
        double x = t / seconds;
        // Heavily smoothed noise, so the pitch wanders slowly instead of turning rough.
        jitter = 0.995 * jitter + 0.005 * rng.Bi();
        double f = pitchHz.At(t) * (1.0 + 0.012 * vib.Sine(6.0) + 0.03 * jitter);
        float buzz = tilt.Lowpass(src.Saw(f)) + static_cast<float>(breath) * rng.Bi() * 0.3f;
        double F1 = from.f1 + (to.f1 - from.f1) * x;
        double F2 = from.f2 + (to.f2 - from.f2) * x;
        double F3 = from.f3 + (to.f3 - from.f3) * x;
        // Dividing each formant by a fixed width gives constant bandwidths of 80, 110 and 160 Hz
        // while the formants move: at 800 Hz the first filter's Q is 10.
        float y = f1.Bp(buzz, F1, F1 / 80.0) + 0.6f * f2.Bp(buzz, F2, F2 / 110.0) + 0.25f * f3.Bp(buzz, F3, F3 / 160.0);
        out[i] = y * static_cast<float>(loudness.At(t));
    }
    return out;
}

}  // namespace sg
