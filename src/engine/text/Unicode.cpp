/*
 * Answers questions about single code points with fixed range tables. ScriptOf sorts a code point
 * into a script, and IsIdeographic and ContinuesCluster build on its answer; ScriptOf in turn asks
 * IsDefaultIgnorable, which therefore must not call back into it. The break predicates are plain
 * lookups, and OnlyBreakingSpaces decodes a whole string and applies one of them. Nothing here
 * keeps state, so calls may come in any order and from any thread.
 */
#include "engine/text/Unicode.h"

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Both ends are included, so the table ranges below name their last member, not one past it.
bool In(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

}  // namespace

// The order of the tests matters: the Inherited ranges come before the script blocks that contain
// them. U+3099, a combining kana mark, lies inside the Hiragana range 0x3041-0x309F and would be
// taken for a letter if that test ran first.
Script ScriptOf(char32_t cp) {
    if (cp < 0x80) return (In(cp, 'A', 'Z') || In(cp, 'a', 'z')) ? Script::Latin : Script::Common;
    if (In(cp, 0x0300, 0x036F) || In(cp, 0x1AB0, 0x1AFF) || In(cp, 0x1DC0, 0x1DFF) || In(cp, 0x20D0, 0x20FF) ||
        In(cp, 0xFE20, 0xFE2F) || In(cp, 0x3099, 0x309A) || IsDefaultIgnorable(cp))
        return Script::Inherited;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented
    // letters; they fall through to Common.
    if (In(cp, 0x00C0, 0x024F) && cp != 0xD7 && cp != 0xF7) return Script::Latin;
    if (cp == 0xAA || cp == 0xBA || In(cp, 0x1E00, 0x1EFF) || In(cp, 0x2C60, 0x2C7F) || In(cp, 0xA720, 0xA7FF) ||
        In(cp, 0xFF21, 0xFF3A) || In(cp, 0xFF41, 0xFF5A))
        return Script::Latin;
    if (In(cp, 0x0370, 0x03FF) || In(cp, 0x1F00, 0x1FFF)) return Script::Greek;
    if (In(cp, 0x0400, 0x052F) || In(cp, 0x1C80, 0x1C8F) || In(cp, 0x2DE0, 0x2DFF) || In(cp, 0xA640, 0xA69F))
        return Script::Cyrillic;
    // Devanagari's own vowel signs and virama count as Devanagari here, not Inherited, so
    // ContinuesCluster has to list them itself.
    if (In(cp, 0x0900, 0x097F) || In(cp, 0xA8E0, 0xA8FF)) return Script::Devanagari;
    if (In(cp, 0x0E00, 0x0E7F)) return Script::Thai;
    if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3130, 0x318F) || In(cp, 0xA960, 0xA97F) || In(cp, 0xAC00, 0xD7FF))
        return Script::Hangul;
    if (In(cp, 0x3041, 0x309F)) return Script::Hiragana;
    if (In(cp, 0x30A0, 0x30FF) || In(cp, 0x31F0, 0x31FF) || In(cp, 0xFF66, 0xFF9D)) return Script::Katakana;
    if (In(cp, 0x2E80, 0x2FDF) || cp == 0x3005 || cp == 0x3007 || In(cp, 0x3021, 0x3029) || In(cp, 0x3038, 0x303B) ||
        In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF) || In(cp, 0x20000, 0x3FFFF))
        return Script::Han;
    return Script::Common;
}

const char* ScriptTag(Script s) {
    switch (s) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Han: return "Hani";
        case Script::Hiragana: return "Hira";
        case Script::Katakana: return "Kana";
        case Script::Hangul: return "Hang";
        case Script::Devanagari: return "Deva";
        case Script::Thai: return "Thai";
        // Both leave the switch for the shared fallback. With no default label, a compiler can
        // warn when a new Script has no tag.
        case Script::Common:
        case Script::Inherited: break;
    }
    return "Zyyy";
}

bool IsDefaultIgnorable(char32_t cp) {
    return cp == 0x034F || In(cp, 0x180B, 0x180F) || In(cp, 0x200B, 0x200F) || In(cp, 0x202A, 0x202E) ||
           In(cp, 0x2060, 0x206F) || In(cp, 0xFE00, 0xFE0F) || cp == 0xFEFF || In(cp, 0xE0100, 0xE01EF);
}

