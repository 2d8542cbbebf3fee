// Menus, rewards, the forge, battle starts and ends, streaks, spawns and spells.
#include "Clips.h"
#include "Synth.h"

#include <algorithm>

namespace sg {
namespace {

double N(const char* name) { return NoteHz(NoteNumber(name)); }

Buffer Fit(Buffer b, double seconds) {
    // Resizing either pads with silence or cuts the tail, and the fade then hides the cut. The
    // fade takes a fifth of the clip but at most 0.2 s: a 0.08 s click fades over 0.016 s, while
    // clips of 1 s or more fade over 0.2 s. Callers therefore apply echo and reverb before this
    // step, so that their tails are faded too.
    b.resize(S(seconds), 0.0f);
    FadeOut(b, S(std::min(0.2, seconds * 0.2)));
    return b;
}

// A tuned chime (harmonic FM) with its octave.
Buffer Chime(double hz, double seconds, double tau) {
    Buffer b = Bell(hz, seconds, 2.0, 1.3, tau);
    // The octave gets a quarter of the gain and half the decay time, so it colours the attack and
    // then leaves the fundamental to ring.
    MixAt(b, Bell(hz * 2.0, seconds, 3.0, 0.8, tau * 0.5), 0, 0.25f);
    return b;
}

// Glass: inharmonic partials, bright and short.
Buffer Glass(double hz, double tau) {
    Buffer b;
    // Higher partials are quieter and die sooner. With hz 1000 and tau 0.25 the partials lie at
    // 1000, 2320 and 4250 Hz and decay over 0.25, 0.15 and 0.075 s.
    std::vector<Mode> m = {{hz, tau, 1.0}, {hz * 2.32, tau * 0.6, 0.4}, {hz * 4.25, tau * 0.3, 0.15}};
    AddModes(b, kRate, 0, m, 1.0f, 0.0008);
    return b;
}

// Notes start together at a fixed gain of 0.5 that is not divided by their number, so a bigger
// chord comes out louder. Callers make up for this with NormalizePeak or with a lower gain when
// mixing the result.
Buffer BrassChord(Rng& r, std::initializer_list<const char*> notes, double seconds, double bright, double vibrato = 0.5) {
    Buffer b;
    for (const char* n : notes) MixAt(b, Brass(N(n), seconds, bright, vibrato, r), 0, 0.5f);
    return b;
}

Buffer Click(Rng& r) {
    Buffer b = NoiseBurst(r, 0.012, 2000, 9000, 0.0012);
    Buffer pop(S(0.06), 0.0f);
    Osc o(kRate);
    for (size_t i = 0; i < pop.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The pitch drops from 1150 to 900 Hz in the first 20 ms and then holds, which gives the
        // pop its downward snap.
        pop[i] = o.Sine(1150 - 250 * std::min(1.0, t / 0.02)) * AttackDecay(t, 0.0005, 0.012);
    }
    MixAt(b, pop, 0, 0.8f);
    MixAt(b, Kick(0.03, 420, 200, 1.0), 0, 0.3f);
    return Fit(b, 0.08);
}

Buffer SelectLevel(Rng& r) {
    Buffer b(S(0.35), 0.0f);
    Osc o(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The glide runs in equal ratios rather than equal steps in Hz, so it sounds even. It goes
        // from 350 to 900 Hz in 60 ms, passing about 561 Hz at 30 ms, and the clamp then holds 900
        // Hz.
        double f = 350 * std::pow(900.0 / 350.0, std::min(1.0, t / 0.06));
        b[i] = o.Sine(f) * AttackDecay(t, 0.002, 0.05);
    }
    MixAt(b, Mallet(N("G5"), 0.3, 0.6), S(0.04), 0.5f);
    MixAt(b, NoiseBurst(r, 0.01, 1500, 8000, 0.001), 0, 0.4f);
    return Fit(b, 0.35);
}

Buffer Coins(Rng& r) {
    Buffer b = CoinShower(r, 0.75, 9);
    return Fit(b, 0.8);
}

Buffer UpgradeGold(Rng& r) {
    Buffer b = CoinShower(r, 0.45, 5);
    // The coins are brought to a known peak first, so the fixed gains of the layers added below
    // keep their balance however the random shower turns out.
    NormalizePeak(b, -6);
    const char* up[4] = {"C5", "E5", "G5", "C6"};
    // Notes enter at 0.05, 0.125, 0.2 and 0.275 s, and their decay grows from 0.22 to 0.46 s, so
    // the top note rings longest.
    for (int k = 0; k < 4; ++k) MixAt(b, Chime(N(up[k]), 0.7, 0.22 + 0.08 * k), S(0.05 + 0.075 * k), 0.45f);
    Buffer sp = Sparkle(r, 0.8, 14, 3500, 9000, 0.7);
    NormalizePeak(sp, -12);
    MixAt(b, sp, S(0.3), 1.0f);
    AddEcho(b, kRate, 0.15, 0.25f, 2, 4000);
    return Fit(b, 1.2);
}

Buffer UpgradeHonor(Rng& r) {
    Buffer b;
    const char* up[3] = {"G4", "C5", "E5"};
    // Three short pickup notes of 0.1 s, spaced 0.11 s apart, leave a 10 ms gap between them. The
    // next step of the same pulse is 0.33 s, where the chord, drum and cymbal land; change the
    // spacing and those offsets must follow.
    for (int k = 0; k < 3; ++k) MixAt(b, Brass(N(up[k]), 0.1, 0.8, 0.0, r), S(0.11 * k), 0.5f);
    MixAt(b, BrassChord(r, {"C5", "E5", "G5"}, 0.6, 0.9, 0.8), S(0.33), 0.6f);
    MixAt(b, Tom(110, 0.4, 1.0, r), S(0.33), 0.5f);
    MixAt(b, Cymbal(r, 0.9, 1.0), S(0.33), 0.12f);
    AddReverb(b, kRate, 0.6, 0.4, 0.15f, 0.3);
    return Fit(b, 1.4);
}

Buffer UpgradeJewels(Rng& r) {
    Buffer b;
    const char* up[8] = {"C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"};
    // The scale is spread over 0.315 s, so the glass notes overlap and blur into a cascade.
    for (int k = 0; k < 8; ++k) MixAt(b, Glass(N(up[k]), 0.25), S(0.045 * k), 0.4f);
    WhooshShape w;
    w.seconds = 0.45;
    w.peakAt = 0.8;
    w.startHz = 900, w.peakHz = 6000, w.endHz = 7000;
    w.q = 1.5;
    w.air = 0.05;
    Buffer sw = Whoosh(w, r);
    NormalizePeak(sw, -14);
    MixAt(b, sw, 0, 1.0f);
    Buffer sp = Sparkle(r, 0.7, 16, 5000, 9500, 0.3);
    NormalizePeak(sp, -12);
    MixAt(b, sp, S(0.3), 1.0f);
    AddReverb(b, kRate, 0.6, 0.2, 0.15f, 0.3);
    return Fit(b, 1.1);
}

Buffer PvPInTheBattle(Rng& r) {
    Buffer b = Tom(70, 0.5, 1.0, r);
    MixAt(b, Kick(0.4, 120, 45, 1.0), 0, 0.6f);
    // The drum pair repeats at 0.22 s, and the horn enters at 0.42 s, a touch before a strict
    // third beat at 0.44 s.
    MixAt(b, Tom(70, 0.5, 1.0, r), S(0.22), 1.0f);
    MixAt(b, Kick(0.4, 120, 45, 1.0), S(0.22), 0.6f);
    Buffer horn = BrassChord(r, {"D3", "A3", "D4"}, 0.55, 1.0, 0.3);
    NormalizePeak(horn, -3);
    MixAt(b, horn, S(0.42), 1.0f);
    MixAt(b, Cymbal(r, 0.9, 1.0), S(0.42), 0.15f);
    AddReverb(b, kRate, 0.7, 0.4, 0.18f, 0.4);
    return Fit(b, 1.5);
}

Buffer CampaignInTheBattle(Rng& r) {
    Buffer b;
    double at = 0;
    for (int k = 0; k < 14; ++k) {  // snare roll, tightening and swelling
        // The gain climbs in a straight line from 0.3 on the first hit to 0.8 on the last.
        MixAt(b, Snare(r, 0.12, 190, 1.0), S(at), static_cast<float>(0.3 + 0.5 * k / 13.0));
        // Gaps shrink from 45 ms to about 31 ms, which puts the last hit near 0.49 s, just ahead
        // of the fanfare at 0.55 s. The step stays positive only up to k = 37, so a much longer
        // roll needs a smaller decrement.
        at += 0.045 - 0.0012 * k;
    }
    Buffer fan = BrassChord(r, {"C4", "G4", "C5", "E5"}, 0.6, 0.9, 0.6);
    NormalizePeak(fan, -3);
    MixAt(b, fan, S(0.55), 1.0f);
    MixAt(b, Cymbal(r, 1.0, 1.0), S(0.55), 0.2f);
    MixAt(b, Kick(0.4, 130, 45, 1.0), S(0.55), 0.6f);
    AddReverb(b, kRate, 0.6, 0.4, 0.15f, 0.4);
    return Fit(b, 1.6);
}

Buffer BattleWin(Rng& r) {
    Buffer b;
    const char* mel[3] = {"C5", "E5", "G5"};
    for (int k = 0; k < 3; ++k) {
        MixAt(b, Brass(N(mel[k]), 0.11, 0.8, 0.0, r), S(0.13 * k), 0.5f);
        // The mallet doubles the brass an octave up to sharpen each attack.
        MixAt(b, Mallet(N(mel[k]) * 2.0, 0.5, 0.8), S(0.13 * k), 0.3f);
    }
    // The chord starts at 0.39 s, the fourth step of the 0.13 s pulse, and lasts until 1.49 s.
    // That matches the arpeggio, whose last chime starts at 0.9 s and runs for 0.6 s.
    Buffer top = BrassChord(r, {"C5", "E5", "G5", "C6"}, 1.1, 0.9, 1.0);
    MixAt(b, top, S(0.39), 0.55f);
    for (int k = 0; k < 6; ++k) {  // bright arpeggio over the held chord
        const char* arp[6] = {"C6", "E6", "G6", "C7", "G6", "C7"};
        MixAt(b, Chime(N(arp[k]), 0.6, 0.25), S(0.45 + 0.09 * k), 0.18f);
    }
    MixAt(b, Kick(0.5, 130, 45, 1.0), S(0.39), 0.5f);
    MixAt(b, Cymbal(r, 1.4, 1.0), S(0.39), 0.15f);
    AddReverb(b, kRate, 0.65, 0.4, 0.18f, 0.5);
    return Fit(b, 2.0);
}

Buffer BattleLose(Rng& r) {
    Buffer b;
    const char* mel[4] = {"G3", "F#3", "F3", "E3"};
    const double len[4] = {0.3, 0.3, 0.3, 0.9};
    double at = 0;
    for (int k = 0; k < 4; ++k) {
        // The line falls by semitones; only the last note is long and gets the wide vibrato.
        Buffer n = Brass(N(mel[k]), len[k], 0.5, k == 3 ? 2.5 : 0.4, r);
        // A plunger mute opening on each note: "wah".
        Svf wah(kRate);
        for (size_t i = 0; i < n.size(); ++i) {
            double t = T(static_cast<int>(i));
            // The cutoff opens from 600 to 2500 Hz in 120 ms. On the last note a 3 Hz wobble
            // scales the opening between 0.2 and 1.0, so once open the cutoff swings between 980
            // and 2500 Hz. The filter is created anew for each note, so no ringing carries over.
            double open = 600 + 1900 * std::min(1.0, t / 0.12) * (k == 3 ? (0.6 + 0.4 * std::sin(kTwoPi * 3.0 * t)) : 1.0);
            n[i] = wah.Lp(n[i], open, 1.6);
        }
        MixAt(b, n, S(at), 0.8f);
        // Note starts fall at 0, 0.34, 0.68 and 1.02 s. The last one ends at 1.92 s, which leaves
        // it just inside the 2 s clip.
        at += len[k] + 0.04;
    }
    AddReverb(b, kRate, 0.5, 0.5, 0.12f, 0.3);
    return Fit(b, 2.0);
}

Buffer Creak(Rng& r, double seconds, double fromHz, double toHz) {
    // Friction: a train of tiny slips whose rate drifts, ringing the wood.
    Buffer imp(S(seconds), 0.0f);
    double t = 0;
    while (t < seconds) {
        double x = t / seconds;
        // The rate is in slips per second and must stay above zero, since the step below divides
        // by it. From 25 to 60 the average gap narrows from 40 ms to about 17 ms.
        double rate = fromHz + (toHz - fromHz) * x;
        // The half sine makes the creak start from silence, peak in the middle and die away, while
        // the random factor keeps the slips uneven.
        imp[S(t)] = static_cast<float>(r.Range(0.5, 1.0) * std::sin(kPi * x));
        // A jitter of 15 percent either way stops the train from sounding like a steady buzz; at
        // 25 slips per second the gap varies from 34 to 46 ms.
        t += (1.0 / rate) * r.Range(0.85, 1.15);
    }
    Buffer b(imp.size(), 0.0f);
    // The three resonances run side by side on the same impulses. Each filter carries its own
    // state, so it must see every sample once and in order, and the result goes to a separate
    // buffer so that all three read the untouched input.
    Biquad a = Biquad::Bandpass(650, 6, kRate), c = Biquad::Bandpass(1400, 8, kRate), d = Biquad::Bandpass(2600, 8, kRate);
    for (size_t i = 0; i < b.size(); ++i) b[i] = a.Process(imp[i]) + 0.6f * c.Process(imp[i]) + 0.3f * d.Process(imp[i]);
    return b;
}

Buffer ChestOpen(Rng& r) {
    Buffer b;
    Buffer latch;
    std::vector<Mode> m = {{1800, 0.02, 1.0}, {3100, 0.015, 0.6}};
    AddModes(latch, kRate, 0, m, 1.0f);
    MixAt(b, latch, 0, 0.5f);
    // The creak lasts 0.5 s and is placed at 0.05 s, so it ends exactly when the lid lands at 0.55
    // s. Its length and the lid offsets have to change together.
    Buffer creak = Creak(r, 0.5, 25, 60);
    NormalizePeak(creak, -6);
    MixAt(b, creak, S(0.05), 1.0f);
    MixAt(b, Kick(0.25, 150, 70, 1.0), S(0.55), 0.6f);  // lid falls back
    MixAt(b, NoiseBurst(r, 0.05, 100, 1500, 0.012), S(0.55), 0.4f);
    const char* ch[4] = {"C6", "E6", "G6", "C7"};
    // The last chime starts at 0.75 s and ends at 1.55 s, inside the 1.6 s clip.
    for (int k = 0; k < 4; ++k) MixAt(b, Chime(N(ch[k]), 0.8, 0.3), S(0.6 + 0.05 * k), 0.22f);
    Buffer sp = Sparkle(r, 0.9, 22, 3500, 9500, 0.8);
    NormalizePeak(sp, -10);
    MixAt(b, sp, S(0.58), 1.0f);
    AddReverb(b, kRate, 0.6, 0.3, 0.14f, 0.3);
    return Fit(b, 1.6);
}

// Returns the strike with its reverb tail still unfitted; the caller picks the final length with
// Fit.
Buffer HammerStrike(Rng& r, double hz, double sparks) {
    Buffer b;
    // The fifth mode sits 0.4 percent above the first, so the two beat against each other: at 880
    // Hz the partner is about 883.5 Hz, a beat of roughly 3.5 Hz that makes the metal shimmer.
    std::vector<Mode> m = {{hz, 0.3, 1.0}, {hz * 2.1, 0.2, 0.6}, {hz * 3.7, 0.12, 0.4}, {hz * 5.3, 0.08, 0.25},
                           {hz * 1.004, 0.28, 0.5}};
    AddModes(b, kRate, 0, m, 1.0f, 0.0004, 0.008);
    MixAt(b, NoiseBurst(r, 0.03, 1500, 10000, 0.004), 0, 1.0f);
    MixAt(b, Kick(0.2, 150, 60, 1.0), 0, 0.8f);
    if (sparks > 0) {
        // The sparks factor sets the third argument, 27 for the first strike and 90 for the
        // second. Because the result is normalised afterwards, it changes the texture and not the
        // peak level. Zero skips the crackle and the sizzle altogether.
        Buffer cr = Crackle(r, 0.5, 90 * sparks, 4000, 0.0008);
        // The decay is applied before normalising, so the peak is measured on the shaped sound. By
        // the end of the 0.5 s only about 4 percent is left.
        for (size_t i = 0; i < cr.size(); ++i) cr[i] *= static_cast<float>(std::exp(-T(static_cast<int>(i)) / 0.15));
        NormalizePeak(cr, -10);
        MixAt(b, cr, S(0.01), 1.0f);
        Buffer sizzle = NoiseBurst(r, 0.6, 5000, 10000, 0.18);
        NormalizePeak(sizzle, -18);
        MixAt(b, sizzle, S(0.02), 1.0f);
    }
    AddReverb(b, kRate, 0.5, 0.5, 0.1f, 0.3);
    return b;
}

Buffer Forge1(Rng& r) { return Fit(HammerStrike(r, 880, 0.3), 0.9); }
// The second strike is pitched higher by a ratio of 9 to 8 and carries the full spark layer, so
// the pair reads as a build-up.
Buffer Forge2(Rng& r) { return Fit(HammerStrike(r, 990, 1.0), 1.0); }

Buffer ForgeMerge(Rng& r) {
    // A swell of air rushing in, then the new piece rings out.
    WhooshShape w;
    w.seconds = 0.55;
    // The swell peaks close to its end, so the rush leads straight into the kick, chimes and
    // sparkle that all start at 0.5 s.
    w.peakAt = 0.95;
    w.startHz = 500, w.peakHz = 5000, w.endHz = 5000;
    w.q = 1.3;
    w.air = 0.1;
    Buffer b = Whoosh(w, r);
    NormalizePeak(b, -8);
    MixAt(b, Kick(0.4, 110, 45, 1.0), S(0.5), 0.7f);
    const char* ch[4] = {"C5", "G5", "C6", "E6"};
    for (int k = 0; k < 4; ++k) MixAt(b, Chime(N(ch[k]), 1.0, 0.4), S(0.5 + 0.04 * k), 0.25f);
    Buffer sp = Sparkle(r, 0.9, 24, 3000, 9500, 0.6);
    NormalizePeak(sp, -10);
    MixAt(b, sp, S(0.5), 1.0f);
    AddReverb(b, kRate, 0.7, 0.3, 0.2f, 0.4);
    return Fit(b, 1.6);
}

Buffer Recycling(Rng& r) {
    // A grinder spinning up, chewing the piece, then the gold drops out.
    Buffer b(S(1.35), 0.0f);
    Osc motor(kRate), gear(kRate);
    Svf lp(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The motor climbs one octave, from 55 to 110 Hz, over 1.1 s and then holds its speed.
        double f = 55 * std::pow(2.0, std::min(1.0, t / 1.1));
        // A sine at a quarter of the motor pitch moves the level between 0.4 and 1.0. Tied to the
        // same f, the chugging speeds up along with the motor.
        float s = motor.Saw(f) * static_cast<float>(0.7 + 0.3 * gear.Sine(f * 0.25));
        b[i] = lp.Lp(s, 500 + 600 * t, 1.2) * static_cast<float>(std::min(1.0, t / 0.15));
    }
    // Only the motor is in the buffer at this point, so the fade leaves the clatter and the coins
    // alone.
    FadeOut(b, S(0.12));
    Buffer clatter = Crackle(r, 1.2, 55, 1000, 0.003);
    NormalizePeak(clatter, -9);
    MixAt(b, clatter, S(0.1), 1.0f);
    // Motor and clatter are levelled together before the coins go in, which keeps the coins' peak
    // 3 dB above the grinder's.
    NormalizePeak(b, -6);
    Buffer gold = CoinShower(r, 0.55, 7);
    NormalizePeak(gold, -3);
    MixAt(b, gold, S(1.3), 1.0f);
    MixAt(b, Chime(N("G6"), 0.5, 0.2), S(1.32), 0.2f);
    return Fit(b, 1.9);
}

// Plays the chords one after another, gap seconds apart, each with a drum hit. Earlier chords are
// cut to 0.8 of the gap so they stay detached, and the last is held for hold seconds with vibrato.
// The caller must still apply Fit.
Buffer Stinger(Rng& r, std::initializer_list<std::initializer_list<const char*>> chords, double gap, double hold) {
    Buffer b;
    double at = 0;
    int k = 0;
    int n = static_cast<int>(chords.size());
    for (auto ch : chords) {
        // The counter is raised before the comparison, so in the body k counts from 1 and the drum
        // rises through 115, 140, 165 and 190 Hz.
        bool last = ++k == n;
        Buffer c;
        for (const char* note : ch) MixAt(c, Brass(N(note), last ? hold : gap * 0.8, 1.0, last ? 0.8 : 0.0, r), 0, 0.5f);
        MixAt(b, c, S(at), 0.7f);
        MixAt(b, Tom(90 + 25 * k, 0.3, 1.0, r), S(at), 0.35f);
        // The offset is not moved after the last chord, so the cymbal, kick and sparkle below land
        // on that chord. For the four-chord streak that is 0.36 s.
        if (!last) at += gap;
    }
    // The cymbal grows with the streak: two chords give 1.1 s at gain 0.10, four give 1.7 s at
    // 0.14.
    MixAt(b, Cymbal(r, 0.5 + 0.3 * n, 1.0), S(at), 0.06f + 0.02f * n);
    MixAt(b, Kick(0.35, 130, 45, 1.0), S(at), 0.5f);
    // Among the streak clips only the four-chord one gets this extra layer.
    if (n >= 4) {
        Buffer sp = Sparkle(r, 0.8, 18, 4000, 9500, 0.5);
        NormalizePeak(sp, -12);
        MixAt(b, sp, S(at), 1.0f);
    }
    AddReverb(b, kRate, 0.6, 0.4, 0.15f, 0.3);
    return b;
}

Buffer DoubleKill(Rng& r) { return Fit(Stinger(r, {{"E4", "B4"}, {"G4", "D5"}}, 0.14, 0.45), 0.9); }
Buffer TripleKill(Rng& r) { return Fit(Stinger(r, {{"E4", "B4"}, {"G4", "D5"}, {"A4", "E5"}}, 0.13, 0.5), 1.1); }
Buffer QuadroKill(Rng& r) {
    return Fit(Stinger(r, {{"E4", "B4"}, {"G4", "D5"}, {"A4", "E5"}, {"B4", "E5", "G#5"}}, 0.12, 0.7), 1.5);
}

Buffer BossSpawned(Rng& r) {
    Buffer b = Kick(0.9, 90, 32, 1.0);
    MixAt(b, Tom(55, 0.8, 1.0, r), 0, 0.6f);
    // Low horn: a fifth that swells, then sinks a semitone.
    Buffer horn;
    for (const char* n : {"D2", "D3", "A3", "D4"}) {
        Buffer h = Brass(N(n), 1.3, 0.6, 0.3, r);
        for (size_t i = 0; i < h.size(); ++i) {
            double t = T(static_cast<int>(i));
            // Each horn note fades in over 0.35 s, leaving the opening to the kick and drum.
            h[i] *= static_cast<float>(std::min(1.0, t / 0.35));
        }
        MixAt(horn, h, 0, 0.5f);
    }
    Buffer sink;
    for (const char* n : {"C#2", "C#3", "G#3", "C#4"}) MixAt(sink, Brass(N(n), 0.45, 0.5, 1.5, r), 0, 0.5f);
    // The lower chord enters at 1.25 s while the first lasts until 1.3 s, so the 50 ms overlap
    // slurs the two. They are joined before normalising so that the 0.8 balance between them is
    // kept.
    MixAt(horn, sink, S(1.25), 0.8f);
    NormalizePeak(horn, -3);
    MixAt(b, horn, S(0.05), 1.0f);
    Buffer rumble(S(1.9), 0.0f);
    BrownNoise br(r);
    OnePole lp;
    lp.SetLowpass(150, kRate);
    for (size_t i = 0; i < rumble.size(); ++i) rumble[i] = lp.Lowpass(br.Next()) * Hump(T(static_cast<int>(i)), 1.9, 0.5, 1.0);
    NormalizePeak(rumble, -10);
    MixAt(b, rumble, 0, 1.0f);
    AddReverb(b, kRate, 0.85, 0.5, 0.22f, 0.5);
    return Fit(b, 2.0);
}

Buffer SniperSpawned(Rng& r) {
    Buffer b;
    // The lambda captures the generator and the output by reference, so every click draws fresh
    // noise and mixes straight into the clip. A second metal mode follows at 1.64 times hz, for
    // example 4100 Hz over 2500 Hz.
    auto click = [&](double at, double hz, float g) {
        Buffer c = NoiseBurst(r, 0.01, 2000, 10000, 0.0015);
        std::vector<Mode> m = {{hz, 0.02, 1.0}, {hz * 1.64, 0.012, 0.6}};
        AddModes(c, kRate, 0, m, 0.6f);
        MixAt(b, c, S(at), g);
    };
    click(0.0, 2500, 1.0f);
    // The slide fills the time from 0.02 to 0.12 s and so ends on the second click.
    Buffer slide = NoiseBurst(r, 0.1, 1500, 6000, 0.05);
    NormalizePeak(slide, -14);
    MixAt(b, slide, S(0.02), 1.0f);
    click(0.12, 2100, 0.9f);
    click(0.3, 2800, 1.0f);
    Buffer glint = Bell(N("E7"), 0.6, 2.0, 1.0, 0.15);
    MixAt(glint, Sparkle(r, 0.5, 8, 6000, 9500, 0.0), 0, 0.4f);
    NormalizePeak(glint, -6);
    MixAt(b, glint, S(0.42), 1.0f);
    return Fit(b, 0.95);
}

Buffer Star(Rng& r, const char* note, int stars) {
    double hz = N(note);
    Buffer b = Chime(hz, 0.9, 0.3);
    MixAt(b, Mallet(hz, 0.6, 0.9), 0, 0.4f);
    // Only the third star gets this extra octave, delayed by 60 ms.
    if (stars >= 3) MixAt(b, Chime(hz * 2.0, 0.8, 0.25), S(0.06), 0.5f);
    // The sparkle count grows with the star number: 13, 18, then 23.
    Buffer sp = Sparkle(r, 0.8, 8 + 5 * stars, 4000, 9500, 0.6);
    NormalizePeak(sp, -11);
    MixAt(b, sp, S(0.02), 1.0f);
    AddReverb(b, kRate, 0.55, 0.3, 0.13f, 0.2);
    return Fit(b, 0.9);
}

Buffer CountdownBeep(Rng&, double hz, double seconds) {
    Buffer b(S(seconds), 0.0f);
    Osc o(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The phase is read before Sine moves the oscillator on, so the third harmonic belongs to
        // the same point of the cycle. Reading it inside the sum would leave the order of the two
        // calls unspecified.
        double ph = o.Phase();
        float s = o.Sine(hz) + 0.25f * static_cast<float>(std::sin(3 * kTwoPi * ph));
        // A 5 ms ramp avoids a click at the start. The decay scales with the length, so about 29
        // percent of the level is left at the end whatever the duration, and the fade below has to
        // remove it.
        float env = std::min(1.0f, static_cast<float>(t / 0.005)) * static_cast<float>(std::exp(-t / (seconds * 0.8)));
        b[i] = s * env;
    }
    FadeOut(b, S(0.03));
    return b;
}

Buffer CountdownGo(Rng& r) {
    // The two tones lie a fifth and an octave above the 880 Hz countdown beep, so the final signal
    // sounds like its resolution.
    Buffer b = CountdownBeep(r, 1320, 0.45);
    MixAt(b, CountdownBeep(r, 1760, 0.45), 0, 0.6f);
    return b;
}

Buffer EnergyRefill(Rng& r) {
    Buffer b(S(0.6), 0.0f);
    Osc o(kRate);
    Svf bp(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        double x = t / 0.6;
        double f = 200 * std::pow(4.0, x);
        // The pitch rises two octaves, from 200 to 800 Hz, and the band follows one octave above
        // it. The last filter argument grows from 2 to 8 and the level from 0.3 to 1.0, so the
        // charge builds in tone as well as loudness.
        b[i] = bp.Bp(o.Saw(f), f * 2.0, 2.0 + 6.0 * x) * static_cast<float>(0.3 + 0.7 * x);
    }
    FadeOut(b, S(0.03));
    // The ding enters 20 ms before the charge ends, so its attack covers the fade.
    MixAt(b, Chime(N("A6"), 0.5, 0.2), S(0.58), 0.6f);
    Buffer sp = Sparkle(r, 0.8, 14, 3000, 9000, 0.9);
    NormalizePeak(sp, -12);
    MixAt(b, sp, 0, 1.0f);
    return Fit(b, 1.0);
}

Buffer MeleeSwing(Rng& r) {
    WhooshShape w;
    w.seconds = 0.28;
    w.peakAt = 0.45;
    w.startHz = 600, w.peakHz = 2600, w.endHz = 900;
    w.q = 1.5;
    w.air = 0.15;
    Buffer b = Whoosh(w, r);
    Buffer ring;
    std::vector<Mode> m = {{3400, 0.08, 1.0}, {5200, 0.05, 0.5}};
    // The ring is already offset by 0.12 s inside its own buffer, which is why it is mixed in at 0
    // below.
    AddModes(ring, kRate, S(0.12), m, 1.0f, 0.03);
    NormalizePeak(ring, -18);
    MixAt(b, ring, 0, 1.0f);
    return Fit(b, 0.32);
}

Buffer SpellTimeLord(Rng&) {
    Buffer b;
    // Clock ticks slowing down while time stretches.
    double at = 0, gap = 0.12;
    for (int k = 0; k < 6; ++k) {
        Buffer tick;
        // Even ticks use the higher pair of modes and odd ones the lower pair, which gives the
        // tick-tock.
        std::vector<Mode> m = {{k % 2 ? 1700.0 : 2300.0, 0.012, 1.0}, {k % 2 ? 2900.0 : 3600.0, 0.008, 0.5}};
        AddModes(tick, kRate, 0, m, 1.0f);
        MixAt(b, tick, S(at), 0.5f);
        at += gap;
        // Each gap is 28 percent longer than the one before, from 0.12 s to about 0.32 s, so the
        // sixth tick falls near 1.04 s.
        gap *= 1.28;
    }
    Buffer warp(S(1.4), 0.0f);
    Osc a(kRate), c(kRate), lfo(kRate);
    for (size_t i = 0; i < warp.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The tone sinks two octaves, from 900 to 225 Hz, across 1.4 s, with a 4 Hz wobble of 2
        // percent on top.
        double f = 900 * std::pow(0.25, t / 1.4) * (1.0 + 0.02 * lfo.Sine(4.0));
        warp[i] = (a.Sine(f) + 0.5f * c.Sine(f * 1.503)) * Hump(t, 1.4, 0.25, 1.2);
    }
    NormalizePeak(warp, -6);
    MixAt(b, warp, 0, 1.0f);
    AddReverb(b, kRate, 0.8, 0.3, 0.25f, 0.3);
    return Fit(b, 1.5);
}

Buffer SpellMagicDome(Rng& r) {
    Buffer b(S(1.5), 0.0f);
    const double f[4] = {N("C5"), N("E5"), N("G5"), N("C6")};
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        double s = 0;
        // Each voice is detuned by a further 0.2 percent and has its own tremolo, at 5, 6, 7 and 8
        // Hz, so the peaks drift apart and the chord shimmers. Four voices can add up to almost 4,
        // hence the normalising before other layers are mixed in.
        for (int k = 0; k < 4; ++k) s += std::sin(kTwoPi * f[k] * t * (1.0 + 0.002 * k)) * (0.6 + 0.4 * std::sin(kTwoPi * (5.0 + k) * t));
        b[i] = static_cast<float>(s) * Hump(t, 1.5, 0.35, 1.3);
    }
    WhooshShape w;
    w.seconds = 0.9;
    w.peakAt = 0.5;
    w.startHz = 800, w.peakHz = 4500, w.endHz = 3000;
    w.q = 2.0;
    w.air = 0.05;
    Buffer sw = Whoosh(w, r);
    NormalizePeak(sw, -12);
    NormalizePeak(b, -4);
    MixAt(b, sw, 0, 1.0f);
    Buffer sp = Sparkle(r, 1.2, 20, 3500, 9500, 0.5);
    NormalizePeak(sp, -12);
    MixAt(b, sp, S(0.2), 1.0f);
    AddReverb(b, kRate, 0.8, 0.3, 0.2f, 0.3);
    return Fit(b, 1.6);
}

Buffer SpellHealingTotem(Rng& r) {
    Buffer b;
    const char* arp[4] = {"F5", "A5", "C6", "F6"};
    for (int k = 0; k < 4; ++k) MixAt(b, Chime(N(arp[k]), 1.0, 0.4), S(0.1 * k), 0.35f);
    Buffer pad;
    // The pad holds the chord an octave below the chimes, and its three notes are summed before
    // being levelled as one.
    for (const char* n : {"F4", "A4", "C5"}) MixAt(pad, Pad(N(n), 0.8, 0.3, 0.4, 1800, r), 0, 0.3f);
    NormalizePeak(pad, -9);
    MixAt(b, pad, 0, 1.0f);
    Buffer sp = Sparkle(r, 1.1, 14, 3000, 8000, 0.6);
    NormalizePeak(sp, -14);
    MixAt(b, sp, S(0.1), 1.0f);
    AddReverb(b, kRate, 0.75, 0.4, 0.2f, 0.3);
    return Fit(b, 1.5);
}

Buffer SpellStrongman(Rng& r) {
    Buffer b(S(0.8), 0.0f);
    Osc a(kRate), c(kRate);
    Svf lp(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        double t = T(static_cast<int>(i));
        // The pitch rises from 60 to 132 Hz over the 0.8 s. The second saw below runs 1 percent
        // sharp, which thickens the growl with a slow beat.
        double f = 60 * std::pow(2.2, t / 0.8);
        float s = a.Saw(f) + c.Saw(f * 1.01);
        b[i] = lp.Lp(s, 300 + 1500 * t / 0.8, 1.5) * static_cast<float>(std::min(1.0, t / 0.2));
    }
    // The 20 ms fade spans 0.78 to 0.8 s, right under the kick, noise and brass that start at 0.78
    // s, so the growl seems to stop because of the hit.
    FadeOut(b, S(0.02));
    NormalizePeak(b, -6);
    MixAt(b, Kick(0.4, 140, 45, 1.0), S(0.78), 1.0f);
    MixAt(b, NoiseBurst(r, 0.1, 100, 3000, 0.03), S(0.78), 0.5f);
    Buffer stab = BrassChord(r, {"C3", "G3", "C4"}, 0.3, 1.0, 0.0);
    NormalizePeak(stab, -5);
    MixAt(b, stab, S(0.78), 1.0f);
    AddReverb(b, kRate, 0.6, 0.4, 0.12f, 0.3);
    return Fit(b, 1.3);
}

Buffer SpellBerserk(Rng& r) {
    // The curves hold pairs of time and value, and their times run to the same 0.9 s as the voice.
    // The pitch goes from 105 up to 125 at 0.2 s and down to 85; the last curve rises to 1 in 50
    // ms and returns to 0.
    Buffer roar = Voice(r, 0.9, Curve{{0, 105}, {0.2, 125}, {0.9, 85}}, Vowel{700, 1150, 2500}, Vowel{620, 1000, 2400},
                        Curve{{0, 0}, {0.05, 1}, {0.6, 0.8}, {0.9, 0}}, 1.2);
    // Levelling comes before the clipper so that the roar is driven equally hard whatever its raw
    // peak; swapping the two would make the distortion depend on the synthesis.
    NormalizePeak(roar, -2);
    SoftClip(roar, 3.0f);
    Buffer b = Kick(0.5, 110, 40, 1.0);
    MixAt(b, Tom(80, 0.4, 1.0, r), S(0.2), 0.6f);
    MixAt(b, roar, S(0.02), 0.9f);
    MixAt(b, BrassChord(r, {"E2", "B2", "E3"}, 0.8, 0.6, 1.0), S(0.05), 0.5f);
    AddReverb(b, kRate, 0.6, 0.5, 0.12f, 0.3);
    return Fit(b, 1.3);
}

}  // namespace

