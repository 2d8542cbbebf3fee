// soundgen: renders every sound of the game into assets/sounds/ and checks them.
//   soundgen [--out DIR] [--only a,b,...]   render (all clips, or the named ones)
//   soundgen --report [--out DIR]           measure the files in DIR; exit 1 on a failed check
//   soundgen --list                          the catalogue
#include "Analysis.h"
#include "Clips.h"
#include "Synth.h"
#include "Wav.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#ifndef SOUNDGEN_DEFAULT_OUT
#define SOUNDGEN_DEFAULT_OUT "assets/sounds"
#endif

namespace fs = std::filesystem;
using namespace sg;

namespace {

constexpr double kMaxEffectRmsDb = -14.0;

// Effects: remove DC, cut the silent tail, keep within the length limit, soften the
// first samples, set the peak and cap the loudness. The music comes out finished.
void Finish(Buffer& b, const ClipRecipe& c) {
    if (c.music) return;
    HighpassInPlace(b, 25, kRate);
    TrimTail(b, -60.0, S(0.01));
    if (c.maxSeconds > 0 && b.size() > static_cast<size_t>(S(c.maxSeconds))) {
        b.resize(S(c.maxSeconds));
        FadeOut(b, S(c.maxSeconds * 0.15));
    }
    FadeIn(b, 16);
    NormalizePeak(b, c.peakDb);
    // Dense, sustained clips (a pure whistle, a held jingle) would sound far louder
    // than the percussive ones at the same peak: cap their average level too.
    double rmsDb = GainToDb(Rms(b));
    if (rmsDb > kMaxEffectRmsDb) Scale(b, DbToGain(kMaxEffectRmsDb - rmsDb));
}

int Render(const std::vector<ClipRecipe>& clips, const std::string& out, const std::set<std::string>& only) {
    fs::create_directories(out);
    int written = 0;
    for (const ClipRecipe& c : clips) {
        if (!only.empty() && !only.count(c.name)) continue;
        Rng rng(HashName(c.name));
        Buffer b = c.render(rng);
        Finish(b, c);
        std::string path = (fs::path(out) / (c.name + ".wav")).string();
        if (!WriteWav16(path, b, kRate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-24s %6.3f s  %s\n", c.name.c_str(), static_cast<double>(b.size()) / kRate, c.about.c_str());
        ++written;
    }
    std::printf("%d clips written to %s\n", written, out.c_str());
    return 0;
}

int Report(const std::vector<ClipRecipe>& clips, const std::string& dir) {
    std::vector<ClipStats> stats;
    uint64_t bytes = 0;
    std::set<std::string> known;
    for (const ClipRecipe& c : clips) {
        fs::path p = fs::path(dir) / (c.name + ".wav");
        known.insert(p.filename().string());
        std::error_code ec;
        auto size = fs::file_size(p, ec);
        if (!ec) bytes += size;
        stats.push_back(Analyse(c.name, p.string(), c.music));
    }
    int failures = PrintReport(stats, ReportLimits{}, bytes);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".wav" && !known.count(e.path().filename().string()))
            std::printf("note: %s is not in the catalogue\n", e.path().filename().string().c_str());
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = SOUNDGEN_DEFAULT_OUT;
    bool report = false, list = false;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--report") report = true;
        else if (a == "--list") list = true;
        else if (a == "--only" && i + 1 < argc) {
            std::stringstream ss(argv[++i]);
            for (std::string n; std::getline(ss, n, ',');) only.insert(n);
        } else {
            std::fprintf(stderr, "usage: soundgen [--out DIR] [--only a,b] | --report [--out DIR] | --list\n");
            return 2;
        }
    }
    std::vector<ClipRecipe> clips = AllClips();
    if (list) {
        for (const ClipRecipe& c : clips) std::printf("%-24s %s\n", c.name.c_str(), c.about.c_str());
        return 0;
    }
    for (const std::string& n : only) {
        bool found = false;
        for (const ClipRecipe& c : clips) found = found || c.name == n;
        if (!found) {
            std::fprintf(stderr, "soundgen: no clip named '%s'\n", n.c_str());
            return 2;
        }
    }
    if (report) return Report(clips, out);
    return Render(clips, out, only);
}
