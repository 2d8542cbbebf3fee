/*
 * Checks names one code point at a time against IsAllowed; Filter drops and cuts, and Accept
 * tidies the spaces of Filter's result.
 */
#include "game/progress/NicknameRules.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

namespace NicknameRules {

bool IsAllowed(char32_t cp) {
    if (cp >= U'0' && cp <= U'9') return true;
    if (cp == U' ' || cp == U'_' || cp == U'-' || cp == U'.') return true;
    using engine::text::Script;
    const Script script = engine::text::ScriptOf(cp);
    if (script == Script::Common) return false;
    // Combining marks carry Hindi and Thai vowels; the invisible format characters
    // (joiners, direction marks) would make two names that look alike differ.
    return !engine::text::IsDefaultIgnorable(cp);
}

std::string Filter(std::string_view typed) {
    const std::string clean = engine::text::utf8::Clean(typed);
    std::string out;
    int kept = 0;
    for (char32_t cp : engine::text::ToUtf32(clean)) {
        // The limit counts kept code points, so dropped characters use up none of it.
        if (kept == NICKNAME_MAX_LENGTH) break;
        if (!IsAllowed(cp)) continue;
        engine::text::AppendUtf8(out, cp);
        ++kept;
    }
    return out;
}

std::string Accept(std::string_view typed, const std::string& defaultNickname) {
    std::string name;
    bool pendingSpace = false;
    // Going byte by byte is enough because a space byte never occurs inside a multi-byte UTF-8
    // character. A space is written only before the next character, so "  a  b " becomes "a b".
    for (char c : Filter(typed)) {
        if (c == ' ') {
            pendingSpace = !name.empty();
            continue;
        }
        if (pendingSpace) name += ' ';
        pendingSpace = false;
        name += c;
    }
    return name.empty() ? defaultNickname : name;
}

}  // namespace NicknameRules