void AddGameClips(std::vector<ClipRecipe>& v) {
    // The wrapper passes a synthesis function along with its name, description and peak value; the
    // function itself is not called here. Parameters are taken by value so they can be moved on.
    auto add = [&v](std::string name, std::string about, double peak, std::function<Buffer(Rng&)> f) {
        AddClip(v, std::move(name), std::move(about), peak, std::move(f));
    };
    add("button_click", "short soft click", -6, Click);
    add("select_level", "bubbly pop", -5, SelectLevel);
    add("coins", "handful of coins", -3, Coins);
    add("upgrade_gold", "coins and rising chimes", -2, UpgradeGold);
    add("upgrade_honor", "brass fanfare", -2, UpgradeHonor);
    add("upgrade_jewels", "crystal cascade", -3, UpgradeJewels);
    add("battle_start_pvp", "war drums and horn", -1, PvPInTheBattle);
    add("battle_start_campaign", "snare roll and fanfare", -1, CampaignInTheBattle);
    add("battle_win", "victory jingle", -1, BattleWin);
    add("battle_lose", "sad trombone jingle", -1, BattleLose);
    add("chest_open", "creak, lid and sparkle", -2, ChestOpen);
    add("forge_strike_1", "hammer on anvil", -1, Forge1);
    add("forge_strike_2", "second strike with sparks", -1, Forge2);
    add("forge_merge", "merge swell and shimmer", -2, ForgeMerge);
    add("recycle", "grinder then coins", -2, Recycling);
    add("streak_double", "double kill stinger", -1, DoubleKill);
    add("streak_triple", "triple kill stinger", -1, TripleKill);
    add("streak_quadro", "quadro kill stinger", -1, QuadroKill);
    add("spawn_boss", "ominous horn", -1, BossSpawned);
    add("spawn_sniper", "bolt clicks and scope glint", -2, SniperSpawned);
    // Lambdas fix the extra arguments, because a recipe may take nothing but the generator. Note
    // and star number rise together across the three clips.
    add("star_1", "first star chime", -3, [](Rng& r) { return Star(r, "C6", 1); });
    add("star_2", "second star chime, higher", -3, [](Rng& r) { return Star(r, "E6", 2); });
    add("star_3", "third star chime, highest", -3, [](Rng& r) { return Star(r, "G6", 3); });
    add("countdown_beep", "countdown beep", -6, [](Rng& r) { return CountdownBeep(r, 880, 0.15); });
    add("countdown_go", "countdown go", -5, CountdownGo);
    add("energy_refill", "rising charge and ding", -3, EnergyRefill);
    add("melee_swing", "fast blade swing", -3, MeleeSwing);
    add("spell_time_lord", "ticks slowing, warped tone", -3, SpellTimeLord);
    add("spell_magic_dome", "shimmering dome", -3, SpellMagicDome);
    add("spell_healing_totem", "warm chimes", -3, SpellHealingTotem);
    add("spell_strongman", "power-up growl and stab", -2, SpellStrongman);
    add("spell_berserk", "rage roar", -1, SpellBerserk);
}

}  // namespace sg
