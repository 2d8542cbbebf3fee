#include "engine/ui/Utf8.h"

#include <cstdint>

namespace engine::ui::utf8 {
namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at s[pos], or 0 when it is malformed.
size_t SequenceAt(std::string_view s, size_t pos, uint32_t* cp = nullptr) {
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(pos);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || pos + n > s.size()) return 0;
    uint32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t i = 1; i < n; ++i) {
        if (!Continuation(b(pos + i))) return 0;
        v = (v << 6) | (b(pos + i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static const uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < kMin[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    if (cp) *cp = v;
    return n;
}

}  // namespace

size_t Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i = NextBoundary(s, i)) ++n;
    return n;
}

size_t NextBoundary(std::string_view s, size_t pos) {
    if (pos >= s.size()) return s.size();
    size_t n = SequenceAt(s, pos);
    return pos + (n ? n : 1);
}

size_t PrevBoundary(std::string_view s, size_t pos) {
    if (pos == 0) return 0;
    if (pos > s.size()) pos = s.size();
    // Step back over up to three continuation bytes, then check that a whole
    // sequence really starts there and ends at pos.
    for (size_t back = 1; back <= 4 && back <= pos; ++back) {
        size_t start = pos - back;
        if (Continuation(static_cast<unsigned char>(s[start])) && back < 4) continue;
        return SequenceAt(s, start) == back ? start : pos - 1;
    }
    return pos - 1;
}

std::string_view Prefix(std::string_view s, size_t count) {
    size_t i = 0;
    for (size_t k = 0; k < count && i < s.size(); ++k) i = NextBoundary(s, i);
    return s.substr(0, i);
}

std::string Clean(std::string_view s, bool keepNewlines) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = 0;
        size_t n = SequenceAt(s, i, &cp);
        if (n == 0) {
            ++i;
            continue;
        }
        bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0);
        if (!control || (keepNewlines && cp == '\n')) out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace engine::ui::utf8
