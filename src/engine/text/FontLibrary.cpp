/*
 * Turns family names into faces, and faces at pixel sizes into SDL_ttf fonts that measure and
 * render text. Resolve finds a family's file through a fixed table and hands out a FaceId, an
 * index into a list that only grows. Get turns that id and a size into a font: one already open,
 * the face's spare or a fresh one. A worker thread opens queued sizes into the same map of open
 * fonts. Separate mutexes guard the job queue, the map and FreeType's opening and closing; none of
 * the three is taken while another is held, so they cannot deadlock among themselves.
 */
#include "engine/text/FontLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/BackgroundThread.h"
#include "engine/text/FontFile.h"
#include "engine/text/Utf8.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace engine::text {
namespace {

constexpr const char* kLatin = "NotoSans";
constexpr size_t kWidthCacheLimit = 16384;

// Sizes are clamped before they go into a key, so 0 and 1 share one font, as do 600 and 512. No
// open font ever has size 0, which leaves 0 free to mean "none yet" in probePx.
int ClampPx(int px) { return std::clamp(px, 1, kMaxFontPx); }

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

// A template because Candidate is a private type of FontLibrary, which a free function here cannot
// name.
template <class Candidates>
std::vector<std::string> FileNames(const Candidates& candidates) {
    std::vector<std::string> files;
    for (const auto& c : candidates) files.push_back(c.file);
    return files;
}

}  // namespace

// Built once, on the first call, and never changed, so pointers and iterators into the table stay
// valid. Candidates are listed in order of preference.
const std::vector<FontLibrary::Family>& FontLibrary::Families() {
    // For "NotoSansJP" with region "JP" the regular candidates are face 0 of the two collections,
    // expected to be called "Noto Sans CJK JP", then NotoSansCJKjp-Regular.otf,
    // NotoSansJP-Regular.otf and NotoSansJP-Regular.ttf. The single files have an empty expected
    // name, which switches off the name check in OpenChecked.
    auto cjk = [](const char* name, long index, const char* region, const char* sample) {
        std::string r = region, n = std::string("Noto Sans CJK ") + r;
        std::string lower = r;
        // The cast matters: std::tolower is undefined for negative values, which a plain char can
        // hold.
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        Family f;
        f.name = name;
        f.regular = {{"NotoSansCJK-Regular.ttc", index, n}, {"NotoSansCJK-Regular.otc", index, n},
                     {"NotoSansCJK" + lower + "-Regular.otf", 0, ""}, {std::string(name) + "-Regular.otf", 0, ""},
                     {std::string(name) + "-Regular.ttf", 0, ""}};
        f.bold = {{"NotoSansCJK-Bold.ttc", index, n}, {"NotoSansCJK-Bold.otc", index, n},
                  {"NotoSansCJK" + lower + "-Bold.otf", 0, ""}, {std::string(name) + "-Bold.otf", 0, ""},
                  {std::string(name) + "-Bold.ttf", 0, ""}};
        f.sample = sample;
        return f;
    };
    auto single = [](const char* name, const char* sample) {
        Family f;
        f.name = name;
        f.regular = {{std::string(name) + "-Regular.ttf", 0, ""}, {std::string(name) + "-Regular.otf", 0, ""}};
        f.bold = {{std::string(name) + "-Bold.ttf", 0, ""}, {std::string(name) + "-Bold.otf", 0, ""}};
        f.sample = sample;
        return f;
    };
    // Face order inside the Noto CJK collections: JP, KR, SC, TC, HK (then the Mono faces).
    static const std::vector<Family> families = {
        single(kLatin, "Gold 0123456789 Золото"),
        cjk("NotoSansJP", 0, "JP", "ゴールド 日本語 0123456789"),
        cjk("NotoSansKR", 1, "KR", "골드 한국어 0123456789"),
        cjk("NotoSansSC", 2, "SC", "金币 中文 0123456789"),
        cjk("NotoSansTC", 3, "TC", "金幣 中文 0123456789"),
        cjk("NotoSansHK", 4, "HK", "金幣 中文 0123456789"),
        single("NotoSansDevanagari", "सोना हिन्दी क्ष"),
        single("NotoSansThai", "ทอง ภาษาไทย"),
    };
    return families;
}

std::vector<std::string> FontLibrary::FamilyNames() {
    std::vector<std::string> names;
    for (const auto& f : Families()) names.push_back(f.name);
    return names;
}

