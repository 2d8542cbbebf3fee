#pragma once
// Font families by the names the game's texts use, opened through SDL_ttf (FreeType
// with HarfBuzz shaping). A family maps to candidate files (a face index inside a
// collection such as NotoSansCJK-Regular.ttc); files are looked up in the configured
// folders, then $GAME_FONTS, <assets>/fonts and the usual system font folders. A
// family that is unknown or whose file is missing is logged once and drawn with
// NotoSans instead.
//
// One TTF_Font per (face, pixel size): SDL_ttf drops its glyph cache on every size
// change, which makes switching sizes on one font cost ~0.5 ms a call. Fonts are
// opened on first use and kept; beyond maxOpenFonts the least recently used are
// closed by Trim(). A CJK face costs about 2.7 MB per open size (a Latin face about
// 0.2 MB), which is what the cap bounds.
//
// But opening a CJK face again for one more size costs time (the collection is
// parsed anew), and best fit tries sizes nobody asked for, so a face that already has
// a font of its own serves further sizes from one spare font that changes size
// (~0.4 ms: the glyph cache starts over). A size the spare keeps coming back to
// (kVisitsForOwnFont times) gets a font of its own, opened on the worker.
//
// Files are read through one shared memory mapping each (FontFile.h): FreeType then
// parses and loads glyphs from memory, not through file reads and seeks. First use
// of a CJK face (bench_text, desktop): 0.4 ms to open plus 0.4 ms for the first
// label (0.8 + 0.9 read from the file); a phone is several times slower. So the game
// opens a language's fonts when it switches language (Preload on the loading
// screen, or PreloadAsync and keep drawing).
//
// Threads: a library is used by one thread (the main thread, or a text worker for
// a library of its own), except that PreloadAsync opens fonts on a worker. FreeType
// needs opening and closing faces serialised (one FT_Library is shared by all); a
// font opened by the worker is handed over only when ready, and never touched by
// the worker again.
#include "engine/text/Unicode.h"

#include <SDL_ttf.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::text {

using FaceId = int;
constexpr FaceId kNoFace = -1;
constexpr int kMaxFontPx = 512;

struct FontOptions {
    std::vector<std::string> directories;  // searched first, in order
    bool standardDirectories = true;       // then $GAME_FONTS, <assets>/fonts, system folders
    int maxOpenFonts = 24;
};

