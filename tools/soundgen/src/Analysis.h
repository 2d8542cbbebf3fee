#pragma once
// Numbers that stand in for listening: level, length, brightness, how distinct a
// clip is from the others, and whether the music loops without a jump.
#include <cstdint>
#include <string>
#include <vector>

namespace sg {

struct ClipStats {
    std::string name;
    bool music = false;
    std::string formatError;  // empty for a valid 16-bit mono PCM file
    int rate = 0;
    double seconds = 0;
    double peakDb = -240;
    double rmsDb = -240;
    double centroidHz = 0;
    int clippedSamples = 0;   // samples at full scale
    double endDb = -240;      // level of the last 5 ms relative to the peak
    double seamJump = 0;      // music: |last - first| over the 99.9th percentile step
    std::vector<double> bands;  // log-spaced band levels (dB re. the loudest band)
    std::vector<int16_t> pcm;
};

ClipStats Analyse(const std::string& name, const std::string& path, bool music);

// Band-profile distance in dB (RMS over bands).
double ProfileDistance(const ClipStats& a, const ClipStats& b);

struct ReportLimits {
    int rate = 22050;
    double maxEffectSeconds = 2.0;
    double minMusicSeconds = 60.0;
    double maxPeakDb = -0.5;       // effects
    double maxMusicPeakDb = -2.5;
    double minRmsDb = -45.0;
    double minPeakDb = -20.0;
    double maxEndDb = -30.0;       // effects fade out, no click at the end
    double minDistanceDb = 1.0;    // nearest other clip must differ at least this much
};

// Prints the table and the failures; returns the number of failed checks.
int PrintReport(std::vector<ClipStats>& clips, const ReportLimits& lim, uint64_t totalBytes);

}  // namespace sg