FontLibrary::FontLibrary(FontOptions options) : _options(std::move(options)) {
    _dirs = _options.directories;
    if (_options.standardDirectories) {
        // An empty variable is skipped, since an empty folder joined with a file name would search
        // the working directory.
        if (const char* env = std::getenv("GAME_FONTS"); env && *env) _dirs.emplace_back(env);
        _dirs.push_back(AssetStore::Root() + "/fonts");
        for (const char* d : {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/noto",
                              "/usr/share/fonts/noto-cjk", "/usr/share/fonts/google-noto",
                              "/usr/share/fonts/google-noto-cjk", "/system/fonts"})
            _dirs.emplace_back(d);
    }
    // SDL_ttf counts its TTF_Init calls, so several libraries can each start it, and the
    // destructor calls TTF_Quit only if this one succeeded. After a failure the object still
    // works, but OpenChecked returns nullptr for every face.
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) Log::Error(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
}

// The order matters. The worker must be joined before any font is closed, because it may still be
// opening one, which it publishes into _open and which the loop below then closes. TTF_Quit comes
// last, when no font is left.
FontLibrary::~FontLibrary() {
    {
        std::lock_guard lock(_jobMutex);
        _stop = true;
        _jobs.clear();
    }
    _jobSignal.notify_all();
    if (_worker.joinable()) _worker.join();
    for (auto& [key, open] : _open) Close(open.font);
    _open.clear();
    for (auto& face : _faces)
        if (face->spare) Close(face->spare);
    if (_ttfReady) TTF_Quit();
}

// Candidates are the outer loop, so a preferred file in the last folder wins over a lesser one in
// the first. With the error code a folder that is absent or unreadable counts as a miss instead of
// throwing. Returns an empty string, with found untouched, when nothing matches.
std::string FontLibrary::FindFile(const std::vector<Candidate>& candidates, Candidate& found) const {
    std::error_code ec;
    for (const auto& c : candidates)
        for (const auto& dir : _dirs) {
            std::filesystem::path p = std::filesystem::path(dir) / c.file;
            if (std::filesystem::is_regular_file(p, ec)) {
                found = c;
                return p.string();
            }
        }
    return {};
}

// Returns the existing face for the same file, index, name and boldening, or adds one. Faces are
// never removed and are held by unique_ptr, so both the ids and the Face pointers stored in jobs
// stay good while the vector grows.
FaceId FontLibrary::FaceFor(const std::string& family, bool bold, const std::string& path, const Candidate& c,
                            bool synthetic) {
    for (size_t i = 0; i < _faces.size(); ++i) {
        const Face& f = *_faces[i];
        // Compares configuredIndex, not index: index may have been corrected since, which would
        // make the same candidate look new, and the worker can write it at the same time.
        if (f.path == path && f.syntheticBold == synthetic && f.configuredIndex == c.index &&
            f.expectedName == c.expectedName)
            return FaceId(i);
    }
    auto f = std::make_unique<Face>();
    f->family = family;
    f->bold = bold;
    f->path = path;
    f->index = c.index;
    f->configuredIndex = c.index;
    f->expectedName = c.expectedName;
    f->syntheticBold = synthetic;
    _faces.push_back(std::move(f));
    return FaceId(_faces.size() - 1);
}

FaceId FontLibrary::Resolve(std::string_view familyName, bool bold) {
    // Regular and bold are remembered apart, as "NotoSansSC|r" and "NotoSansSC|b". A fallback is
    // stored under the name that was asked for, so its message is logged once per name and weight.
    std::string key = std::string(familyName) + (bold ? "|b" : "|r");
    if (auto it = _resolved.find(key); it != _resolved.end()) return it->second;
    _resolved[key] = kNoFace;  // guards the fallback recursion

    const auto& families = Families();
    auto known = std::find_if(families.begin(), families.end(), [&](const Family& f) { return f.name == familyName; });
    FaceId id = kNoFace;
    if (known == families.end()) {
        Log::Warning("font family '" + std::string(familyName) + "' is unknown; using " + kLatin);
        id = Resolve(kLatin, bold);
    } else {
        Candidate c;
        std::string path = FindFile(bold ? known->bold : known->regular, c);
        if (!path.empty()) {
            id = FaceFor(known->name, bold, path, c, false);
        } else if (bold && !(path = FindFile(known->regular, c)).empty()) {
            Log::Warning("font " + known->name + ": none of " + Joined(FileNames(known->bold)) + " found in " +
                         Joined(_dirs) + "; emboldening the regular face " + path);
            id = FaceFor(known->name, bold, path, c, true);
        }
        if (id != kNoFace) {
            _installed.insert(known->name);
        } else if (known->name == kLatin) {
            Log::Error("font " + known->name + ": none of " + Joined(FileNames(known->regular)) + " found in " +
                       Joined(_dirs) + "; text cannot be drawn");
        } else {
            Log::Error("font " + known->name + ": none of " + Joined(FileNames(known->regular)) + " found in " +
                       Joined(_dirs) + "; using " + kLatin);
            id = Resolve(kLatin, bold);
        }
    }
    _resolved[key] = id;
    return id;
}

