/*
 * Turns WAV clips into figures and checks a whole set of them against limits. Analyse reads one
 * file and fills a ClipStats with levels, the loop seam for music, and a spectrum from overlapping
 * FFT frames summed into bands. PrintReport takes those results, uses ProfileDistance to find the
 * nearest other clip, prints a table and counts failed checks. A clip with a formatError is not
 * measured and is left out of the comparisons.
 */
#include "Analysis.h"

#include "Dsp.h"
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

namespace sg {
namespace {

// Must be a power of two, as Fft halves its blocks down to 2. At 22050 Hz one bin is 22050 / 1024
// = 21.5 Hz wide.
constexpr int kFrame = 1024;
// From 60 to 10000 Hz, 24 equal steps on a log scale make a band's upper edge about 1.24 times its
// lower one.
constexpr int kBands = 24;
constexpr double kBandLo = 60.0, kBandHi = 10000.0;

void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the values into bit-reversed order, with j as the reversed counter; for 8 values, 1
    // swaps with 4 and 3 with 6. The test i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -kTwoPi / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

}  // namespace

ClipStats Analyse(const std::string& name, const std::string& path, bool music) {
    ClipStats s;
    s.name = name;
    s.music = music;
    WavData w = ReadWav16(path);
    if (!w.error.empty()) {
        s.formatError = w.error;
        return s;
    }
    // If both conditions apply, "no samples" replaces "not mono"; either one ends the analysis
    // before the divisions by n below.
    if (w.channels != 1) s.formatError = "not mono";
    if (w.pcm.empty()) s.formatError = "no samples";
    s.rate = w.rate;
    s.pcm = std::move(w.pcm);
    if (!s.formatError.empty()) return s;

    const size_t n = s.pcm.size();
    s.seconds = static_cast<double>(n) / s.rate;
    double peak = 0, sum = 0;
    for (int16_t v : s.pcm) {
        double x = v / 32768.0;
        peak = std::max(peak, std::fabs(x));
        sum += x * x;
        if (v >= 32767 || v <= -32768) ++s.clippedSamples;
    }
    s.peakDb = GainToDb(peak);
    s.rmsDb = GainToDb(std::sqrt(sum / n));
    // 5 ms, for example 22050 / 200 = 110 samples, or the whole clip if it is shorter.
    size_t tail = std::min(n, static_cast<size_t>(s.rate / 200));
    double endPeak = 0;
    for (size_t i = n - tail; i < n; ++i) endPeak = std::max(endPeak, std::fabs(s.pcm[i] / 32768.0));
    s.endDb = GainToDb(endPeak) - s.peakDb;

    if (music && n > 2) {
        std::vector<double> steps;
        steps.reserve(n);
        for (size_t i = 1; i < n; ++i) steps.push_back(std::fabs(double(s.pcm[i]) - s.pcm[i - 1]));
        // Finds the 99.9th-percentile step without a full sort. The lower limit of 1.0 avoids a
        // division by zero for constant music. A last-to-first jump of 400 over a step of 200
        // yields 2.0.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        double p999 = std::max(1.0, steps[steps.size() * 999 / 1000]);
        s.seamJump = std::fabs(double(s.pcm[n - 1]) - s.pcm[0]) / p999;
    }

    // Spectrum: Hann frames with 50 % overlap; centroid weighted by frame energy.
    std::vector<double> window(kFrame);
    for (int i = 0; i < kFrame; ++i) window[i] = 0.5 - 0.5 * std::cos(kTwoPi * i / (kFrame - 1));
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    double centroidNum = 0, centroidDen = 0;
    std::vector<std::complex<double>> buf(kFrame);
    // Frames start 512 samples apart; past the end they are filled with zeros, so a clip shorter
    // than 1024 samples still gives a spectrum.
    for (size_t start = 0; start < n; start += kFrame / 2) {
        for (int i = 0; i < kFrame; ++i) {
            size_t k = start + i;
            buf[i] = {k < n ? s.pcm[k] / 32768.0 * window[i] : 0.0, 0.0};
        }
        Fft(buf);
        double magSum = 0, magF = 0, energy = 0;
        for (int b = 1; b <= kFrame / 2; ++b) {
            double p = std::norm(buf[b]);
            double m = std::sqrt(p);
            double f = static_cast<double>(b) * s.rate / kFrame;
            magSum += m;
            magF += m * f;
            energy += p;
            power[b] += p;
        }
        // A silent frame has no centroid, and skipping it avoids 0 / 0. Loud frames count more:
        // energy 3 at 1000 Hz and 1 at 3000 Hz give 6000 / 4 = 1500 Hz.
        if (magSum > 0) {
            centroidNum += energy * magF / magSum;
            centroidDen += energy;
        }
    }
    s.centroidHz = centroidDen > 0 ? centroidNum / centroidDen : 0;

    s.bands.assign(kBands, 0.0);
    for (int b = 1; b <= kFrame / 2; ++b) {
        double f = static_cast<double>(b) * s.rate / kFrame;
        if (f < kBandLo || f >= kBandHi) continue;
        // 600 Hz gives 24 * ln(10) / ln(166.7) = 10.8, so band 10; the clamp catches rounding at
        // the edges.
        int band = static_cast<int>(kBands * std::log(f / kBandLo) / std::log(kBandHi / kBandLo));
        s.bands[std::clamp(band, 0, kBands - 1)] += power[b];
    }
    double top = *std::max_element(s.bands.begin(), s.bands.end());
    // Relative to the loudest band, so the profile ignores overall level. In a silent clip the two
    // 1e-30 limits cancel out and the bands become 0 dB.
    for (double& v : s.bands) v = std::max(-60.0, 10.0 * std::log10(std::max(v, 1e-30) / std::max(top, 1e-30)));
    return s;
}

double ProfileDistance(const ClipStats& a, const ClipStats& b) {
    // Profiles that can't be compared count as very far apart. A 2 dB difference in every band
    // gives a distance of 2.
    if (a.bands.size() != b.bands.size() || a.bands.empty()) return 1e9;
    double s = 0;
    for (size_t i = 0; i < a.bands.size(); ++i) s += (a.bands[i] - b.bands[i]) * (a.bands[i] - b.bands[i]);
    return std::sqrt(s / a.bands.size());
}

int PrintReport(std::vector<ClipStats>& clips, const ReportLimits& lim, uint64_t totalBytes) {
    int failures = 0;
    std::vector<std::string> problems;
    // Counts failed checks, not clips: one clip can add several. The texts are held back and
    // printed together below the table.
    auto fail = [&](const ClipStats& c, const std::string& what) {
        ++failures;
        problems.push_back(c.name + ": " + what);
    };
    std::printf("%-24s %5s %7s %7s %7s %8s %6s  %-24s %6s\n", "clip", "rate", "dur_s", "peak_dB", "rms_dB", "centr_Hz",
                "end_dB", "nearest", "dist");
    double effectSeconds = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        ClipStats& c = clips[i];
        if (!c.formatError.empty()) {
            std::printf("%-24s  INVALID: %s\n", c.name.c_str(), c.formatError.c_str());
            fail(c, "invalid file: " + c.formatError);
            continue;
        }
        // Nearest other clip by spectrum; identical samples count as distance 0.
        double best = 1e9;
        // bestJ == i means that no other valid clip was found; best then stays at 1e9 and passes
        // the distance check.
        size_t bestJ = i;
        for (size_t j = 0; j < clips.size(); ++j) {
            if (j == i || !clips[j].formatError.empty()) continue;
            double d = c.pcm == clips[j].pcm ? 0.0 : ProfileDistance(c, clips[j]);
            if (d < best) {
                best = d;
                bestJ = j;
            }
        }
        std::printf("%-24s %5d %7.3f %7.2f %7.2f %8.0f %6.1f  %-24s %6.2f%s\n", c.name.c_str(), c.rate, c.seconds,
                    c.peakDb, c.rmsDb, c.centroidHz, c.endDb, bestJ != i ? clips[bestJ].name.c_str() : "-", best,
                    c.music ? "  (music)" : "");
        if (c.rate != lim.rate) fail(c, "sample rate " + std::to_string(c.rate));
        if (c.clippedSamples > 0) fail(c, std::to_string(c.clippedSamples) + " samples at full scale");
        if (c.rmsDb < lim.minRmsDb || c.peakDb < lim.minPeakDb) fail(c, "too quiet / silent");
        if (best < lim.minDistanceDb) fail(c, "sounds like " + clips[bestJ].name);
        if (c.music) {
            if (c.seconds < lim.minMusicSeconds) fail(c, "music shorter than the minimum");
            if (c.peakDb > lim.maxMusicPeakDb) fail(c, "music peak above the ceiling");
            std::printf("%-24s loop seam jump %.2f of the 99.9th-percentile step\n", "", c.seamJump);
            if (c.seamJump > 1.0) fail(c, "audible jump at the loop point");
        } else {
            effectSeconds += c.seconds;
            if (c.seconds > lim.maxEffectSeconds) fail(c, "effect longer than the maximum");
            if (c.peakDb > lim.maxPeakDb) fail(c, "peak above the ceiling");
            if (c.endDb > lim.maxEndDb) fail(c, "ends abruptly");
        }
    }
    std::printf("\n%zu clips, %.1f s of effects, %.2f MB on disk\n", clips.size(), effectSeconds,
                static_cast<double>(totalBytes) / (1024.0 * 1024.0));
    for (const std::string& p : problems) std::printf("FAIL %s\n", p.c_str());
    std::printf("%s: %d failed checks\n", failures ? "REPORT FAILED" : "REPORT OK", failures);
    return failures;
}

}  // namespace sg
