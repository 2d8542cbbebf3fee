/*
 * Finds the byte offsets where unspaced text may be broken. SpacelessBreaks converts the text to
 * UTF-16, runs the calling thread's ICU iterator over it and maps the boundaries back to UTF-8
 * offsets. When ICU is not built in, didn't open or refuses the text, ClusterBreaks supplies the
 * offsets instead, so callers get a usable answer either way.
 */
#include "engine/text/WordBreaks.h"

#include "engine/log/Log.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#if GAME_TEXT_ICU
#include <unicode/ubrk.h>
#endif

#include <string>

namespace engine::text {

#if GAME_TEXT_ICU
namespace {

// One line-break iterator per thread: opening one loads the rules and the Thai
// dictionary, setting new text on it is cheap.
class LineIterator {
public:
    LineIterator() {
        UErrorCode status = U_ZERO_ERROR;
        _it = ubrk_open(UBRK_LINE, "th", nullptr, 0, &status);
        if (U_FAILURE(status)) {
            Log::Error(std::string("text: ICU's Thai line breaking is not available (") + u_errorName(status) +
                       "); Thai lines break between clusters");
            if (_it) ubrk_close(_it);
            _it = nullptr;
        }
    }
    ~LineIterator() {
        if (_it) ubrk_close(_it);
    }
    LineIterator(const LineIterator&) = delete;
    LineIterator& operator=(const LineIterator&) = delete;

    UBreakIterator* Get() const { return _it; }

private:
    UBreakIterator* _it = nullptr;
};

// An iterator holds its current text and position, so two threads can't share one. Each thread
// opens its own on first use, and logs its own error if that fails.
LineIterator& Iterator() {
    thread_local LineIterator iterator;
    return iterator;
}

}  // namespace
#endif

namespace {

std::vector<size_t> ClusterBreaks(std::string_view utf8) {
    std::vector<size_t> out;
    char32_t prev = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        // Offset 0 is skipped because a break before the first cluster would leave an empty line.
        if (start > 0 && !ContinuesCluster(prev, cp)) out.push_back(start);
        prev = cp;
    }
    return out;
}

}  // namespace

bool HasWordDictionary() {
#if GAME_TEXT_ICU
    // Opens the calling thread's iterator if it has none yet, so the first call bears the loading
    // cost.
    return Iterator().Get() != nullptr;
#else
    return false;
#endif
}

std::vector<size_t> SpacelessBreaks(std::string_view utf8) {
#if GAME_TEXT_ICU
    UBreakIterator* it = Iterator().Get();
    if (!it) return ClusterBreaks(utf8);
    // ICU counts in UTF-16 units; keep each unit's byte offset to map back.
    std::u16string units;
    std::vector<size_t> byteAt;
    units.reserve(utf8.size());
    byteAt.reserve(utf8.size() + 1);
    for (size_t pos = 0; pos < utf8.size();) {
        const size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        // A code point past U+FFFF takes two units, both mapped to its first byte. U+1F600 becomes
        // D83D DE00.
        if (cp >= 0x10000) {
            units.push_back(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            byteAt.push_back(start);
            byteAt.push_back(start);
        } else {
            units.push_back(char16_t(cp));
            byteAt.push_back(start);
        }
    }
    byteAt.push_back(utf8.size());
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(it, reinterpret_cast<const UChar*>(units.data()), int32_t(units.size()), &status);
    if (U_FAILURE(status)) return ClusterBreaks(utf8);
    std::vector<size_t> out;
    // Starting after 0 and stopping before units.size() leaves out both ends of the text, which
    // are boundaries to ICU but not places to break.
    for (int32_t b = ubrk_following(it, 0); b != UBRK_DONE && size_t(b) < units.size(); b = ubrk_next(it))
        out.push_back(byteAt[size_t(b)]);
    static const UChar kEmpty[1] = {0};
    // ICU keeps a pointer to the text rather than a copy, and units is destroyed on return. The
    // static empty buffer outlives the call, so the iterator isn't left pointing at freed memory.
    ubrk_setText(it, kEmpty, 0, &status);  // the text is ours only for this call
    return out;
#else
    return ClusterBreaks(utf8);
#endif
}

}  // namespace engine::text