bool IsIdeographic(char32_t cp) {
    Script s = ScriptOf(cp);
    if (s == Script::Han || s == Script::Hiragana || s == Script::Katakana) return true;
    // CJK symbols and punctuation, fullwidth forms.
    return In(cp, 0x3000, 0x303F) || In(cp, 0xFF01, 0xFF60) || In(cp, 0xFFE0, 0xFFE6);
}

// A switch rejects duplicate labels at compile time, so an entry can't be added twice. Straight
// quotes are in neither this table nor IsNoBreakAfter, because they don't show whether they open
// or close.
bool IsNoBreakBefore(char32_t cp) {
    switch (cp) {
        case ')': case ']': case '}': case ',': case '.': case ':': case ';': case '!': case '?': case '%':
        case 0x00BB: case 0x2019: case 0x201D: case 0x2026: case 0x2025: case 0x203C: case 0x2047: case 0x2048:
        case 0x2049:
        case 0x3001: case 0x3002: case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011: case 0x3015:
        case 0x3017: case 0x3019: case 0x301B: case 0x301C: case 0x301E: case 0x301F: case 0x3005: case 0x303B:
        case 0x309D: case 0x309E: case 0x30A0: case 0x30FB: case 0x30FC: case 0x30FD: case 0x30FE:
        case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083: case 0x3085:
        case 0x3087: case 0x308E: case 0x3095: case 0x3096:
        case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3: case 0x30E3: case 0x30E5:
        case 0x30E7: case 0x30EE: case 0x30F5: case 0x30F6:
        case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F: case 0xFF3D:
        case 0xFF5D: case 0xFF5E: case 0xFF61: case 0xFF63: case 0xFF64: case 0xFF65: case 0xFF70:
            return true;
        default:
            return In(cp, 0x31F0, 0x31FF);  // small katakana extensions
    }
}

bool IsNoBreakAfter(char32_t cp) {
    switch (cp) {
        case '(': case '[': case '{': case 0x00AB: case 0x2018: case 0x201C:
        case 0x3008: case 0x300A: case 0x300C: case 0x300E: case 0x3010: case 0x3014: case 0x3016: case 0x3018:
        case 0x301A: case 0x301D: case 0xFF08: case 0xFF3B: case 0xFF5B: case 0xFF5F: case 0xFF62:
            return true;
        default:
            return false;
    }
}

// U+2007, the figure space, is cut out of its range because it doesn't break. U+00A0 and U+202F
// match no test and give false, and so does a line feed.
bool IsBreakingSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x1680 || (In(cp, 0x2000, 0x200A) && cp != 0x2007) || cp == 0x205F ||
           cp == 0x3000;
}

bool ContinuesCluster(char32_t prev, char32_t cp) {
    // Covers combining marks and the invisible format characters, the zero-width joiner included;
    // the next test handles what follows a joiner.
    if (ScriptOf(cp) == Script::Inherited) return true;
    if (prev == 0x200D) return true;  // zero-width joiner glues both sides
    // Devanagari: signs and matras belong to their consonant; a virama joins the
    // next consonant into a conjunct.
    if (In(cp, 0x0900, 0x0903) || In(cp, 0x093A, 0x093C) || In(cp, 0x093E, 0x094F) || In(cp, 0x0951, 0x0957) ||
        In(cp, 0x0962, 0x0963))
        return true;
    // For U+0915 U+094D U+0937, the virama continues by the range above and U+0937 continues
    // because prev is the virama: one cluster. With U+200C between them, prev is no longer the
    // virama and U+0937 starts a new cluster.
    if (prev == 0x094D && (In(cp, 0x0915, 0x0939) || In(cp, 0x0958, 0x095F) || In(cp, 0x0978, 0x097F))) return true;
    // Thai: vowels above/below, tone marks and following vowels never start a
    // cluster, and a leading vowel (written before its consonant) never ends one.
    if (In(cp, 0x0E30, 0x0E3A) || In(cp, 0x0E45, 0x0E4E)) return true;
    if (In(prev, 0x0E40, 0x0E44) && In(cp, 0x0E01, 0x0E2E)) return true;
    // Hangul medial vowels and final consonants after a leading consonant.
    if (In(cp, 0x1160, 0x11FF) && In(prev, 0x1100, 0x11FF)) return true;
    return false;
}

bool OnlyBreakingSpaces(std::string_view utf8) {
    // DecodeUtf8 moves pos on, so the loop has no step of its own. A malformed byte decodes to
    // U+FFFD, which is not a space, and makes the answer false.
    for (size_t pos = 0; pos < utf8.size();)
        if (!IsBreakingSpace(DecodeUtf8(utf8, pos))) return false;
    return true;
}

}  // namespace engine::text