bool FontLibrary::IsInstalled(std::string_view family) {
    // Resolving fills _installed as a side effect, and only when one of the family's own files was
    // found, so a family drawn with NotoSans is absent from it.
    Resolve(family, false);
    return _installed.count(family) > 0;
}

std::string FontLibrary::Describe(FaceId face) const {
    // The range check also catches kNoFace, which is -1. The lock below is for index, which the
    // worker may be correcting.
    if (face < 0 || size_t(face) >= _faces.size()) return "(no face)";
    std::lock_guard lock(_mapMutex);
    const Face& f = *_faces[size_t(face)];
    return f.path + "#" + std::to_string(f.index) + (f.syntheticBold ? " (emboldened)" : "");
}

namespace {

// The 1 hands the stream to SDL_ttf, which closes it along with the font. The path is used only
// when there is no mapping; a mapped file that fails to open is not tried again.
TTF_Font* OpenAt(const std::string& path, int px, long index) {
    if (SDL_RWops* mapped = MappedFontFile(path)) return TTF_OpenFontIndexRW(mapped, 1, px, index);
    return TTF_OpenFontIndex(path.c_str(), px, index);
}

}  // namespace

// The incoming value of index is ignored: it is set to the face's current index, then to the one
// that really matched. Works on copies taken under _mapMutex, so that lock is not held during the
// slow open. Returns nullptr on failure and leaves marking the face broken to the caller.
TTF_Font* FontLibrary::OpenChecked(Face& face, int px, long& index) {
    if (!_ttfReady) return nullptr;
    std::string path, expected;
    bool synthetic;
    {
        std::lock_guard lock(_mapMutex);
        path = face.path;
        index = face.index;
        expected = face.expectedName;
        synthetic = face.syntheticBold;
    }
    // Held through the whole search. Fonts are therefore closed below with TTF_CloseFont directly;
    // Close would lock this non-recursive mutex a second time and hang.
    std::lock_guard ft(FreeTypeMutex());
    TTF_Font* font = OpenAt(path, px, index);
    // Only a collection with an expected name is checked. If face 2 should be "Noto Sans CJK SC"
    // but reports another name, each face is opened in turn until one matches; if none does, the
    // font from the original index is kept.
    if (font && !expected.empty() && TTF_FontFaces(font) > 1) {
        const char* name = TTF_FontFaceFamilyName(font);
        if (!name || expected != name) {
            // Not the face we were told: find it by name in the collection.
            long faces = TTF_FontFaces(font);
            for (long i = 0; i < faces; ++i) {
                TTF_Font* other = OpenAt(path, px, i);
                const char* n = other ? TTF_FontFaceFamilyName(other) : nullptr;
                if (n && expected == n) {
                    Log::Warning("font " + path + ": '" + expected + "' is face " + std::to_string(i) + ", not " +
                                 std::to_string(index));
                    TTF_CloseFont(font);
                    font = other;
                    index = i;
                    break;
                }
                if (other) TTF_CloseFont(other);
            }
        }
    }
    if (font) {
        if (synthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        // Unhinted, as phones draw text: at the UI's sizes (18 px and up) hinting
        // buys little, and running a TrueType font's hinting program made each
        // first use of a glyph two to three times dearer (a Hindi paragraph took
        // 7 ms to lay out instead of 2.5).
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    return font;
}

// Used when a bold file exists but will not open. FaceFor returns the same id if this emboldened
// face was made before, for instance by Resolve.
FaceId FontLibrary::EmboldenedRegular(const std::string& family) {
    const auto& families = Families();
    auto known = std::find_if(families.begin(), families.end(), [&](const Family& f) { return f.name == family; });
    Candidate c;
    std::string path = known == families.end() ? std::string() : FindFile(known->regular, c);
    if (path.empty()) return kNoFace;
    Log::Warning("font " + family + " bold: emboldening the regular face " + path + " instead");
    return FaceFor(family, true, path, c, true);
}

// Must run on the thread whose open failed, before other SDL calls, because TTF_GetError reads a
// per-thread message. The flag is tested and set under one lock, so the message appears once even
// if both threads fail on the face.
void FontLibrary::MarkBroken(Face& face) {
    std::lock_guard lock(_mapMutex);
    if (!face.broken)
        Log::Error("font " + face.family + (face.bold ? " bold" : "") + ": cannot open " + face.path + "#" +
                   std::to_string(face.index) + ": " + TTF_GetError());
    face.broken = true;
}

std::mutex& FontLibrary::FreeTypeMutex() {
    static std::mutex mutex;
    return mutex;
}

// Takes FreeTypeMutex itself, so callers must not hold it. They also release _mapMutex first,
// since this can wait for a whole font to open on the other thread.
void FontLibrary::Close(TTF_Font* font) {
    std::lock_guard ft(FreeTypeMutex());
    TTF_CloseFont(font);
}

// Hands a finished font to the map, after which it belongs to the map. If the other thread got
// there first, try_emplace keeps the earlier font, whose pointer may already be in use, and the
// new one is closed. Storing the index spares later opens the search by name.
void FontLibrary::Publish(FaceId id, int px, TTF_Font* font, long index, Face* face) {
    bool duplicate = false;
    {
        std::lock_guard lock(_mapMutex);
        ++_opens;
        face->index = index;
        auto [it, inserted] = _open.try_emplace(Key(id, px), Open{font, _clock});
        duplicate = !inserted;
    }
    if (duplicate) Close(font);
}

// Tries the cheapest source first: the font already open at this size, then the spare if the face
// has any font of its own, then a preload in progress, and only then a new open. With 18 px open,
// a request for 24 px gets the spare set to 24.
TTF_Font* FontLibrary::Get(FaceId id, int px) {
    if (id < 0 || size_t(id) >= _faces.size()) return nullptr;
    px = ClampPx(px);
    Face& face = *_faces[size_t(id)];
    bool broken = false;
    {
        std::lock_guard lock(_mapMutex);
        if (auto it = _open.find(Key(id, px)); it != _open.end()) {
            it->second.lastUse = ++_clock;
            face.probePx = px;
            return it->second.font;
        }
        // Copied under the lock because the worker can set it too.
        broken = face.broken;
    }
    if (broken) {
        if (!face.bold || face.syntheticBold) return nullptr;
        // A bold file that does not open: the regular face emboldened draws instead.
        if (face.standIn == kNoFace) face.standIn = EmboldenedRegular(face.family);
        return face.standIn == kNoFace ? nullptr : Get(face.standIn, px);
    }
    if (HasResident(id)) return Spare(face, id, px);
    if (TTF_Font* preloaded = TakeOverPreload(id, px)) return preloaded;
    long index = 0;
    TTF_Font* font = OpenChecked(face, px, index);
    if (!font) {
        MarkBroken(face);
        return face.bold && !face.syntheticBold ? Get(id, px) : nullptr;  // its stand-in
    }
    Publish(id, px, font, index, &face);
    std::lock_guard lock(_mapMutex);
    auto& open = _open.at(Key(id, px));  // ours, or the worker's if it won the race
    open.lastUse = ++_clock;
    face.probePx = px;
    return open.font;
}

// The worker removes a job and sets _opening under one lock, so a requested key is either queued,
// being opened or finished, with no gap between. Returns nullptr if it was only queued, never
// requested, or failed to open.
TTF_Font* FontLibrary::TakeOverPreload(FaceId id, int px) {
    const uint64_t key = Key(id, px);
    {
        std::unique_lock lock(_jobMutex);
        // Queued: opened here instead, now. Being opened: opening it a second time
        // would take as long and then be thrown away.
        std::erase_if(_jobs, [&](const Job& j) { return Key(j.id, j.px) == key; });
        // The wait releases _jobMutex, and the worker clears _opening and signals each time it
        // comes back for a new job, whether the last one succeeded or not.
        _idleSignal.wait(lock, [&] { return _opening != key; });
    }
    std::lock_guard lock(_mapMutex);
    auto it = _open.find(key);
    if (it == _open.end()) return nullptr;
    it->second.lastUse = ++_clock;
    _faces[size_t(id)]->probePx = px;
    return it->second.font;
}

bool FontLibrary::HasResident(FaceId id) const {
    std::lock_guard lock(_mapMutex);
    // The upper half of a key is the face and the lower half the size: face 3 at 24 px is
    // 0x0000000300000018.
    return std::any_of(_open.begin(), _open.end(), [&](const auto& e) { return (e.first >> 32) == uint32_t(id); });
}

// There is one spare per face, so the returned font holds px only until the face is asked for
// another size.
TTF_Font* FontLibrary::Spare(Face& face, FaceId id, int px) {
    if (!face.spare) {
        long index = 0;
        face.spare = OpenChecked(face, px, index);
        if (!face.spare) {
            MarkBroken(face);
            return Get(id, px);  // the bold stand-in, or nothing
        }
        std::lock_guard lock(_mapMutex);
        ++_opens;
        face.index = index;
        face.sparePx = px;
        return face.spare;
    }
    // A request for the current size keeps the glyph cache and does not count as a visit.
    if (face.sparePx != px) {
        if (TTF_SetFontSize(face.spare, px) != 0) return nullptr;
        // Counts size changes only. A spare opened at 20 and then asked for 24, 20, 24, 20, 24
        // reaches the third visit of 24 at the last step and queues it. Testing for equality
        // queues a size once; until the worker delivers, the spare goes on serving it.
        face.sparePx = px;
        // A size the spare keeps coming back to gets a font of its own.
        if (++face.spareVisits[px] == kVisitsForOwnFont) Enqueue(&face, id, px);
    }
    return face.spare;
}

bool FontLibrary::Provides(FaceId face, char32_t cp, int pxHint) {
    if (face < 0 || size_t(face) >= _faces.size()) return false;
    Face& f = *_faces[size_t(face)];
    TTF_Font* font = nullptr;
    {
        // Any size will do (glyph coverage does not depend on it), including fonts
        // the worker opened.
        std::lock_guard lock(_mapMutex);
        // While probePx is 0, or after Trim closed that size, this lookup misses and the scan
        // takes any open size of the face. The size found is remembered for next time.
        auto it = _open.find(Key(face, f.probePx));
        if (it == _open.end())
            it = std::find_if(_open.begin(), _open.end(), [&](const auto& e) { return (e.first >> 32) == uint32_t(face); });
        if (it != _open.end()) {
            it->second.lastUse = ++_clock;
            // The cast keeps the lower 32 bits of the key, the pixel size.
            f.probePx = int(uint32_t(it->first));
            font = it->second.font;
        }
    }
    if (!font) font = Get(face, pxHint > 0 ? pxHint : 16);
    return font && TTF_GlyphIsProvided32(font, cp) != 0;
}

// Keeps the weight of the preferred face, so a bold text gets bold fallbacks; kNoFace counts as
// regular.
FaceId FontLibrary::FallbackFor(FaceId preferred, char32_t cp, int pxHint) {
    bool bold = preferred >= 0 && size_t(preferred) < _faces.size() && _faces[size_t(preferred)]->bold;
    std::vector<const char*> chain;
    switch (ScriptOf(cp)) {
        case Script::Han: chain = {"NotoSansSC", "NotoSansJP", "NotoSansKR", "NotoSansTC"}; break;
        case Script::Hiragana:
        case Script::Katakana: chain = {"NotoSansJP"}; break;
        case Script::Hangul: chain = {"NotoSansKR"}; break;
        case Script::Devanagari: chain = {"NotoSansDevanagari"}; break;
        case Script::Thai: chain = {"NotoSansThai"}; break;
        default: chain = {kLatin, "NotoSansSC"}; break;  // CJK faces carry many symbols
    }
    for (const char* family : chain) {
        FaceId f = Resolve(family, bold);
        // A family that is not installed resolves to NotoSans, so the glyph is checked on whatever
        // face came back. The preferred face is skipped, since the caller already found it
        // lacking.
        if (f != preferred && Provides(f, cp, pxHint)) return f;
    }
    return preferred;
}

FontLibrary::Metrics FontLibrary::MetricsOf(FaceId face, int px) {
    TTF_Font* font = Get(face, px);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative number; -5 becomes 5 here.
    return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font), TTF_FontHeight(font)};
}

