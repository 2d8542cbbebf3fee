// The background music: a 32-bar loop in C major at 100 BPM (76.8 s) in four
// sections (theme, marimba answer, calm bridge, theme with ornaments). Every note
// is written into a circular buffer (tails wrap to the start) and every effect runs
// over two laps keeping the second, so the end flows into the beginning without a seam.
#include "Clips.h"
#include "Synth.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>

namespace sg {
namespace {

constexpr double kBpm = 100.0;
// The score below holds four sections of eight bars and the renderers multiply and divide by 8
// directly, so this value can't change alone: with fewer bars the surplus notes would wrap onto
// the start.
constexpr int kBars = 32;
// Seconds per beat, 0.6 here. Score positions and note lengths are in beats and scale with it,
// while attacks, releases and timing jitter are given in seconds and keep their size at another
// tempo.
constexpr double kBeat = 60.0 / kBpm;

struct Loop {
    int length;  // samples
    explicit Loop(int n) : length(n) {}
    Buffer New() const { return Buffer(length, 0.0f); }
};

// Converts from the loop start each time instead of adding up steps, so rounding to whole samples
// can't accumulate over 32 bars. Beat 2.5 becomes 1.5 s.
int BeatSample(double beat) { return S(beat * kBeat); }

// Adds `note` at `at`, wrapping past the end of the loop to its start.
void MixWrap(Buffer& dst, const Buffer& note, int at, float gain) {
    int L = static_cast<int>(dst.size());
    // The index is reduced for each sample, so only the part past the end moves to the front. With
    // L = 10 and at = 8, four samples land on 8, 9, 0 and 1. The destination must not be empty,
    // since L is the divisor.
    for (size_t i = 0; i < note.size(); ++i) dst[(at + i) % L] += note[i] * gain;
}

// Runs a stateful process over two laps and keeps the second: the state at the
// loop's start is the state its end leaves behind.
template <class F>
Buffer TwoLaps(const Buffer& in, F&& process) {
    // Output goes to its own buffer because the second lap has to read the same input as the
    // first. That also lets a caller assign the result back to the buffer it passed in.
    Buffer out(in.size(), 0.0f);
    size_t L = in.size();
    for (size_t i = 0; i < 2 * L; ++i) {
        // Called 2 * L times in strict order. The state must live outside the callable, or be
        // captured by reference, so that it carries from the first lap into the second.
        float y = process(in[i % L]);
        if (i >= L) out[i - L] = y;
    }
    return out;
}

// ---------------------------------------------------------------- harmony

struct Chord {
    const char* name;
    // Root of the chord. The bass line derives its other notes from it: +7 for the fifth and +12
    // for the octave.
    int bass;         // MIDI, octave 2
    // Played as written by keys and pad, so small moves between neighbouring chords keep the
    // accompaniment smooth: from C to G, 67 stays, 64 drops to 62 and 60 to 59.
    int voicing[3];   // MIDI, around middle C, voice-led
    int arp[4];       // high arpeggio tones
};

// BarHarmony keeps pointers into this table, so its entries must stay in place for as long as
// parsed bars are in use.
const Chord kChords[] = {
    {"C", 36, {60, 64, 67}, {72, 76, 79, 84}},  {"G", 43, {59, 62, 67}, {71, 74, 79, 83}},
    {"Am", 45, {60, 64, 69}, {72, 76, 81, 84}}, {"F", 41, {60, 65, 69}, {72, 77, 81, 84}},
    {"Dm", 38, {62, 65, 69}, {74, 77, 81, 86}}, {"Em", 40, {59, 64, 67}, {71, 76, 79, 83}},
};

// Exact, case-sensitive search. An unknown name ends the program with status 2, so callers can use
// the reference without a check.
const Chord& ChordNamed(const std::string& n) {
    for (const Chord& c : kChords)
        if (n == c.name) return c;
    std::fprintf(stderr, "soundgen: unknown chord '%s'\n", n.c_str());
    std::exit(2);
}

// One chord per bar; "F/G" splits a bar in two halves.
struct BarHarmony {
    const Chord* first;
    // RenderHarmony recognises a split bar by comparing the two pointers, so writing "F/F" would
    // be treated as one whole bar of F.
    const Chord* second;  // same as first for a whole bar
};

// The number of bars is not checked here. RenderHarmony counts on from one section to the next, so
// a row with a missing chord would shift every later section against melody and drums.
std::vector<BarHarmony> ParseBars(const std::string& text) {
    std::vector<BarHarmony> bars;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        size_t slash = tok.find('/');
        if (slash == std::string::npos) {
            const Chord* c = &ChordNamed(tok);
            bars.push_back({c, c});
        } else {
            // For "F/G" the slash is at 1, giving "F" and "G". A second slash would stay in the
            // right-hand name and stop the build as an unknown chord.
            bars.push_back({&ChordNamed(tok.substr(0, slash)), &ChordNamed(tok.substr(slash + 1))});
        }
    }
    return bars;
}

// ---------------------------------------------------------------- melody

struct Note {
    // Counted over the whole loop, not within the section, so it can go straight to BeatSample.
    double beat;  // from the loop start
    double length;
    int midi;     // -1 = rest
};

// "E5:1 G5:.5 | D5:1.5 r:.5": notes with lengths in beats, bars split by '|'.
// Each bar must hold exactly four beats; a mistake in the score stops the build.
std::vector<Note> ParseMelody(const std::string& text, int firstBar, const char* what) {
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string tok;
    int bar = firstBar;
    double beatInBar = 0;
    // Checks the bar just finished and moves on. The tolerance allows for lengths that are not
    // exact in binary, and the bar number in the message counts from 1 within the section, so it
    // can be found in the score text.
    auto closeBar = [&]() {
        if (std::fabs(beatInBar - 4.0) > 1e-9) {
            std::fprintf(stderr, "soundgen: %s bar %d has %.2f beats\n", what, bar - firstBar + 1, beatInBar);
            std::exit(2);
        }
        ++bar;
        beatInBar = 0;
    };
    while (in >> tok) {
        // Tokens are split on white space only, so a bar line needs a space on both sides to be
        // seen as one.
        if (tok == "|") {
            closeBar();
            continue;
        }
        size_t colon = tok.find(':');
        std::string pitch = tok.substr(0, colon);
        // A token without a colon makes npos + 1 wrap to 0, so atof reads the whole token. For
        // "E5" that gives 0 beats, which leaves the bar short for closeBar to report.
        double len = std::atof(tok.substr(colon + 1).c_str());
        int midi = pitch == "r" ? -1 : NoteNumber(pitch);
        // Rests also carry -1, so the test for "r" is needed to tell an intended rest from a name
        // NoteNumber rejected.
        if (pitch != "r" && midi < 0) {
            std::fprintf(stderr, "soundgen: bad note '%s' in %s\n", tok.c_str(), what);
            std::exit(2);
        }
        // In a section starting at bar 8, a note 1.5 beats into its second bar gets beat 9 * 4 +
        // 1.5 = 37.5.
        notes.push_back({bar * 4.0 + beatInBar, len, midi});
        beatInBar += len;
    }
    // The last bar has no bar line after it and is checked here. A trailing '|' in the score would
    // open an empty bar and fail this check.
    closeBar();
    return notes;
}

// The diatonic third below a note of C major (harmony for the bridge).
int ThirdBelow(int midi) {
    // Semitones of the C major degrees. MIDI 76 has pc 4, degree 2, and moves two degrees down to
    // 72. The input must not be negative; RenderMelody skips rests before calling.
    static const int scale[7] = {0, 2, 4, 5, 7, 9, 11};
    int octave = midi / 12, pc = midi % 12;
    int deg = 0;
    // Keeps the highest degree not above the pitch, so a note outside the scale counts as the one
    // just below it: 73 is handled like 72.
    for (int i = 0; i < 7; ++i)
        if (scale[i] <= pc) deg = i;
    int d = deg - 2;
    int o = octave;
    // Degrees below C belong to the octave beneath. For 72, degree 0 gives d = -2, which becomes 5
    // one octave down: 5 * 12 + 9 = 69.
    if (d < 0) {
        d += 7;
        --o;
    }
    return o * 12 + scale[d];
}

// ---------------------------------------------------------------- the score

const char* kHarmony[4] = {
    "C G Am F C G F G",       // theme
    "Am F C G Am F Dm G",     // marimba answer
    "F G Em Am Dm Em F G",    // bridge
    "C G Am F C G F/G G",     // theme again, leading back to the top
};

// Eight bars that run in step with the first row of kHarmony. The adjacent literals join into one
// string, so the space before each closing quote is needed to keep a bar line and the next note
// apart.
const char* kMelodyA =
    "E5:1 G5:.5 E5:.5 C5:1 D5:.5 E5:.5 | D5:1.5 B4:.5 G4:1 r:1 | "
    "C5:.5 D5:.5 E5:1 A5:1 G5:.5 E5:.5 | F5:1.5 E5:.5 C5:1 r:1 | "
    "E5:1 G5:.5 E5:.5 C6:1 B5:.5 A5:.5 | G5:1.5 D5:.5 B4:1 D5:1 | "
    "A5:1 G5:.5 F5:.5 E5:1 D5:1 | D5:1 B4:.5 C5:.5 D5:2";

// Built largely from broken chords of the second harmony row: the first bar climbs A, C, E, A over
// Am.
const char* kMelodyB =
    "A4:.5 C5:.5 E5:.5 A5:.5 G5:.5 E5:.5 C5:.5 E5:.5 | F5:1 E5:.5 F5:.5 A5:1 F5:1 | "
    "G5:.5 E5:.5 C5:.5 E5:.5 G5:1 C6:1 | B5:1.5 A5:.5 G5:1 D5:1 | "
    "A4:.5 C5:.5 E5:.5 A5:.5 B5:.5 A5:.5 E5:.5 C5:.5 | F5:.5 A5:.5 C6:1 A5:.5 F5:.5 C5:1 | "
    "D5:.5 F5:.5 A5:1 G5:.5 F5:.5 E5:.5 D5:.5 | B4:1 D5:1 G5:2";

// Written an octave above where the lead sounds, because RenderMelody lowers it by 12 and places
// the mallet harmony against the written pitch.
const char* kMelodyC =
    "C5:2 A4:1 C5:1 | D5:2 B4:1 D5:1 | E5:1.5 G5:.5 B5:1 G5:1 | A5:3 r:1 | "
    "F5:1.5 E5:.5 D5:1 A4:1 | G5:1.5 F5:.5 E5:1 B4:1 | A5:1 G5:1 F5:1 C5:1 | D5:1.5 E5:.5 F5:1 G5:1";

// Follows the split bar of the last harmony row: in bar seven A5 and F5 fall on the F half, G5 and
// B5 on the G half.
const char* kMelodyA2 =
    "E5:.5 F5:.5 G5:.5 E5:.5 C5:1 D5:.5 E5:.5 | D5:1 G5:.5 F5:.5 D5:.5 B4:.5 G4:1 | "
    "C5:.5 D5:.5 E5:1 A5:.5 B5:.5 C6:.5 A5:.5 | G5:.5 F5:.5 E5:.5 F5:.5 C5:2 | "
    "E5:1 G5:.5 E5:.5 C6:1 D6:.5 C6:.5 | B5:1.5 G5:.5 D5:1 B4:1 | "
    "A5:1 F5:1 G5:1 B5:1 | D6:1 C6:.5 B5:.5 G5:2";

// One loop-long buffer for each mixer channel, kept apart until RenderMusic applies levels and
// reverb sends. Toms share the snare channel and the shaker shares the hats, so those are balanced
// together.
struct Stems {
    Buffer bass, keys, pad, lead, mallet, kick, snare, hats, cymbal;
};

// Writes bass, keys, pad and the last theme's mallet arpeggio. Each played note draws from the
// shared rng, so adding or removing one changes the small variations in everything rendered after
// it, melody and drums included.
void RenderHarmony(Stems& st, Rng& rng) {
    int bar = 0;
    for (int section = 0; section < 4; ++section) {
        std::vector<BarHarmony> bars = ParseBars(kHarmony[section]);
        for (size_t bi = 0; bi < bars.size(); ++bi, ++bar) {
            double b0 = bar * 4.0;
            // A whole bar runs once with a span of 4 beats. A split bar runs twice with a span of
            // 2, the second time from beat 2 with the other chord.
            for (int half = 0; half < 2; ++half) {
                const Chord& c = half == 0 ? *bars[bi].first : *bars[bi].second;
                bool split = bars[bi].first != bars[bi].second;
                if (half == 1 && !split) break;
                double h0 = b0 + half * 2.0;
                double span = split ? 2.0 : 4.0;
                auto hum = [&]() { return S(rng.Range(-0.004, 0.004)); };
                auto vel = [&](double v) { return v * rng.Range(0.92, 1.05); };
                // Bass.
                auto bass = [&](double beat, double len, int midi, double v) {
                    // Drops hits that would start after this chord has ended, so a pattern can't
                    // play its notes over the next one.
                    if (beat - h0 >= span) return;
                    MixWrap(st.bass, Bass(NoteHz(midi), len * kBeat, vel(v)), BeatSample(beat) + hum(), 1.0f);
                };
                int root = c.bass, fifth = c.bass + 7;
                if (split) {
                    bass(h0, 0.9, root, 1.0);
                    bass(h0 + 1.0, 0.9, fifth, 0.8);
                } else if (section == 0 || section == 3) {
                    bass(h0, 0.9, root, 1.0);
                    bass(h0 + 1.5, 0.4, root, 0.7);
                    bass(h0 + 2.0, 0.9, fifth, 0.85);
                    bass(h0 + 3.0, 0.4, root + 12, 0.7);
                    bass(h0 + 3.5, 0.4, fifth, 0.65);
                } else if (section == 1) {
                    bass(h0, 1.9, root, 1.0);
                    bass(h0 + 2.0, 0.9, fifth, 0.85);
                    bass(h0 + 3.0, 0.9, root, 0.8);
                } else {
                    bass(h0, 1.9, root, 0.95);
                    bass(h0 + 2.0, 1.9, fifth, 0.8);
                }
                // Keys: bouncy stabs in the themes, a rolling arpeggio in the answer.
                auto chord = [&](double beat, double len, double v) {
                    if (beat - h0 >= span) return;
                    for (int k = 0; k < 3; ++k) {
                        Buffer n = EPiano(NoteHz(c.voicing[k]), len * kBeat, vel(v));
                        // The voices enter 6 ms apart from low to high, a light strum, with the
                        // random offset on top. The gain of 0.33 keeps three notes at about the
                        // level of one.
                        MixWrap(st.keys, n, BeatSample(beat) + S(0.006 * k) + hum(), 0.33f);
                    }
                };
                if (split) {
                    chord(h0, 0.9, 0.65);
                    chord(h0 + 1.0, 0.9, 0.5);
                } else if (section == 0 || section == 3) {
                    chord(h0, 1.4, 0.7);
                    chord(h0 + 1.5, 0.4, 0.45);
                    chord(h0 + 3.0, 0.9, 0.5);
                } else if (section == 1) {
                    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
                    for (int k = 0; k < 8 && k * 0.5 < span; ++k) {
                        // The third and seventh eighths jump up an octave. Over C the first four
                        // notes are 60, 64, 79, 64.
                        int m = c.voicing[order[k]] + (k == 2 || k == 6 ? 12 : 0);
                        Buffer n = EPiano(NoteHz(m), 0.45 * kBeat, vel(k % 2 ? 0.35 : 0.5));
                        MixWrap(st.keys, n, BeatSample(h0 + 0.5 * k) + hum(), 0.3f);
                    }
                } else {
                    chord(h0, 3.8, 0.4);
                }
                // Pad under the answer and the bridge.
                if (section == 1 || section == 2) {
                    for (int k = 0; k < 3; ++k) {
                        // The gate lasts the full chord and the 0.6 s release runs on under the
                        // 0.5 s attack of the next, so the chords crossfade.
                        Buffer p = Pad(NoteHz(c.voicing[k]), span * kBeat, 0.5, 0.6, 1500, rng);
                        MixWrap(st.pad, p, BeatSample(h0), 0.2f);
                    }
                }
                // High mallet arpeggio sparkling over the last theme.
                if (section == 3) {
                    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
                    // In the split F/G bar each half plays only the first four steps, a rising run
                    // through all four tones of its own chord.
                    for (int k = 0; k < 8 && k * 0.5 < span; ++k) {
                        Buffer n = Mallet(NoteHz(c.arp[order[k]]), 0.5, 0.5);
                        MixWrap(st.mallet, n, BeatSample(h0 + 0.5 * k) + hum(), k % 2 ? 0.1f : 0.14f);
                    }
                }
            }
        }
    }
}

void RenderMelody(Stems& st, Rng& rng) {
    const char* texts[4] = {kMelodyA, kMelodyB, kMelodyC, kMelodyA2};
    for (int section = 0; section < 4; ++section) {
        std::vector<Note> notes = ParseMelody(texts[section], section * 8, "melody");
        for (const Note& n : notes) {
            if (n.midi < 0) continue;
            int at = BeatSample(n.beat) + S(rng.Range(-0.004, 0.004));
            // Closes the gate a little early so repeated notes are heard separately: one beat of
            // 0.6 s is held for 0.552 s, and any release follows after that.
            double len = n.length * kBeat * 0.92;
            // Notes on a whole beat are accented. The exact comparison works because the score
            // uses multiples of half a beat, whose sums are exact in binary.
            double v = rng.Range(0.9, 1.0) * (std::fmod(n.beat, 1.0) == 0.0 ? 1.0 : 0.88);
            switch (section) {
                case 0:
                    MixWrap(st.lead, Ocarina(NoteHz(n.midi), len, v, rng), at, 0.5f);
                    break;
                case 1:
                    // Mallet takes hardness but no velocity, so the accent goes into the mix gain.
                    // The minimum of 0.6 s lets short notes ring instead of being cut to the
                    // written length.
                    MixWrap(st.mallet, Mallet(NoteHz(n.midi), std::max(0.6, len + 0.3), 0.8), at, 0.8f * v);
                    break;
                case 2:
                    MixWrap(st.lead, Ocarina(NoteHz(n.midi - 12), len, v, rng), at, 0.55f);
                    // The third is taken from the written note while the lead plays an octave
                    // lower, so this part sounds above it: for 72 the lead plays 60 and the mallet
                    // 69.
                    MixWrap(st.mallet, Mallet(NoteHz(ThirdBelow(n.midi)), std::max(0.6, len), 0.6), at, 0.22f * v);
                    break;
                default:
                    MixWrap(st.lead, Ocarina(NoteHz(n.midi), len, v, rng), at, 0.5f);
                    MixWrap(st.mallet, Mallet(NoteHz(n.midi + 12), 0.5, 0.4), at, 0.08f);
                    break;
            }
        }
    }
}

void RenderDrums(Stems& st, Rng& rng) {
    for (int bar = 0; bar < kBars; ++bar) {
        int section = bar / 8;
        bool lastBar = bar % 8 == 7;
        double b0 = bar * 4.0;
        auto at = [&](double beat) { return BeatSample(b0 + beat) + S(rng.Range(-0.003, 0.003)); };
        auto v = [&](double x) { return x * rng.Range(0.9, 1.05); };
        auto kick = [&](double beat, double vel) { MixWrap(st.kick, Kick(0.3, 120, 48, v(vel)), at(beat), 1.0f); };
        auto snare = [&](double beat, double vel) { MixWrap(st.snare, Snare(rng, 0.16, 185, v(vel)), at(beat), 1.0f); };
        auto hat = [&](double beat, double vel, double len) { MixWrap(st.hats, HiHat(rng, len, v(vel)), at(beat), 1.0f); };
        // A crash marks each section start except the calm bridge.
        if (bar % 8 == 0 && section != 2) MixWrap(st.cymbal, Cymbal(rng, 1.8, 0.8), at(0), 1.0f);
        switch (section) {
            case 0:
            case 3:
                kick(0, 1.0);
                kick(2, 0.9);
                // The first theme adds this kick in every second bar, the last theme in every bar,
                // which gives the return more drive.
                if (section == 3 || bar % 2 == 1) kick(2.5, 0.6);
                snare(1, 0.8);
                snare(3, 0.8);
                // Off-beats are the louder ones. In the last theme the final hat of the bar rings
                // for 0.25 s instead of 0.07, like an opened hi-hat.
                for (int k = 0; k < 8; ++k) hat(k * 0.5, k % 2 ? 0.9 : 0.55, k == 7 && section == 3 ? 0.25 : 0.07);
                break;
            case 1:
                kick(0, 1.0);
                kick(1.5, 0.6);
                kick(2, 0.9);
                snare(1, 0.75);
                snare(3, 0.75);
                for (int k = 0; k < 16; ++k)
                    MixWrap(st.hats, Shaker(rng, v(k % 4 == 2 ? 1.0 : (k % 2 ? 0.45 : 0.7))), at(k * 0.25), 0.6f);
                for (int k = 0; k < 4; ++k) hat(k + 0.5, 0.6, 0.06);
                break;
            default:
                kick(0, 0.85);
                if (bar % 2 == 1) kick(2.5, 0.5);
                snare(2, 0.55);
                for (int k = 0; k < 4; ++k) hat(k, 0.45, 0.05);
                break;
        }
        // The fill is added on top of the section's normal pattern. The one in bar 32 leads back
        // to the start of the loop.
        if (lastBar) {  // a short fill into the next section
            if (section == 2) {
                const double toms[4] = {196, 165, 131, 110};
                for (int k = 0; k < 4; ++k) MixWrap(st.snare, Tom(toms[k], 0.35, 0.7, rng), at(2.0 + 0.5 * k), 0.8f);
            } else {
                // Four sixteenths on the last beat, swelling through 0.35, 0.5, 0.65 and 0.8.
                for (int k = 0; k < 4; ++k) snare(3.0 + 0.25 * k, 0.35 + 0.15 * k);
            }
        }
    }
}

Buffer RenderMusic(Rng& rng) {
    Loop loop(S(kBars * 4 * kBeat));
    // All channels have the same length, which the plain index loops below rely on.
    Stems st{loop.New(), loop.New(), loop.New(), loop.New(), loop.New(), loop.New(), loop.New(), loop.New(), loop.New()};
    RenderHarmony(st, rng);
    RenderMelody(st, rng);
    RenderDrums(st, rng);

    // Dotted-eighth echo on the marimba, circular like everything else.
    {
        int d = S(0.75 * kBeat);
        // Copied before any repeat is added, so repeats don't feed on each other. Each pass
        // filters the copy once more, making repeats at 0.45, 0.9 and 1.35 s progressively duller,
        // with gains of 0.32, 0.10 and 0.03.
        Buffer echo = st.mallet;
        for (int rep = 1; rep <= 3; ++rep) {
            OnePole lp;
            lp.SetLowpass(3500, kRate);
            echo = TwoLaps(echo, [&](float x) { return lp.Lowpass(x); });
            Buffer shifted(loop.length, 0.0f);
            for (int i = 0; i < loop.length; ++i) shifted[(i + d * rep) % loop.length] = echo[i];
            float g = static_cast<float>(std::pow(0.32, rep));
            for (int i = 0; i < loop.length; ++i) st.mallet[i] += g * shifted[i];
        }
    }

    Buffer dry = loop.New(), send = loop.New();
    struct Part {
        Buffer* b;
        float gain;
        // Share of the signal after gain that goes to the reverb. Bass and kick send nothing,
        // which keeps the low end dry.
        float send;
    };
    const Part parts[] = {
        {&st.bass, 0.4f, 0.0f},   {&st.keys, 0.5f, 0.35f},   {&st.pad, 0.45f, 0.5f},
        {&st.lead, 0.62f, 0.35f}, {&st.mallet, 0.55f, 0.3f}, {&st.kick, 0.5f, 0.0f},
        {&st.snare, 0.26f, 0.3f}, {&st.hats, 0.12f, 0.1f},   {&st.cymbal, 0.07f, 0.2f},
    };
    // Must stay in the same order as parts, because the report pairs them by index.
    static const char* kPartNames[] = {"bass", "keys", "pad", "lead", "mallet", "kick", "snare", "hats", "cymbal"};
    // Setting the variable to anything turns the report on. Scaling works on a copy, so the
    // rendered music is the same either way.
    if (std::getenv("SOUNDGEN_STEMS")) {  // balance check while mixing
        for (size_t k = 0; k < std::size(parts); ++k) {
            Buffer b = *parts[k].b;
            Scale(b, parts[k].gain);
            std::fprintf(stderr, "stem %-7s rms %6.1f dB  peak %6.1f dB\n", kPartNames[k], GainToDb(Rms(b)), GainToDb(Peak(b)));
        }
    }
    for (const Part& p : parts)
        for (int i = 0; i < loop.length; ++i) {
            dry[i] += (*p.b)[i] * p.gain;
            send[i] += (*p.b)[i] * p.gain * p.send;
        }
    Reverb room(kRate, 0.78, 0.55);
    Buffer wet = TwoLaps(send, [&](float x) { return room.Process(x); });
    Buffer mix = loop.New();
    for (int i = 0; i < loop.length; ++i) mix[i] = dry[i] + 0.5f * wet[i];

    // Gentle mastering: rumble filter, a slow 2:1 compressor above -14 dB of the
    // peak, then the peak set to -3 dBFS.
    Biquad hp = Biquad::Highpass(35, 0.7071, kRate);
    mix = TwoLaps(mix, [&](float x) { return hp.Process(x); });
    // Brings the peak to full scale first, so the fixed threshold below means the same distance
    // under the peak whatever the mix level was.
    NormalizePeak(mix, 0.0);
    const double thr = DbToGain(-14.0);
    // One-pole coefficients per sample: the envelope rises with a 10 ms time constant and falls
    // with 250 ms.
    const double att = std::exp(-1.0 / (0.01 * kRate)), rel = std::exp(-1.0 / (0.25 * kRate));
    double env = 0;
    Buffer gain = TwoLaps(mix, [&](float x) {
        double a = std::fabs(x);
        env = a > env ? att * env + (1 - att) * a : rel * env + (1 - rel) * a;
        // An envelope four times the threshold, 12 dB over, gives a gain of 0.5, leaving it 6 dB
        // over.
        double g = env > thr ? std::pow(env / thr, -0.5) : 1.0;
        return static_cast<float>(g);
    });
    // Applied only after both laps are done, so the detector measures the uncompressed mix
    // throughout.
    for (int i = 0; i < loop.length; ++i) mix[i] *= gain[i];
    NormalizePeak(mix, -3.0);
    return mix;
}

}  // namespace

// Registers the loop without rendering it: the recipe stores the function to be called later. The
// peak given here matches the level RenderMusic ends with.
void AddMusicClips(std::vector<ClipRecipe>& v) {
    ClipRecipe c;
    c.name = "music_main";
    c.about = "menu and battle loop, 32 bars at 100 BPM";
    c.peakDb = -3.0;
    c.maxSeconds = 0;  // the loop keeps its exact length
    c.music = true;
    c.render = RenderMusic;
    v.push_back(std::move(c));
}

}  // namespace sg
