// Battle sounds: a throw and two hit variations per weapon, armour, bodies and deaths.
#include "Clips.h"
#include "Synth.h"

#include <algorithm>

namespace sg {
namespace {

// ---------------------------------------------------------------- shared layers

// The low "thump" of mass arriving.
Buffer Thud(double hiHz, double loHz, double seconds) { return Kick(seconds, hiHz, loHz, 1.0); }

// Log-uniform random frequency: dense metal and shard spectra.
double LogRand(Rng& r, double lo, double hi) { return lo * std::pow(hi / lo, r.Uni()); }

// Wood: a few low, quickly damped, slightly inharmonic modes plus a soft knock of noise.
Buffer WoodKnock(Rng& r, double hz, double tau, double bright) {
    Buffer b;
    // Only the three upper modes are scaled by bright, so at 0 the base tone is left alone. Higher
    // modes die sooner: hz 190 with tau 0.07 puts the second at 488.3 Hz with 0.042 s.
    std::vector<Mode> m = {
        {hz, tau, 1.0},
        {hz * 2.57, tau * 0.6, 0.55 * bright},
        {hz * 4.3, tau * 0.4, 0.3 * bright},
        {hz * 6.1, tau * 0.25, 0.15 * bright},
    };
    // b starts empty and takes its length from the layers mixed into it. The draw from r sets the
    // phase seed, so two knocks from one generator differ even with equal arguments.
    AddModes(b, kRate, 0, m, 1.0f, 0.0006, 0.01, r.Uni());
    MixAt(b, NoiseBurst(r, 0.05, 80, 1500 + 2500 * bright, 0.008), 0, 0.8f);
    return b;
}

// A struck metal body: `ratios` relative to `hz`; the higher the mode the shorter.
Buffer MetalStrike(Rng& r, double hz, const std::vector<double>& ratios, double tau, double drop) {
    Buffer b;
    std::vector<Mode> m;
    for (size_t i = 0; i < ratios.size(); ++i) {
        // The fixed part of the weight falls with the index, not the frequency: the third mode (i
        // = 2) gets 1 / 1.7, about 0.59, before the random 0.7 to 1.0 factor.
        double amp = 1.0 / (1.0 + 0.35 * i) * r.Range(0.7, 1.0);
        // The 0.25 and 4.0 cancel, leaving tau / (1 + i * ratio / last ratio). The first mode
        // keeps the full tau and the last of n gets tau / n: with seven ratios and tau 0.32 that
        // is about 0.046 s. This relies on the largest ratio being last.
        double t = tau / (1.0 + 0.25 * i * ratios[i] / ratios.back() * 4.0);
        // The twin added next sits 0.2 to 0.6 percent higher, so a 520 Hz mode beats about 1 to 3
        // times a second. Its lower amplitude keeps the beating from cancelling the tone
        // completely.
        m.push_back({hz * ratios[i], t, amp});
        // A slightly detuned twin makes the ring beat like real metal.
        m.push_back({hz * ratios[i] * r.Range(1.002, 1.006), t * 0.9, amp * 0.5});
    }
    AddModes(b, kRate, 0, m, 1.0f, 0.0004, drop, r.Uni());
    MixAt(b, NoiseBurst(r, 0.03, 1500, 10000, 0.004), 0, 1.2f);
    return b;
}

// Sheet metal: many dense random modes (a washing machine's drum and body).
Buffer SheetMetal(Rng& r, int count, double lo, double hi, double tau) {
    Buffer b;
    std::vector<Mode> m;
    for (int i = 0; i < count; ++i) {
        double f = LogRand(r, lo, hi);
        // Decay shortens as frequency rises above lo. With lo 120 and tau 0.35, a mode at 2600 Hz
        // gets a factor of about 0.25, so roughly 0.088 s before the random spread.
        double t = tau * std::pow(lo / f, 0.45) * r.Range(0.6, 1.2);
        m.push_back({f, t, r.Range(0.3, 1.0) * std::pow(lo / f, 0.3)});
    }
    AddModes(b, kRate, 0, m, 0.6f, 0.0005, 0.015, r.Uni());
    return b;
}

// Little high pings of breaking ceramic or ice, scattered with falling density.
Buffer Shards(Rng& r, int count, double start, double spread, double lo, double hi, double tauLo, double tauHi,
              double partial) {
    Buffer b;
    for (int i = 0; i < count; ++i) {
        // Squaring the draw crowds shards towards the start: a draw of 0.5 lands a quarter of the
        // way through the spread, so about half of them fall in that first quarter.
        double at = start + spread * std::pow(r.Uni(), 2.0);
        double f = LogRand(r, lo, hi);
        double tau = r.Range(tauLo, tauHi);
        // Later shards are quieter, down to 30 percent of the random level at the end of the
        // spread. The division needs a spread above zero.
        float g = static_cast<float>(r.Range(0.2, 1.0) * (1.0 - 0.7 * (at - start) / spread));
        std::vector<Mode> m = {{f, tau, 1.0}, {f * partial, tau * 0.6, 0.5}};
        // The ping and the click below use the same S(at), so they fuse into one impact; move both
        // together.
        AddModes(b, kRate, S(at), m, g, 0.0003, 0.0, r.Uni());
        MixAt(b, NoiseBurst(r, 0.01, 2500, 10000, 0.0015), S(at), g * 0.6f);
    }
    return b;
}

// The quiver of a shaft stuck in wood: a buzzing tone whose loudness flutters.
Buffer Quiver(double hz, double flutterHz, double tau, double seconds) {
    Buffer b(S(seconds), 0.0f);
    Osc o(kRate), fl(kRate), vib(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The flutter slows by a quarter over the buffer, from 19 Hz to 14.25 Hz for the spear.
        // The pitch wobble below stays at the full rate, so the two drift apart and the buzz does
        // not simply repeat.
        double flutter = 0.5 + 0.5 * fl.Sine(flutterHz * (1.0 - 0.25 * t / seconds));
        double f = hz * (1.0 + 0.04 * vib.Sine(flutterHz));
        float s = o.Square(f, 0.3) * 0.3f;
        // Squaring the 0 to 1 flutter makes it dwell near silence and peak briefly, which reads as
        // separate buzzes rather than a gentle tremolo.
        b[i] = static_cast<float>(flutter * flutter) * AttackDecay(t, 0.003, tau) * s;
    }
    LowpassInPlace(b, 1800, kRate);
    return b;
}

Buffer Fit(Buffer b, double seconds) {
    b.resize(S(seconds), 0.0f);
    FadeOut(b, S(std::min(0.15, seconds * 0.2)));
    return b;
}

// ---------------------------------------------------------------- throws

Buffer ThrowAnvil(Rng& r) {
    WhooshShape w;
    w.seconds = 0.65;
    w.peakAt = 0.55;
    w.startHz = 180, w.peakHz = 600, w.endHz = 220;
    w.q = 1.0;
    w.rumble = 0.6;
    w.tumbleHz = 5.0, w.tumbleDepth = 0.4;
    w.air = 0.08;
    Buffer b = Whoosh(w, r);
    // Filtering the finished whoosh dulls its airy part too, which keeps the object sounding
    // heavy.
    LowpassInPlace(b, 2200, kRate);
    return b;
}

Buffer ThrowPiano(Rng& r) {
    WhooshShape w;
    w.seconds = 0.75;
    w.startHz = 160, w.peakHz = 520, w.endHz = 200;
    w.q = 0.9;
    w.rumble = 0.7;
    w.tumbleHz = 3.5, w.tumbleDepth = 0.35;
    w.air = 0.08;
    Buffer b = Whoosh(w, r);
    LowpassInPlace(b, 2000, kRate);
    // The strings hum in the wind: a faint C chord swelling with the pass.
    Buffer hum(b.size(), 0.0f);
    // C2, G2, C3 and E3, counting note 60 as C4.
    const double notes[4] = {NoteHz(36), NoteHz(43), NoteHz(48), NoteHz(52)};
    // Each sample sums four harmonics of four notes. The stretch factor makes the fourth harmonic
    // 0.64 percent sharp, so the notes shimmer like stiff strings instead of locking together.
    for (size_t i = 0; i < hum.size(); ++i) {
        double t = T(static_cast<int>(i));
        double s = 0;
        for (int k = 0; k < 4; ++k)
            for (int h = 1; h <= 4; ++h) s += std::sin(kTwoPi * notes[k] * h * t * (1.0 + 0.0004 * h * h)) / (h * 1.5);
        hum[i] = static_cast<float>(s) * Hump(t, w.seconds, 0.6, 3.0);
    }
    // The raw sum of sixteen sines can reach about 5.6, so it has to be brought down to a known
    // level, about 0.2 of full scale, before it is mixed under the whoosh.
    NormalizePeak(hum, -14);
    MixAt(b, hum, 0, 1.0f);
    return b;
}

Buffer ThrowVase(Rng& r) {
    WhooshShape w;
    w.seconds = 0.45;
    w.peakAt = 0.5;
    w.startHz = 450, w.peakHz = 1400, w.endHz = 700;
    w.q = 1.6;
    w.tumbleHz = 9.0, w.tumbleDepth = 0.5;
    w.air = 0.2;
    Buffer b = Whoosh(w, r);
    // Air across the vase's mouth: a soft hollow "hoo" that wobbles as it spins.
    Svf bp(kRate);
    Buffer hoo(b.size(), 0.0f);
    for (size_t i = 0; i < hoo.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The 9 Hz here repeats w.tumbleHz so that the pitch wobble and the whoosh tumble at one
        // rate; change both together. The centre swings between about 595 and 645 Hz.
        double f = 620 * (1.0 + 0.04 * std::sin(kTwoPi * 9.0 * t));
        // At a q of 25 the band is only about 25 Hz wide, which turns white noise into a breathy
        // pitch. Such a narrow band also has a level that is hard to predict, hence the
        // normalising after the loop.
        hoo[i] = bp.Bp(r.Bi(), f, 25.0) * Hump(t, w.seconds, 0.5, 2.0);
    }
    NormalizePeak(hoo, -10);
    MixAt(b, hoo, 0, 1.0f);
    return b;
}

Buffer ThrowSpear(Rng& r) {
    WhooshShape w;
    w.seconds = 0.36;
    w.peakAt = 0.45;
    w.startHz = 1400, w.peakHz = 4200, w.endHz = 2200;
    w.q = 3.5;
    w.air = 0.12;
    Buffer b = Whoosh(w, r);
    // A thin whistle of the shaft cutting the air.
    Buffer wh(b.size(), 0.0f);
    // The pitch sweeps, so an oscillator that accumulates phase is used. Computing a sine from
    // frequency times time would shift the phase of the whole past at each change and bend the
    // pitch wrongly.
    Osc o(kRate);
    for (size_t i = 0; i < wh.size(); ++i) {
        double t = T(static_cast<int>(i));
        double x = t / w.seconds;
        // Rises from 2000 to 2600 Hz and then falls to 1800. Both branches give 2600 at x = 0.45,
        // so the pitch does not jump, and 0.45 matches the peak of the whoosh and of the hump
        // below.
        double f = x < 0.45 ? 2000 + 600 * x / 0.45 : 2600 - 800 * (x - 0.45) / 0.55;
        wh[i] = o.Sine(f) * Hump(t, w.seconds, 0.45, 3.0);
    }
    NormalizePeak(wh, -16);
    MixAt(b, wh, 0, 1.0f);
    return b;
}

Buffer ThrowStone(Rng& r) {
    WhooshShape w;
    w.seconds = 0.42;
    w.peakAt = 0.5;
    w.startHz = 300, w.peakHz = 950, w.endHz = 420;
    w.q = 1.3;
    w.rumble = 0.15;
    w.tumbleHz = 11.0, w.tumbleDepth = 0.55;
    w.air = 0.12;
    return Whoosh(w, r);
}

Buffer ThrowFireball(Rng& r) {
    WhooshShape w;
    w.seconds = 0.85;
    w.peakAt = 0.5;
    w.startHz = 250, w.peakHz = 900, w.endHz = 380;
    w.q = 0.8;
    w.rumble = 0.6;
    w.air = 0.3;
    Buffer b = Whoosh(w, r);
    // The roar: dark noise whose loudness flickers like flames.
    Buffer roar(b.size(), 0.0f);
    // The brown noise holds a reference to r, so its draws and the direct r.Bi() calls advance one
    // shared sequence. Adding or removing a draw changes the noise that follows.
    BrownNoise br(r);
    Svf lp(kRate);
    double flicker = 0.0;
    for (size_t i = 0; i < roar.size(); ++i) {
        double t = T(static_cast<int>(i));
        // A leaky random walk: each step is at most 0.024 and 0.3 percent of the old value drains
        // away per sample. The value therefore wanders slowly around zero instead of hissing, and
        // it moves the filter cutoff and the loudness together.
        flicker = 0.997 * flicker + 0.003 * r.Bi() * 8.0;
        float n = lp.Lp(br.Next() + 0.3f * r.Bi(), 700 + 300 * flicker, 0.9);
        // The absolute value keeps the flicker factor at 0.7 or more, so the roar never drops out
        // between flares.
        roar[i] = n * static_cast<float>(0.7 + 0.6 * std::fabs(flicker)) * Hump(t, w.seconds, 0.45, 1.5);
    }
    NormalizePeak(roar, -3);
    MixAt(b, roar, 0, 1.0f);
    Buffer cr = Crackle(r, w.seconds, 45, 1800, 0.0015);
    for (size_t i = 0; i < cr.size(); ++i) cr[i] *= Hump(T(static_cast<int>(i)), w.seconds, 0.5, 1.0);
    NormalizePeak(cr, -8);
    MixAt(b, cr, 0, 1.0f);
    // Three stacked layers have no fixed peak. Levelling them first means the clipper's drive of
    // 1.8 bites equally hard on each render; the other way round, the distortion would depend on
    // how the random peaks fell.
    NormalizePeak(b, -1);
    SoftClip(b, 1.8f);
    return b;
}

Buffer ThrowFrostball(Rng& r) {
    WhooshShape w;
    w.seconds = 0.75;
    w.peakAt = 0.5;
    w.startHz = 2500, w.peakHz = 6000, w.endHz = 3500;
    w.q = 2.5;
    w.air = 0.1;
    Buffer b = Whoosh(w, r);
    // Copying w keeps the length and peak position, so the low pass and the icy one swell together
    // and only the band and its width differ.
    WhooshShape low = w;
    low.startHz = 400, low.peakHz = 900, low.endHz = 500;
    low.q = 1.0;
    MixAt(b, Whoosh(low, r), 0, 0.6f);
    // Glassy partials trembling in the cold air.
    const double f[5] = {2217, 2960, 3520, 4435, 5274};
    Buffer glass(b.size(), 0.0f);
    for (size_t i = 0; i < glass.size(); ++i) {
        double t = T(static_cast<int>(i));
        double s = 0;
        // Each partial trembles at its own rate, from 7.0 Hz up to 12.2 Hz, and starts k radians
        // apart, so they do not all fade at once.
        for (int k = 0; k < 5; ++k) s += std::sin(kTwoPi * f[k] * t) * (0.5 + 0.5 * std::sin(kTwoPi * (7.0 + k * 1.3) * t + k));
        glass[i] = static_cast<float>(s) * Hump(t, w.seconds, 0.55, 2.5);
    }
    NormalizePeak(glass, -12);
    MixAt(b, glass, 0, 1.0f);
    Buffer sp = Sparkle(r, w.seconds, 14, 4000, 9000, 0.0);
    NormalizePeak(sp, -14);
    MixAt(b, sp, 0, 1.0f);
    return b;
}

Buffer ThrowChest(Rng& r) {
    WhooshShape w;
    w.seconds = 0.6;
    w.startHz = 200, w.peakHz = 620, w.endHz = 260;
    w.q = 1.1;
    w.rumble = 0.35;
    w.tumbleHz = 6.5, w.tumbleDepth = 0.5;
    w.air = 0.1;
    Buffer b = Whoosh(w, r);
    // Loot shaking inside: a few soft coin chinks on the tumble.
    for (int k = 0; k < 4; ++k) {
        // The divisor 6.5 repeats w.tumbleHz, giving one chink per turn: 0.12, 0.274, 0.428 and
        // 0.582 s.
        double at = 0.12 + k / 6.5;
        Buffer c = CoinPing(r, r.Range(2400, 3600), 0.06);
        // The hump is read once, at the start of the ping, so it sets one gain for the whole ping.
        // The last chink comes 18 ms before the whoosh ends and is nearly silent.
        MixAt(b, c, S(at), static_cast<float>(0.12 * Hump(at, w.seconds, 0.55, 1.0)));
    }
    return b;
}

Buffer ThrowWashingMachine(Rng& r) {
    WhooshShape w;
    w.seconds = 0.7;
    w.startHz = 170, w.peakHz = 560, w.endHz = 220;
    w.q = 1.0;
    w.rumble = 0.5;
    w.tumbleHz = 4.5, w.tumbleDepth = 0.45;
    w.air = 0.08;
    Buffer b = Whoosh(w, r);
    ApplyBiquad(b, Biquad::Peaking(260, 2.0, 8.0, kRate));  // the hollow drum
    // The door rattling on its hinge.
    for (int k = 0; k < 3; ++k) {
        // Rattles start near 0.15, 0.35 and 0.55 s, each up to 40 ms late so that they do not tick
        // like a clock.
        double at = 0.15 + k * 0.2 + r.Range(0.0, 0.04);
        Buffer c;
        std::vector<Mode> m = {{r.Range(900, 1300), 0.02, 1.0}, {r.Range(2100, 2900), 0.012, 0.6}};
        AddModes(c, kRate, 0, m, 1.0f);
        MixAt(b, c, S(at), static_cast<float>(0.25 * Hump(at, w.seconds, 0.55, 1.0)));
    }
    // Runs last so that it dulls the rattle along with the whoosh and the door seems to belong to
    // the same heavy object.
    LowpassInPlace(b, 3000, kRate);
    return b;
}

Buffer ThrowBow(Rng& r) {
    Buffer b(S(0.48), 0.0f);
    // The string: a plucked low note that drops a little as the bow relaxes.
    Buffer s = Pluck(kRate, 98.0, 0.35, 0.55, 0.22, r);
    // An extra decay on top of the string's own damping. By the end of the 0.35 s pluck this
    // factor alone is about 0.05, so the string stops short and leaves no audible edge.
    for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(std::exp(-T(static_cast<int>(i)) / 0.12));
    NormalizePeak(s, -3);
    MixAt(b, s, 0, 1.0f);
    MixAt(b, Thud(260, 110, 0.09), 0, 0.6f);
    MixAt(b, NoiseBurst(r, 0.02, 1200, 8000, 0.003), 0, 0.5f);
    // The arrow leaves: a short bright zip.
    WhooshShape w;
    w.seconds = 0.3;
    w.peakAt = 0.3;
    w.startHz = 2500, w.peakHz = 5500, w.endHz = 3000;
    w.q = 3.0;
    w.air = 0.1;
    Buffer z = Whoosh(w, r);
    NormalizePeak(z, -4);
    // The zip starts 30 ms after the string is released and ends at 0.33 s, within the 0.48 s
    // reserved above.
    MixAt(b, z, S(0.03), 1.0f);
    return b;
}

// ---------------------------------------------------------------- hits

Buffer HitAnvil(Rng& r, double hz, bool rock) {
    Buffer b = MetalStrike(r, hz, {1.0, 1.58, 2.43, 2.98, 3.87, 4.9, 6.2}, 0.32, 0.012);
    MixAt(b, Thud(120, 45, 0.35), 0, 1.4f);
    if (rock) {  // the anvil rocks once on its base
        // The second contact is 1 percent higher, uses fewer modes and decays faster, so it reads
        // as the same anvil touching down lightly. Its clang and thud share the 0.19 s offset and
        // must stay together.
        Buffer k = MetalStrike(r, hz * 1.01, {1.0, 1.58, 2.43, 2.98}, 0.12, 0.0);
        MixAt(b, k, S(0.19), 0.25f);
        MixAt(b, Thud(90, 45, 0.15), S(0.19), 0.4f);
    }
    // The room goes on after every impact is mixed, so one tail covers them all. It lengthens the
    // buffer, which is why the final fit has to follow it.
    AddReverb(b, kRate, 0.4, 0.5, 0.12f, 0.3);
    return Fit(b, 1.4);
}

Buffer PianoString(double hz, double tau, double gain) {
    Buffer b;
    std::vector<Mode> m;
    const double B = 0.0004;  // string stiffness stretches the upper partials
    for (int n = 1; n <= 10; ++n) {
        // The tenth partial comes out about 2 percent sharp, since sqrt(1 + 0.0004 * 100) is
        // 1.0198.
        double f = n * hz * std::sqrt(1.0 + B * n * n);
        double amp = gain / std::pow(n, 0.9) * (n == 1 ? 0.8 : 1.0);
        // Even the first partial decays faster than tau, at 0.8 of it, and the tenth at about
        // 0.29. The second string is 0.12 percent sharp, so high partials beat faster than low
        // ones.
        m.push_back({f, tau / (1.0 + 0.25 * n), amp});
        m.push_back({f * 1.0012, tau / (1.0 + 0.25 * n) * 0.95, amp * 0.6});  // unison string
    }
    AddModes(b, kRate, 0, m, 1.0f, 0.0015);
    return b;
}

// The notes list is only borrowed for the duration of the call, so it may be walked here but not
// stored. rattle changes the key noise alone.
Buffer HitPiano(Rng& r, std::initializer_list<const char*> notes, double rattle) {
    Buffer b;
    double delay = 0;
    for (const char* n : notes) {
        // Names must be ones NoteNumber can read. It returns -1 for others, which NoteHz would
        // turn into a tone near 7.7 Hz, below hearing.
        double hz = NoteHz(NoteNumber(n));
        // Low strings ring longer, within limits: C2 at 65.4 Hz works out at 1.08 s and is held to
        // 1.0, while D4 gets about 0.64 s.
        double tau = std::clamp(0.9 * std::pow(110.0 / hz, 0.35), 0.25, 1.0);
        // Keys and strings do not all sound at once in a crash: small spread.
        MixAt(b, PianoString(hz, tau, r.Range(0.6, 1.0)), S(delay), 0.5f);
        // Delays add up, so with seven notes the last begins 18 to 120 ms after the first.
        delay += r.Range(0.003, 0.02);
    }
    // Levelling the chord before the case is added keeps their balance the same however many notes
    // are played.
    NormalizePeak(b, -4);
    // Wooden case: a deep boom and a knock.
    Buffer body = Thud(110, 38, 0.45);
    MixAt(body, WoodKnock(r, 140, 0.07, 0.8), 0, 0.9f);
    NormalizePeak(body, -3);
    MixAt(b, body, 0, 1.0f);
    // Keys and hammers rattling.
    Buffer keys = Crackle(r, 0.35, 70 * rattle, 700, 0.004);
    for (size_t i = 0; i < keys.size(); ++i) keys[i] *= static_cast<float>(std::exp(-T(static_cast<int>(i)) / 0.12));
    // Normalising after the decay means a higher rattle gives a busier clatter, not a louder one.
    NormalizePeak(keys, -13);
    MixAt(b, keys, S(0.01), 1.0f);
    AddReverb(b, kRate, 0.55, 0.5, 0.15f, 0.4);
    return Fit(b, 1.8);
}

Buffer HitVase(Rng& r, double lo, double hi, int shards) {
    Buffer b;
    std::vector<Mode> ring = {{lo * 0.9, 0.05, 1.0}, {lo * 1.6, 0.04, 0.7}, {lo * 2.5, 0.03, 0.5}};
    AddModes(b, kRate, 0, ring, 0.8f);
    MixAt(b, NoiseBurst(r, 0.06, 1200, 10000, 0.01), 0, 1.0f);
    MixAt(b, Thud(220, 120, 0.08), 0, 0.4f);
    MixAt(b, Shards(r, shards, 0.015, 0.55, lo, hi, 0.01, 0.05, 1.72), 0, 0.45f);
    // A second, lower and quieter scatter for pieces settling from 0.2 s on. The count uses
    // integer division, so 34 shards give 11 more and 44 give 14.
    MixAt(b, Shards(r, shards / 3, 0.2, 0.45, lo * 0.8, hi * 0.7, 0.008, 0.03, 1.5), 0, 0.25f);
    return Fit(b, 0.9);
}

Buffer HitSpear(Rng& r, double wood, double quiver) {
    Buffer b = WoodKnock(r, wood, 0.07, 0.9);
    MixAt(b, Thud(160, 70, 0.12), 0, 0.8f);
    // The shaft starts to buzz 10 ms after the knock, so the impact stays clear. It ends at 0.71
    // s, just inside the 0.75 s clip.
    MixAt(b, Quiver(quiver, 19.0, 0.22, 0.7), S(0.01), 0.5f);
    return Fit(b, 0.75);
}

Buffer HitStone(Rng& r, const std::vector<double>& modes, bool bounce) {
    Buffer b;
    std::vector<Mode> m;
    // Higher modes are both shorter and weaker: the fourth decays in about 0.020 s against 0.045 s
    // and has 0.4 of the amplitude.
    for (size_t i = 0; i < modes.size(); ++i) m.push_back({modes[i], 0.045 / (1.0 + 0.4 * i), 1.0 / (1.0 + 0.5 * i)});
    AddModes(b, kRate, 0, m, 1.0f, 0.0004, 0.01);
    MixAt(b, NoiseBurst(r, 0.04, 300, 6000, 0.006), 0, 1.1f);
    MixAt(b, Thud(110, 50, 0.12), 0, 0.9f);
    Buffer gravel = Crackle(r, 0.35, 40, 1500, 0.002);
    for (size_t i = 0; i < gravel.size(); ++i) gravel[i] *= static_cast<float>(std::exp(-T(static_cast<int>(i)) / 0.1));
    MixAt(b, gravel, S(0.03), 0.5f);
    if (bounce) {
        Buffer k;
        std::vector<Mode> m2 = m;
        // The bounce reuses the same modes 4 percent higher, so it is recognisably the same stone
        // but not an exact echo.
        for (Mode& x : m2) x.hz *= 1.04;
        AddModes(k, kRate, 0, m2, 1.0f);
        MixAt(k, NoiseBurst(r, 0.03, 300, 5000, 0.004), 0, 1.0f);
        MixAt(b, k, S(0.16), 0.35f);
    }
    return Fit(b, 0.55);
}

Buffer HitFireball(Rng& r, double boom, double crackles) {
    Buffer b(S(1.1), 0.0f);
    Svf lp(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The cutoff falls from 5050 Hz towards 250 Hz, passing about 2020 Hz at 0.12 s, so the
        // blast opens bright and sinks to a rumble.
        double cut = 250 + 4800 * std::exp(-t / 0.12);
        b[i] = lp.Lp(r.Bi(), cut, 0.8) * AttackDecay(t, 0.004, 0.22);
    }
    NormalizePeak(b, -3);
    MixAt(b, Thud(boom * 2.2, boom, 0.6), 0, 0.9f);
    // The "fwoomp" as the flame spreads.
    WhooshShape w;
    w.seconds = 0.25;
    w.peakAt = 0.3;
    w.startHz = 300, w.peakHz = 1300, w.endHz = 700;
    w.q = 1.0;
    w.air = 0.3;
    MixAt(b, Whoosh(w, r), 0, 0.5f);
    Buffer cr = Crackle(r, 1.0, crackles, 1500, 0.0015);
    for (size_t i = 0; i < cr.size(); ++i) cr[i] *= static_cast<float>(std::exp(-T(static_cast<int>(i)) / 0.35));
    NormalizePeak(cr, -9);
    MixAt(b, cr, S(0.03), 1.0f);
    // The peak is set before the clipper to give its drive a known input, and the reverb comes
    // after so that the tail is not distorted with the burst.
    NormalizePeak(b, -1);
    SoftClip(b, 2.0f);
    AddReverb(b, kRate, 0.5, 0.6, 0.1f, 0.3);
    return Fit(b, 1.2);
}

Buffer HitFrostball(Rng& r, double crackHz, int tinkles) {
    Buffer b;
    // The crack: a tight cluster of sharp clicks.
    for (int k = 0; k < 7; ++k) {
        // All seven clicks fall within 45 ms, leaning early: a draw of 0.5 lands at about 16 ms.
        // Spread wider, they would be heard as separate taps.
        double at = 0.045 * std::pow(r.Uni(), 1.5);
        MixAt(b, NoiseBurst(r, 0.01, crackHz, 10000, 0.0012), S(at), static_cast<float>(r.Range(0.5, 1.0)));
    }
    MixAt(b, NoiseBurst(r, 0.08, 200, 1500, 0.03), 0, 0.5f);  // crunch
    MixAt(b, Shards(r, tinkles, 0.03, 0.6, 2800, 8500, 0.04, 0.15, 2.76), 0, 0.4f);
    // Frosty hiss settling.
    Buffer hiss(S(0.5), 0.0f);
    // The filter carries its state from sample to sample, so it has to be created once, outside
    // the loop.
    Biquad hp = Biquad::Highpass(6000, 0.7, kRate);
    for (size_t i = 0; i < hiss.size(); ++i) hiss[i] = hp.Process(r.Bi()) * AttackDecay(T(static_cast<int>(i)), 0.01, 0.12);
    MixAt(b, hiss, 0, 0.25f);
    AddReverb(b, kRate, 0.5, 0.2, 0.12f, 0.3);
    return Fit(b, 1.0);
}

Buffer HitChest(Rng& r, double wood, int coins) {
    Buffer b;
    const double at[3] = {0.0, 0.028, 0.085};
    const double g[3] = {1.0, 0.7, 0.5};
    // Each of the three cracks draws its own pitch, 0.9 to 1.25 times wood (198 to 275 Hz for
    // 220), so they sound like different boards giving way.
    for (int k = 0; k < 3; ++k) MixAt(b, WoodKnock(r, wood * r.Range(0.9, 1.25), 0.08, 1.0), S(at[k]), static_cast<float>(g[k]));
    MixAt(b, Thud(100, 45, 0.3), 0, 1.0f);
    Buffer splinters = Crackle(r, 0.4, 60, 900, 0.003);
    for (size_t i = 0; i < splinters.size(); ++i)
        splinters[i] *= static_cast<float>(std::exp(-T(static_cast<int>(i)) / 0.12));
    NormalizePeak(splinters, -8);
    MixAt(b, splinters, 0, 1.0f);
    Buffer loot = CoinShower(r, 0.7, coins);
    // The level is fixed after the shower is built, so more coins make it denser but not louder.
    NormalizePeak(loot, -10);
    MixAt(b, loot, S(0.06), 1.0f);
    return Fit(b, 1.0);
}

Buffer HitWashingMachine(Rng& r, double lo, double drum) {
    Buffer b = SheetMetal(r, 26, lo, 2600, 0.35);
    // The peak of 26 random modes varies with the draw, so it is pinned before the thud and noise
    // are balanced against it.
    NormalizePeak(b, -4);
    MixAt(b, Thud(drum * 2.3, drum, 0.35), 0, 1.1f);
    MixAt(b, NoiseBurst(r, 0.05, 400, 7000, 0.01), 0, 0.8f);
    // Loose panels and the door rattling after the blow.
    double at = 0.11;
    float g = 0.35f;
    // Four rattles with gains 0.35, 0.245, 0.17 and 0.12. The random gaps put the last one between
    // 0.26 and 0.35 s.
    for (int k = 0; k < 4; ++k) {
        Buffer c = SheetMetal(r, 6, 700, 3200, 0.05);
        MixAt(b, c, S(at), g);
        at += r.Range(0.05, 0.08);
        g *= 0.7f;
    }
    AddReverb(b, kRate, 0.4, 0.5, 0.12f, 0.3);
    return Fit(b, 1.2);
}

Buffer HitBow(Rng& r, double wood, double quiver) {
    Buffer b = NoiseBurst(r, 0.03, 900, 7000, 0.005);
    MixAt(b, WoodKnock(r, wood, 0.04, 0.7), 0, 0.8f);
    MixAt(b, Thud(200, 90, 0.07), 0, 0.5f);
    // The arrow's quiver is faster and dies sooner than the spear's, as suits a lighter shaft. It
    // ends at 0.458 s, before the clip's 0.5 s.
    MixAt(b, Quiver(quiver, 27.0, 0.13, 0.45), S(0.008), 0.45f);
    return Fit(b, 0.5);
}

// ---------------------------------------------------------------- armour and bodies

Buffer HelmetKnock(Rng& r) {
    // The 0.05 pitch drop is about four times the anvil's, so the thin shell audibly dips, a 620
    // Hz mode by some 31 Hz.
    Buffer b = MetalStrike(r, 620, {1.0, 2.55, 4.24, 6.3, 8.2}, 0.26, 0.05);
    MixAt(b, Thud(220, 100, 0.08), 0, 0.6f);
    return Fit(b, 0.9);
}

Buffer HelmetClankMetal(Rng& r) {
    Buffer b;
    double at = 0, gap = 0.25;
    float g = 1.0f;
    // Gaps shrink to 0.66 and gains to half each time, as for a bouncing object: strikes at 0,
    // 0.25, 0.415 and 0.524 s with gains 1, 0.5, 0.25 and 0.125.
    for (int k = 0; k < 4; ++k) {  // knocked off, then bouncing on the ground
        Buffer c = MetalStrike(r, 700 * r.Range(0.96, 1.06), {1.0, 2.59, 4.3, 6.1}, 0.16, 0.02);
        MixAt(b, c, S(at), g);
        at += gap;
        gap *= 0.66;
        g *= 0.5f;
    }
    return Fit(b, 1.1);
}

Buffer HelmetClankLight(Rng& r) {
    Buffer b = WoodKnock(r, 300, 0.05, 0.6);
    MixAt(b, Thud(180, 90, 0.1), 0, 0.7f);
    MixAt(b, WoodKnock(r, 330, 0.03, 0.4), S(0.17), 0.3f);
    return Fit(b, 0.45);
}

Buffer ShieldBlock(Rng& r) {
    Buffer b = WoodKnock(r, 180, 0.09, 0.9);
    MixAt(b, Thud(130, 60, 0.25), 0, 1.0f);
    Buffer rim = MetalStrike(r, 1150, {1.0, 2.52, 3.74}, 0.18, 0.01);
    // Sets the rim to about 0.32 of full scale so that the wood leads and the iron only colours
    // the block.
    NormalizePeak(rim, -10);
    MixAt(b, rim, 0, 1.0f);
    return Fit(b, 0.8);
}

// Also mixed into two of the death clips, so a change here alters those as well.
Buffer BodyHit(Rng& r) {
    Buffer b = Thud(160, 60, 0.2);
    MixAt(b, NoiseBurst(r, 0.07, 150, 2500, 0.015), 0, 0.9f);
    MixAt(b, NoiseBurst(r, 0.02, 1500, 6000, 0.004), 0, 0.4f);  // slap
    return Fit(b, 0.3);
}

Buffer HeadshotDing(Rng& r) {
    Buffer b;
    const double f = NoteHz(88);  // E6
    std::vector<Mode> m = {{f, 0.35, 1.0}, {f * 2.002, 0.2, 0.45}, {f * 3.0, 0.12, 0.2}, {f * 4.24, 0.07, 0.12}};
    AddModes(b, kRate, 0, m, 1.0f, 0.0008);
    MixAt(b, Bell(f * 2.0, 0.6, 3.5, 1.5, 0.15), 0, 0.2f);
    MixAt(b, NoiseBurst(r, 0.02, 800, 5000, 0.004), 0, 0.5f);  // the tok of the hit
    // The echo follows the last layer so that both repeats, at 0.12 and 0.24 s, carry the knock as
    // well as the ring.
    AddEcho(b, kRate, 0.12, 0.3f, 2, 5000);
    return Fit(b, 1.0);
}

// ---------------------------------------------------------------- deaths

const Vowel kU{350, 700, 2400};
const Vowel kO{480, 820, 2600};
const Vowel kA{760, 1250, 2650};
const Vowel kE{500, 1800, 2500};

Buffer DeathOof(Rng& r) {
    // Both curves end at 0.55 s, the length passed to Voice, and the second returns to 0 there.
    // Change the three together, since a curve holds its last value beyond its final point.
    Buffer b = Voice(r, 0.55, Curve{{0, 215}, {0.1, 200}, {0.55, 118}}, kU, kO,
                     Curve{{0, 0}, {0.03, 1}, {0.25, 0.8}, {0.55, 0}}, 0.4);
    NormalizePeak(b, -2);
    MixAt(b, BodyHit(r), 0, 0.5f);
    return b;
}

Buffer DeathSlideWhistle(Rng& r) {
    Buffer b(S(1.05), 0.0f);
    Osc o(kRate), vib(kRate);
    Svf bp(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The slide finishes at 0.9 s and x then stays at 1, holding the base pitch at 250 Hz.
        double x = std::min(1.0, t / 0.9);
        // A geometric glide covers equal musical intervals in equal times: halfway, at 0.45 s, it
        // is near 612 Hz, where a straight line would still be at 875.
        double f = 1500.0 * std::pow(250.0 / 1500.0, x) * (1.0 + 0.03 * vib.Sine(7.0));
        float tone = o.Sine(f) + 0.1f * bp.Bp(r.Bi(), f, 4.0);
        b[i] = tone * static_cast<float>(Curve{{0, 0}, {0.03, 1}, {0.8, 0.8}, {0.9, 0}}.At(t));
    }
    NormalizePeak(b, -3);
    Buffer bonk = Kick(0.15, 320, 150, 1.0);
    // The bonk lands as the whistle's envelope runs out at 0.9 s and ends at 1.03 s, within the
    // buffer.
    MixAt(b, bonk, S(0.88), 0.6f);
    return b;
}

Buffer DeathGroan(Rng& r) {
    Buffer b = Voice(r, 1.0, Curve{{0, 180}, {0.15, 235}, {1.0, 88}}, kA, kO,
                     Curve{{0, 0}, {0.04, 1}, {0.6, 0.7}, {1.0, 0}}, 0.5);
    NormalizePeak(b, -2);
    MixAt(b, BodyHit(r), 0, 0.4f);
    return b;
}

Buffer DeathBloops(Rng& r) {
    Buffer b;
    const double notes[3] = {67, 64, 60};  // G4 E4 C4, each sagging
    const double len[3] = {0.16, 0.16, 0.55};
    double at = 0;
    for (int k = 0; k < 3; ++k) {
        Buffer n(S(len[k]), 0.0f);
        Osc o(kRate), vib(kRate);
        for (size_t i = 0; i < n.size(); ++i) {
            double t = T(static_cast<int>(i));
            // Each note slides down to 0.9 of its pitch by its end, whatever its length: C4 goes
            // from about 262 to 235 Hz.
            double sag = std::pow(0.9, t / len[k]);
            double v = k == 2 ? 1.0 + 0.025 * vib.Sine(6.0) : 1.0;
            n[i] = o.Tri(NoteHz(notes[k]) * sag * v) * AttackDecay(t, 0.01, len[k] * 0.7);
        }
        // The decay still leaves about a quarter of the level when the note's buffer ends, so
        // without this fade each note would stop with a click.
        FadeOut(n, S(0.03));
        MixAt(b, n, S(at), 1.0f);
        // A 20 ms rest separates the notes, which start at 0, 0.18 and 0.36 s.
        at += len[k] + 0.02;
    }
    NormalizePeak(b, -3);
    // A puff of smoke as the fighter drops.
    Buffer puff = NoiseBurst(r, 0.3, 300, 3000, 0.07);
    NormalizePeak(puff, -8);
    MixAt(b, puff, 0, 1.0f);
    return b;
}

Buffer DeathYelp(Rng& r) {
    Buffer b = Voice(r, 0.7, Curve{{0, 330}, {0.08, 420}, {0.7, 150}}, kE, kA,
                     Curve{{0, 0}, {0.02, 1}, {0.35, 0.7}, {0.7, 0}}, 0.3);
    NormalizePeak(b, -2);
    // The thud waits 50 ms so that the start of the cry is heard before the body lands.
    MixAt(b, Thud(140, 60, 0.2), S(0.05), 0.5f);
    return b;
}

}  // namespace

// Appends one recipe per clip to v and renders nothing here: each entry stores a function that
// builds its buffer when later given a generator. Clips with fixed settings pass their builder
// directly, while the numbered variants wrap a shared builder in a lambda with their own
// arguments.
void AddCombatClips(std::vector<ClipRecipe>& v) {
    auto add = [&v](std::string name, std::string about, double peak, std::function<Buffer(Rng&)> f) {
        AddClip(v, std::move(name), std::move(about), peak, std::move(f));
    };
    add("anvil_throw", "deep heavy whoosh, tumbling", -2, ThrowAnvil);
    add("anvil_hit_1", "anvil clang with thud", -1, [](Rng& r) { return HitAnvil(r, 520, false); });
    add("anvil_hit_2", "anvil clang, rocks once", -1, [](Rng& r) { return HitAnvil(r, 470, true); });
    add("piano_throw", "deep whoosh, strings humming", -2, ThrowPiano);
    add("piano_hit_1", "piano chord crash", -1, [](Rng& r) { return HitPiano(r, {"C2", "G2", "C3", "D#3", "G3", "A#3", "D4"}, 1.0); });
    add("piano_hit_2", "piano cluster crash, rattling keys", -1, [](Rng& r) { return HitPiano(r, {"A1", "E2", "A#2", "D#3", "G#3", "C#4", "F4"}, 1.6); });
    add("vase_throw", "mid whoosh, hollow hoo", -3, ThrowVase);
    add("vase_hit_1", "ceramic shatter", -1, [](Rng& r) { return HitVase(r, 2300, 8000, 34); });
    add("vase_hit_2", "ceramic shatter, lower", -1, [](Rng& r) { return HitVase(r, 1800, 6500, 44); });
    add("spear_throw", "sharp swish with whistle", -3, ThrowSpear);
    add("spear_hit_1", "wood thunk, shaft quiver", -1, [](Rng& r) { return HitSpear(r, 190, 150); });
    add("spear_hit_2", "wood thunk, lower quiver", -1, [](Rng& r) { return HitSpear(r, 160, 120); });
    add("stone_throw", "tumbling mid whoosh", -3, ThrowStone);
    add("stone_hit_1", "stone knock, gravel", -1, [](Rng& r) { return HitStone(r, {340, 910, 1580, 2600}, false); });
    add("stone_hit_2", "stone knock and bounce", -1, [](Rng& r) { return HitStone(r, {290, 760, 1330, 2240}, true); });
    add("fireball_throw", "roaring flame whoosh", -2, ThrowFireball);
    add("fireball_hit_1", "fire burst", -1, [](Rng& r) { return HitFireball(r, 40, 70); });
    add("fireball_hit_2", "fire burst, crackling", -1, [](Rng& r) { return HitFireball(r, 50, 120); });
    add("frostball_throw", "icy whoosh with glassy shimmer", -3, ThrowFrostball);
    add("frostball_hit_1", "ice crack and tinkle", -1, [](Rng& r) { return HitFrostball(r, 2500, 18); });
    add("frostball_hit_2", "ice crack, more shards", -1, [](Rng& r) { return HitFrostball(r, 1800, 28); });
    add("chest_throw", "tumbling whoosh, loot inside", -3, ThrowChest);
    add("chest_hit_1", "wooden chest crash, coins", -1, [](Rng& r) { return HitChest(r, 220, 6); });
    add("chest_hit_2", "wooden chest crash, more coins", -1, [](Rng& r) { return HitChest(r, 190, 10); });
    add("washing_machine_throw", "heavy hollow whoosh, door rattle", -2, ThrowWashingMachine);
    add("washing_machine_hit_1", "sheet-metal bang", -1, [](Rng& r) { return HitWashingMachine(r, 120, 42); });
    add("washing_machine_hit_2", "sheet-metal bang, higher", -1, [](Rng& r) { return HitWashingMachine(r, 160, 55); });
    add("bow_throw", "bow string twang and arrow zip", -3, ThrowBow);
    add("bow_hit_1", "arrow thwack", -1, [](Rng& r) { return HitBow(r, 260, 210); });
    add("bow_hit_2", "arrow thwack, lower", -1, [](Rng& r) { return HitBow(r, 230, 180); });
    add("helmet_knock", "metal helmet bonk", -1, HelmetKnock);
    add("helmet_clank_metal", "metal helmet knocked off, bouncing", -2, HelmetClankMetal);
    add("helmet_clank_light", "leather helmet knock", -2, HelmetClankLight);
    add("shield_block", "wooden shield with iron rim", -1, ShieldBlock);
    add("body_hit", "punchy body thud", -2, BodyHit);
    add("headshot_ding", "bright headshot ding", -3, HeadshotDing);
    add("death_1", "oof", -2, DeathOof);
    add("death_2", "falling slide whistle", -3, DeathSlideWhistle);
    add("death_3", "long groan", -2, DeathGroan);
    add("death_4", "sagging bloops and puff", -3, DeathBloops);
    add("death_5", "yelp", -2, DeathYelp);
}

}  // namespace sg