class FontLibrary {
public:
    explicit FontLibrary(FontOptions options = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // "NotoSans", "NotoSansSC", "NotoSansTC", "NotoSansHK", "NotoSansJP", "NotoSansKR",
    // "NotoSansDevanagari", "NotoSansThai".
    static std::vector<std::string> FamilyNames();

    // The face that draws this family. Falls back (logged once) to NotoSans; a bold
    // request without a bold file gets the regular face emboldened. kNoFace only when
    // not even NotoSans can be found.
    FaceId Resolve(std::string_view family, bool bold);
    // True when the family's own file was found (no fallback).
    bool IsInstalled(std::string_view family);
    // "<path>#<index>" of a face, for logs and tests.
    std::string Describe(FaceId face) const;

    // Whether the face has a glyph for cp (TTF_GlyphIsProvided32). Any open size of
    // the face answers; when none is open, it is opened at pxHint (the size the
    // caller is about to use), else at 16 px.
    bool Provides(FaceId face, char32_t cp, int pxHint = 0);
    // The face to draw cp with when `preferred` lacks it: the family usual for cp's
    // script (Han -> SC, kana -> JP, Hangul -> KR, ...), else `preferred` (which
    // then shows its missing-glyph box).
    FaceId FallbackFor(FaceId preferred, char32_t cp, int pxHint = 0);

    // The font of a face at a size (clamped to 1..kMaxFontPx), opened on first use
    // (or the face's spare set to that size, which the next Get of the face at
    // another size may change: use the font before asking for another);
    // nullptr when the face cannot be opened (logged once with its file), except that
    // a bold file that does not open is replaced by the regular face emboldened. The
    // pointer stays valid until the next Trim().
    TTF_Font* Get(FaceId face, int px);

    struct Metrics {
        int ascent = 0;   // pixels above the baseline
        int descent = 0;  // pixels below it (positive)
        int lineSkip = 0;
        int height = 0;   // TTF_FontHeight: a rendered run is this tall unless marks stick out
    };
    Metrics MetricsOf(FaceId face, int px);
    // Shaped advance width of a run (script set, left to right); cached.
    int TextWidth(FaceId face, int px, Script script, std::string_view utf8);
    // The run rendered white on transparent (TTF_RenderUTF8_Blended), or nullptr.
    SDL_Surface* Render(FaceId face, int px, Script script, const std::string& utf8);
    // Rows from the top of a surface Render made to its baseline.
    int BaselineOf(SDL_Surface* rendered, FaceId face, int px);
    // The family name and boldness a face was resolved for ("" for no face): what
    // names it to another library.
    std::pair<std::string, bool> FamilyOf(FaceId face) const;

    // Opens the family's regular (or bold) face at these sizes now and shapes a
    // sample, so the first frame that shows it does not pay for it.
    void Preload(std::string_view family, const std::vector<float>& sizes, bool bold = false);
    // The same on a worker thread (opening only), for the regular or the bold face;
    // returns at once. Fonts appear when ready; a Get in the meantime opens the font
    // itself. A face that cannot be opened is logged with its file, as by Get.
    void PreloadAsync(std::string_view family, const std::vector<float>& sizes, bool bold = false);
    void WaitForPreloads();
    // Whether the worker still has fonts to open.
    bool PreloadsPending();
    // Whether the face has a font of its own at this size (opened, not the spare).
    bool IsOpen(FaceId face, int px) const;

    // Closes the least recently used fonts above maxOpenFonts.
    void Trim();
    // Forgets cached run widths (fonts stay open).
    void ClearMeasurements() { _widths.clear(); }

    int OpenFonts() const;  // fonts of their own and spares
    long FontOpens() const;  // TTF_OpenFont calls so far (main thread and worker)

private:
    struct Face {
        std::string family;
        bool bold = false;
        std::string path;
        long index = 0;            // corrected when the collection says otherwise (under _mapMutex)
        long configuredIndex = 0;  // as the family table has it; never changes
        std::string expectedName;  // family name inside a collection, to check the index
        bool syntheticBold = false;
        bool broken = false;  // failed to open (logged)
        int probePx = 0;      // a size already open, for glyph queries (0: none yet)
        FaceId standIn = kNoFace;  // draws for a bold face whose file does not open (main thread)
        // The spare font and what it is set to, and how often each size came back to
        // it (main thread only).
        TTF_Font* spare = nullptr;
        int sparePx = 0;
        std::map<int, int> spareVisits;
    };
    struct Job {
        Face* face;
        FaceId id;
        int px;
    };
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    struct Candidate {
        std::string file;
        long index = 0;
        std::string expectedName;
    };
    struct Family {
        std::string name;
        std::vector<Candidate> regular, bold;
        std::string sample;  // shaped by Preload
    };

    static const std::vector<Family>& Families();
    static uint64_t Key(FaceId face, int px) { return (uint64_t(uint32_t(face)) << 32) | uint32_t(px); }
    std::string FindFile(const std::vector<Candidate>& candidates, Candidate& found) const;
    FaceId FaceFor(const std::string& family, bool bold, const std::string& path, const Candidate& c, bool synthetic);
    // Opens with the face index checked against the collection's family names.
    TTF_Font* OpenChecked(Face& face, int px, long& index);
    void Publish(FaceId id, int px, TTF_Font* font, long index, Face* face);
    static constexpr int kVisitsForOwnFont = 3;
    bool HasResident(FaceId id) const;
    // A font the worker was asked for: its queued job dropped (nullptr: open it
    // here), or, while the worker is opening it, the font once it is there.
    TTF_Font* TakeOverPreload(FaceId id, int px);
    // The face's spare font at px (opened on first use).
    TTF_Font* Spare(Face& face, FaceId id, int px);
    // Has the worker open (face, px).
    void Enqueue(Face* face, FaceId id, int px);
    // The family's regular file as an emboldened face, or kNoFace.
    FaceId EmboldenedRegular(const std::string& family);
    // Logs (once) that the face's file cannot be opened; Get answers nullptr from then
    // on (a bold face: its stand-in's fonts).
    void MarkBroken(Face& face);
    void Close(TTF_Font* font);
    void Worker();

    FontOptions _options;
    std::vector<std::string> _dirs;
    bool _ttfReady = false;
    std::vector<std::unique_ptr<Face>> _faces;
    std::map<std::string, FaceId, std::less<>> _resolved;  // "family|b" -> face
    std::set<std::string, std::less<>> _installed;
    std::unordered_map<std::string, int> _widths;
    uint64_t _clock = 0;

    // FreeType face creation and destruction, for every library in the process:
    // SDL_ttf shares one FT_Library among all fonts, and a second library (a text
    // worker's) opens and closes faces on its own thread.
    static std::mutex& FreeTypeMutex();
    mutable std::mutex _mapMutex;  // _open, Face::index/broken, _opens
    std::unordered_map<uint64_t, Open> _open;
    long _opens = 0;

    std::mutex _jobMutex;
    std::condition_variable _jobSignal, _idleSignal;
    std::deque<Job> _jobs;
    bool _busy = false;
    static constexpr uint64_t kNothingOpening = ~uint64_t(0);
    uint64_t _opening = kNothingOpening;  // the key the worker is opening
    bool _stop = false;
    std::thread _worker;
};

}  // namespace engine::text