// A cached width is returned without opening a font, so it outlives Trim.
int FontLibrary::TextWidth(FaceId face, int px, Script script, std::string_view utf8) {
    if (utf8.empty()) return 0;
    px = ClampPx(px);
    // The separators keep face 1 at 12 px ("1:12:") apart from face 11 at 2 px ("11:2:"). The text
    // comes last, so colons inside it do no harm. The script is part of the key because it affects
    // shaping.
    std::string key = std::to_string(face) + ':' + std::to_string(px) + ':' + ScriptTag(script) + ':';
    key += utf8;
    if (auto it = _widths.find(key); it != _widths.end()) return it->second;
    TTF_Font* font = Get(face, px);
    int w = 0, h = 0;
    if (font) {
        // Set before each use, since runs of different scripts share the font and it keeps the
        // last setting.
        TTF_SetFontScriptName(font, ScriptTag(script));
        // A string_view need not end in a zero byte, which the C call requires.
        std::string text(utf8);
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    }
    // The whole cache is dropped at the limit rather than single entries, so it never holds more
    // than 16384 widths and needs no record of age.
    if (_widths.size() >= kWidthCacheLimit) _widths.clear();
    _widths.emplace(std::move(key), w);
    return w;
}

// The caller owns the surface and frees it with SDL_FreeSurface. Renders are not cached, unlike
// widths.
SDL_Surface* FontLibrary::Render(FaceId face, int px, Script script, const std::string& utf8) {
    TTF_Font* font = Get(face, px);
    if (!font || utf8.empty()) return nullptr;
    TTF_SetFontScriptName(font, ScriptTag(script));
    return TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

namespace {

// Expects four bytes per pixel with alpha in the top byte, as blended SDL_ttf surfaces have, and a
// surface already locked if it needs locking. Rows are stepped by pitch, which may be larger than
// the width in bytes.
bool RowHasInk(const SDL_Surface* s, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
    for (int x = 0; x < s->w; ++x)
        if (row[x] >> 24) return true;
    return false;
}

}  // namespace

// SDL_ttf makes the surface one font height tall with the baseline at the ascent,
// and grows it when marks reach past the ascent or descent; ink on the first row
// means it grew at the top.
int FontLibrary::BaselineOf(SDL_Surface* s, FaceId face, int px) {
    const Metrics m = MetricsOf(face, px);
    // With height 30, ascent 24 and a surface of 36 rows, extra is 6. Ink on the top row alone
    // gives 24 + 6 = 30, and ink on both edges gives 27, an even split because the true shares are
    // not known. Otherwise the baseline stays at 24.
    int extra = s->h - m.height;
    if (extra <= 0 || s->format->BytesPerPixel != 4) return m.ascent;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool top = RowHasInk(s, 0), bottom = RowHasInk(s, s->h - 1);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (top && !bottom) return m.ascent + extra;
    if (top && bottom) return m.ascent + extra / 2;
    return m.ascent;
}

// Needs no lock: family and bold are set when a face is made and never change. For a family that
// fell back this names NotoSans, not the name asked for.
std::pair<std::string, bool> FontLibrary::FamilyOf(FaceId face) const {
    if (face < 0 || size_t(face) >= _faces.size()) return {};
    return {_faces[size_t(face)]->family, _faces[size_t(face)]->bold};
}

void FontLibrary::Preload(std::string_view family, const std::vector<float>& sizes, bool bold) {
    FaceId face = Resolve(family, bold);
    const auto& families = Families();
    auto known = std::find_if(families.begin(), families.end(), [&](const Family& f) { return f.name == family; });
    // An unknown family is warmed up with digits only, which leaves the script at Common.
    std::string sample = known != families.end() ? known->sample : "0123456789";
    for (float s : sizes) {
        int px = ClampPx(int(std::lround(s)));
        if (!Get(face, px)) continue;
        Script script = Script::Common;
        for (char32_t cp : ToUtf32(sample))
            if (ScriptOf(cp) != Script::Common) {
                script = ScriptOf(cp);
                break;
            }
        // The surface is thrown away; what stays is the font's glyph cache, filled by drawing the
        // sample.
        if (SDL_Surface* warm = Render(face, px, script, sample)) SDL_FreeSurface(warm);
    }
}

// Resolves on the calling thread, so the worker needs no access to _faces or _resolved and works
// from the Face pointer in its job. Sizes are rounded and clamped as Preload does, so 23.6 gives
// the key for 24 that Get will look up.
void FontLibrary::PreloadAsync(std::string_view family, const std::vector<float>& sizes, bool bold) {
    FaceId id = Resolve(family, bold);
    if (id == kNoFace) return;
    for (float s : sizes) Enqueue(_faces[size_t(id)].get(), id, ClampPx(int(std::lround(s))));
}

void FontLibrary::Enqueue(Face* face, FaceId id, int px) {
    {
        std::lock_guard lock(_jobMutex);
        _jobs.push_back({face, id, px});
        // The thread starts with the first job and is joined only by the destructor, so joinable
        // means it is running. It waits for _jobMutex until this block ends. A signal sent before
        // it sleeps is not lost, as it checks the queue first.
        if (!_worker.joinable()) _worker = std::thread([this] {
            MarkBackgroundThread();
            Worker();
            SDL_TLSCleanup();  // SDL keeps an error buffer per thread; std::threads must free it
        });
    }
    _jobSignal.notify_one();
}

void FontLibrary::WaitForPreloads() {
    std::unique_lock lock(_jobMutex);
    // An empty queue is not enough: the last job has left it while its font is still being opened,
    // which _busy covers.
    _idleSignal.wait(lock, [&] { return _jobs.empty() && !_busy; });
}

bool FontLibrary::IsOpen(FaceId face, int px) const {
    std::lock_guard lock(_mapMutex);
    return _open.count(Key(face, ClampPx(px))) > 0;
}

bool FontLibrary::PreloadsPending() {
    std::lock_guard lock(_jobMutex);
    return !_jobs.empty() || _busy;
}

// The state is reset at the top of the loop, so a job that was skipped, failed or finished wakes
// the waiters in the same way.
void FontLibrary::Worker() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_jobMutex);
            _busy = false;
            _opening = kNothingOpening;
            _idleSignal.notify_all();
            _jobSignal.wait(lock, [&] { return _stop || !_jobs.empty(); });
            // Checked before the queue, so shutdown does not wait for jobs that have not started.
            if (_stop) return;
            job = _jobs.front();
            _jobs.pop_front();
            _busy = true;
            _opening = Key(job.id, job.px);
        }
        {
            std::lock_guard lock(_mapMutex);
            // The same size may be queued twice, or opened by Get meanwhile; such jobs end here
            // without an open.
            if (_open.count(Key(job.id, job.px)) || job.face->broken) continue;
        }
        // Called with no lock held, so Get can still serve other fonts in the meantime.
        MakeWayForFrame();
        long index = 0;
        // Opening only: the font is not shaped with here, so the main thread may
        // draw with other fonts meanwhile.
        if (TTF_Font* font = OpenChecked(*job.face, job.px, index)) Publish(job.id, job.px, font, index, job.face);
        else MarkBroken(*job.face);
    }
}

