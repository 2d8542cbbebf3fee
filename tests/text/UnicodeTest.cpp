#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::text;

TEST(Scripts, ByCodePoint) {
    struct Case {
        char32_t cp;
        Script script;
        const char* tag;
    };
    // Digits, spaces and shared punctuation are Common; combining marks and the joiner are
    // Inherited. The two are distinct scripts but give the same tag.
    const Case cases[] = {
        {U'A', Script::Latin, "Latn"},       {U'é', Script::Latin, "Latn"},       {U'Ж', Script::Cyrillic, "Cyrl"},
        {U'Ω', Script::Greek, "Grek"},       {U'中', Script::Han, "Hani"},        {U'ひ', Script::Hiragana, "Hira"},
        {U'カ', Script::Katakana, "Kana"},   {U'한', Script::Hangul, "Hang"},     {U'क', Script::Devanagari, "Deva"},
        {U'ก', Script::Thai, "Thai"},        {U'1', Script::Common, "Zyyy"},      {U' ', Script::Common, "Zyyy"},
        {U'。', Script::Common, "Zyyy"},     {U'\u0301', Script::Inherited, "Zyyy"}, {U'\u200D', Script::Inherited, "Zyyy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptOf(c.cp), c.script) << unsigned(c.cp);
        EXPECT_STREQ(ScriptTag(ScriptOf(c.cp)), c.tag) << unsigned(c.cp);
    }
}

// Which code points glue onto the one before: the units a line is never broken inside.
TEST(Clusters, ContinuationTable) {
    struct Case {
        char32_t prev, cp;
        bool continues;
    };
    // The answer depends on the pair, not on the second code point alone: U+0937 starts a new
    // cluster after U+0915 but continues one after the virama U+094D. A space after the virama
    // still starts anew.
    const Case cases[] = {
        {U'e', U'\u0301', true},     // combining acute
        {U'क', U'\u094D', true},     // virama
        {U'\u094D', U'ष', true},     // consonant after a virama: a conjunct
        {U'क', U'\u093F', true},     // vowel sign i
        {U'क', U'\u0902', true},     // anusvara
        {U'क', U'ष', false},
        {U'\u094D', U' ', false},
        {U'ก', U'\u0E35', true},     // Thai vowel above
        {U'ก', U'\u0E48', true},     // tone mark
        {U'ก', U'\u0E32', true},     // following vowel: never starts a line
        {U'\u0E40', U'ก', true},     // leading vowel stays with its consonant
        {U'ก', U'ข', false},
        {U'a', U'b', false},
        {U'中', U'文', false},
        {U'\u200D', U'x', true},     // after a joiner
        {U'<', U'\u200B', true},     // invisible format characters glue on
        {U'a', U'\uFEFF', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContinuesCluster(c.prev, c.cp), c.continues) << unsigned(c.prev) << " " << unsigned(c.cp);
}

TEST(LineBreakClasses, Table) {
    EXPECT_TRUE(IsIdeographic(U'中'));
    EXPECT_TRUE(IsIdeographic(U'か'));
    EXPECT_TRUE(IsIdeographic(U'。'));
    EXPECT_FALSE(IsIdeographic(U'한'));  // Korean breaks at spaces
    EXPECT_FALSE(IsIdeographic(U'a'));
    // Closing marks, the long vowel sign and small kana may not begin a line, and ASCII '!' and
    // ',' follow the same rule.
    for (char32_t cp : {U'。', U'、', U'）', U'」', U'ー', U'っ', U'!', U','})
        EXPECT_TRUE(IsNoBreakBefore(cp)) << unsigned(cp);
    for (char32_t cp : {U'中', U'a', U'(', U'「'}) EXPECT_FALSE(IsNoBreakBefore(cp)) << unsigned(cp);
    // Opening brackets may begin a line but not end one, so they stay with what they enclose.
    for (char32_t cp : {U'（', U'「', U'('}) EXPECT_TRUE(IsNoBreakAfter(cp)) << unsigned(cp);
    EXPECT_FALSE(IsNoBreakAfter(U'。'));
    for (char32_t cp : {U' ', U'\t', U'\u3000'}) EXPECT_TRUE(IsBreakingSpace(cp)) << unsigned(cp);
    // No-break spaces look like spaces but must not offer a place to wrap.
    for (char32_t cp : {U'\u00A0', U'\u202F', U'a'}) EXPECT_FALSE(IsBreakingSpace(cp)) << unsigned(cp);
}

}  // namespace
