/*
 * Decodes, encodes and walks UTF-8, with Utf8SequenceAt as the one judge of what is well formed.
 * The decoding, copying and boundary functions call it and treat a result of 0 as a single bad
 * byte, which keeps their loops moving and makes them agree on where code points start. AppendUtf8
 * is the way back from code point to bytes. No state is kept between calls.
 */
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Writes *cp only on success, so a caller's preset value survives a malformed sequence.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t pos, char32_t* cp) {
    if (pos >= s.size()) return 0;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    // The lead byte's high bits give the length. A stray continuation byte (0x80-0xBF) or a lead
    // from 0xF8 up matches no pattern and gives 0.
    const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || pos + n > s.size()) return 0;
    // Keeps the lead's payload bits; each continuation byte then adds six. E2 82 AC gives 0x2,
    // then 0x82, then 0x20AC.
    char32_t v = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t i = 1; i < n; ++i) {
        if (!IsContinuation(byte(pos + i))) return 0;
        v = (v << 6) | (byte(pos + i) & 0x3F);
    }
    // Indexed by length: the smallest value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kLeast[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    if (cp) *cp = v;
    return n;
}

char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    char32_t cp = kReplacement;
    const std::size_t n = Utf8SequenceAt(s, pos, &cp);
    // Moves by one even at the end of the text, so callers loop while pos < size.
    pos += n ? n : 1;
    return n ? cp : kReplacement;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) out += DecodeUtf8(utf8, pos);
    return out;
}

std::string SanitizeUtf8(std::string_view utf8) {
    std::string out;
    // Only a first guess: each replaced byte grows from one to three.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t n = Utf8SequenceAt(utf8, pos);
        if (n) out.append(utf8.substr(pos, n));
        else AppendUtf8(out, kReplacement);
        pos += n ? n : 1;
    }
    return out;
}

namespace utf8 {

std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i = NextBoundary(s, i)) ++n;
    return n;
}

std::size_t NextBoundary(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return s.size();
    const std::size_t n = Utf8SequenceAt(s, pos);
    return pos + (n ? n : 1);
}

std::size_t PrevBoundary(std::string_view s, std::size_t pos) {
    if (pos == 0) return 0;
    if (pos > s.size()) pos = s.size();
    // Step back over up to three continuation bytes, then check that a whole
    // sequence really starts there and ends at pos.
    for (std::size_t back = 1; back <= 4 && back <= pos; ++back) {
        const std::size_t start = pos - back;
        // In "a" followed by E2 82 AC, pos 4 skips AC and 82, then finds a three-byte sequence at
        // 1 that ends at pos. After "a" 80, pos 2 reaches "a", whose length 1 is not 2, so the
        // stray byte counts alone and the result is 1.
        if (IsContinuation(static_cast<unsigned char>(s[start])) && back < 4) continue;
        return Utf8SequenceAt(s, start) == back ? start : pos - 1;
    }
    return pos - 1;
}

// The result is a view into s, valid only as long as its bytes are. A count past the end gives all
// of s.
std::string_view Prefix(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < count && i < s.size(); ++k) i = NextBoundary(s, i);
    return s.substr(0, i);
}

std::string Clean(std::string_view s, bool keepNewlines) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t n = Utf8SequenceAt(s, i, &cp);
        if (n == 0) {
            ++i;
            continue;
        }
        // Covers C0, DEL and C1. Tabs and '\r' go even with keepNewlines, so "\r\n" becomes "\n".
        const bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
        if (!control || (keepNewlines && cp == '\n')) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace utf8

}  // namespace engine::text