// With a cap of 24 and 27 fonts open, the three with the lowest lastUse are closed. Pointers from
// Get must not be kept across this call. Spares are neither counted nor closed.
void FontLibrary::Trim() {
    std::vector<TTF_Font*> closing;
    {
        std::lock_guard lock(_mapMutex);
        if (int(_open.size()) <= _options.maxOpenFonts) return;
        std::vector<std::pair<uint64_t, uint64_t>> byAge;  // lastUse, key
        for (const auto& [key, open] : _open) byAge.emplace_back(open.lastUse, key);
        std::sort(byAge.begin(), byAge.end());
        // A negative cap counts as zero; converted to size_t as it is, it would become a huge
        // number.
        size_t excess = _open.size() - size_t(std::max(0, _options.maxOpenFonts));
        for (size_t i = 0; i < excess; ++i) {
            closing.push_back(_open[byAge[i].second].font);
            _open.erase(byAge[i].second);
        }
    }
    // Closed after _mapMutex is released, because the worker may hold FreeTypeMutex for a whole
    // open.
    for (TTF_Font* f : closing) Close(f);
}

// Includes spares, so the result can be above maxOpenFonts even right after Trim.
int FontLibrary::OpenFonts() const {
    std::lock_guard lock(_mapMutex);
    const auto spares = std::count_if(_faces.begin(), _faces.end(), [](const auto& f) { return f->spare != nullptr; });
    return int(_open.size() + size_t(spares));
}

// Counts each font that was published, duplicates included, and each spare. Failed opens and the
// extra ones made while searching a collection are left out.
long FontLibrary::FontOpens() const {
    std::lock_guard lock(_mapMutex);
    return _opens;
}

}  // namespace engine::text
