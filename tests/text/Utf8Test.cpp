// The one UTF-8 decoder: decoding with U+FFFD for what is malformed, encoding, and
// editing by code point as an input field needs it.
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine::text;

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Az", U"Az"},
        {"\xD0\x96", U"\u0416"},                       // Ж
        {"\xE0\xA4\x95\xE0\xA5\x8D", U"\u0915\u094D"},  // क्
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF" "a", U"\uFFFD" "a"},                    // not a lead byte
        {"\xE4\xB8", U"\uFFFD\uFFFD"},                  // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                  // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},        // a surrogate
        {"\xE4" "a", U"\uFFFD" "a"},                    // continuation missing
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf32(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8, EncodeRoundTrips) {
    for (char32_t cp : {char32_t(0x41), char32_t(0x416), char32_t(0x0E01), char32_t(0x4E2D), char32_t(0x1F600)}) {
        std::string s;
        AppendUtf8(s, cp);
        EXPECT_EQ(ToUtf32(s), std::u32string(1, cp)) << unsigned(cp);
    }
    EXPECT_EQ(SanitizeUtf8("ok\xFF\xD0\x96"), "ok\xEF\xBF\xBD\xD0\x96");
}

TEST(Utf8Editing, LengthsBoundariesAndCleaning) {
    const std::string s = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // a é 日 😀: 1 + 2 + 3 + 4 bytes
    EXPECT_EQ(utf8::Length(s), 4u);
    struct Case {
        size_t pos, prev, next;
    };
    const Case cases[] = {{0, 0, 1}, {1, 0, 3}, {3, 1, 6}, {6, 3, 10}, {10, 6, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::PrevBoundary(s, c.pos), c.prev) << c.pos;
        EXPECT_EQ(utf8::NextBoundary(s, c.pos), c.next) << c.pos;
    }
    EXPECT_EQ(utf8::Prefix(s, 3), "a\xC3\xA9\xE6\x97\xA5");
    EXPECT_EQ(utf8::Prefix(s, 9), s);
    // Malformed bytes, overlong forms, surrogates and control characters go.
    EXPECT_EQ(utf8::Clean("x\xFFy\xC0\xAFz\xED\xA0\x80!\t\n\x7F" "\xC3\xA9"), "xyz!\xC3\xA9");
    EXPECT_EQ(utf8::Clean("two\nlines", true), "two\nlines");
    EXPECT_EQ(utf8::Length("\xE6\x97"), 2u) << "a cut-off sequence counts byte by byte";
}
