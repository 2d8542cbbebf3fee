/*
 * Feeds markup strings to ParseRichText, ParseColor and MarkupProblems and compares the results
 * with tables of expected values. Span tables run through the Parse fixture and message tables
 * through Markup; both take each row as a test parameter and name the test after it. Expected
 * spans are built by Text and Icon, whose defaults match the look of an untouched TextStyle, so a
 * row states only what its tags change. Tests under ParseBase alter the base style or the icon
 * count instead. The PrintTo overloads turn a failed comparison into readable text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine::text {
// Readable failures: {"text" #rrggbbaa x1.00 s b font} or {icon N tint}.
void PrintTo(const Span& s, std::ostream* os) {
    // The buffer needs 10 bytes: '#', eight hex digits and the terminator. kRed, for example,
    // comes out as #ff0000ff.
    auto hex = [](Color c) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
        return std::string(buf);
    };
    // An icon shows its index and tint in place of text and text colour, so icons that differ in
    // text colour alone print alike. Both branches leave the brace open for the shared tail below.
    if (s.IsSprite()) *os << "{icon " << s.spriteIndex << " tint " << hex(s.spriteTint);
    else *os << "{\"" << s.text << "\" " << hex(s.color);
    *os << " x" << s.sizeScale << (s.strike ? " s" : "") << (s.bold ? " b" : "") << " " << s.font << "}";
}
}  // namespace engine::text

namespace {

using engine::Color;
using namespace engine::text;

// Alpha is 255 in all three because a colour name, or hex without alpha digits, is expected to
// parse as opaque.
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Defaults follow what TextStyle gives when nothing is set, with scale 1 meaning the base size. If
// the defaults of TextStyle change, these must change with them, or rows with plain text stop
// matching.
Span Text(std::string text, Color color = kWhite, float scale = 1, bool strike = false, bool bold = false,
          std::string font = "NotoSans") {
    Span s;
    s.text = std::move(text);
    s.color = color;
    s.sizeScale = scale;
    s.strike = strike;
    s.bold = bold;
    s.font = std::move(font);
    return s;
}

// Built on Text with an empty string, so font, strike and bold keep their plain defaults. Tint and
// text colour are separate: the colour attribute of a sprite tag is expected in the tint, while
// the text colour stays white.
Span Icon(int index, Color tint = kWhite, float scale = 1, Color color = kWhite) {
    Span s = Text("", color, scale);
    s.spriteIndex = index;
    s.spriteTint = tint;
    return s;
}

// GoogleTest puts the name into the test's own name, so it must be unique within its table and
// hold only letters, digits or underscores. An empty expected list means the markup yields no
// spans at all.
struct Case {
    const char* name;
    std::string markup;
    std::vector<Span> expected;
};

// Must stay in the namespace of Case, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.markup << '"'; }

// Shared by two tables: Tags for markup that takes effect, ShownAsText for tags that are refused.
// A refused tag becomes ordinary text in the current style and joins its neighbours, so a<size=%>b
// inside red is one red span.
class Parse : public ::testing::TestWithParam<Case> {};

// Compares the whole list, so the number and order of spans count too: "a" and "b" with the same
// look fail where one "ab" is expected.
TEST_P(Parse, Spans) {
    // Pixel sizes in the tables are divided by these 24 px: <size=36> gives 1.5. Relative sizes
    // start from the current size, so +6 gives 30 px (1.25) and a nested -12 gives 18 px (0.75).
    TextStyle base;  // NotoSans, 24 px, white
    EXPECT_EQ(ParseRichText(GetParam().markup, base), GetParam().expected) << GetParam().markup;
}

// Percentages multiply when nested, 50% inside 50% giving 0.25, and a negative one ends at 0
// instead of below it. Short hex doubles each digit, so #f008 means ff, 00, 00 with alpha 88.
// Neighbouring spans with the same look are expected as one, which is why line breaks and empty
// tag pairs do not split the text.
INSTANTIATE_TEST_SUITE_P(
    Tags, Parse,
    ::testing::Values(
        Case{"Empty", "", {}},
        Case{"Plain", "Gold 100", {Text("Gold 100")}},
        Case{"OnlyTags", "<b></b><color=red></color><size=50%></size>", {}},
        Case{"FontPrefixOnly", "<font=\"NotoSansSC\">", {}},
        Case{"Bold", "<b>x</b>y", {Text("x", kWhite, 1, false, true), Text("y")}},
        Case{"Strike", "a<s>b</s>", {Text("a"), Text("b", kWhite, 1, true)}},
        Case{"BoldAndStrikeNest", "<b><s>x</s>y</b>", {Text("x", kWhite, 1, true, true), Text("y", kWhite, 1, false, true)}},
        Case{"ColorByName", "<color=red>x</color>y", {Text("x", kRed), Text("y")}},
        Case{"ColorNamesIgnoreCase", "<COLOR=Blue>x</Color>", {Text("x", kBlue)}},
        Case{"EveryColorName",
             "<color=white>a<color=black>b<color=green>c<color=yellow>d<color=orange>e<color=purple>f"
             "<color=grey>g<color=gray>h",
             {Text("a"), Text("b", {0, 0, 0, 255}), Text("c", {0, 255, 0, 255}), Text("d", {255, 255, 0, 255}),
              Text("e", {255, 128, 0, 255}), Text("f", {160, 32, 240, 255}),
              Text("gh", {128, 128, 128, 255})}},  // grey and gray are one colour
        Case{"ColorHex", "<color=#B562FF>x", {Text("x", {0xB5, 0x62, 0xFF, 255})}},
        Case{"ColorHexWithAlpha", "<color=#00FF0080>x", {Text("x", {0, 255, 0, 128})}},
        Case{"ColorShortHex", "<color=#abc>x<color=#f008>y", {Text("x", {0xaa, 0xbb, 0xcc, 255}), Text("y", {255, 0, 0, 0x88})}},
        Case{"ColorQuoted", "<color=\"red\">x", {Text("x", kRed)}},
        Case{"ColorsNest", "<color=red>a<color=blue>b</color>c</color>d",
             {Text("a", kRed), Text("b", kBlue), Text("c", kRed), Text("d")}},
        Case{"SizePercentNestsMultiplying", "<size=50%>a<size=50%>b</size>c</size>d",
             {Text("a", kWhite, 0.5f), Text("b", kWhite, 0.25f), Text("c", kWhite, 0.5f), Text("d")}},
        Case{"SizeAbsolutePixels", "<size=36>a</size><size=12px>b", {Text("a", kWhite, 1.5f), Text("b", kWhite, 0.5f)}},
        Case{"SizeRelativePixels", "<size=+6>a<size=-12>b", {Text("a", kWhite, 1.25f), Text("b", kWhite, 0.75f)}},
        Case{"SizeZeroOrNegativeHides", "<size=0%>a</size>b<size=-20%>c", {Text("a", kWhite, 0), Text("b"), Text("c", kWhite, 0)}},
        Case{"SpriteIndex", "<sprite index=3>", {Icon(3)}},
        Case{"SpriteShortForm", "<sprite=5>x", {Icon(5), Text("x")}},
        Case{"SpriteTinted", "<sprite index=14 color=#FF0000>", {Icon(14, kRed)}},
        Case{"SpriteTakesTheCurrentSize", "<size=140%><sprite index=22></size>", {Icon(22, kWhite, 1.4f)}},
        Case{"SpriteBetweenText", "Get <sprite index=0> 100",
             {Text("Get "), Icon(0), Text(" 100")}},
        Case{"FontSelectsFamily", "<font=\"NotoSansSC\">中文",
             {Text("中文", kWhite, 1, false, false, "NotoSansSC")}},
        Case{"FontUnquotedAndClosed", "<font=NotoSansKR>한</font>a",
             {Text("한", kWhite, 1, false, false, "NotoSansKR"), Text("a")}},
        Case{"BreakTag", "a<br>b<BR/>c", {Text("a\nb\nc")}},
        Case{"NewlineCharacters", "a\nb\r\nc\rd", {Text("a\nb\nc\nd")}},
        Case{"SameLookMerges", "a<b></b>b<color=white>c</color>", {Text("abc")}},
        Case{"UnclosedRunsToTheEnd", "<color=red>a<b>b", {Text("a", kRed), Text("b", kRed, 1, false, true)}},
        Case{"MalformedUtf8Replaced", "a\xff" "b", {Text("a\xEF\xBF\xBD" "b")}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Whatever is not exactly a known tag shows as typed.
INSTANTIATE_TEST_SUITE_P(
    ShownAsText, Parse,
    ::testing::Values(
        Case{"UnknownTag", "<i>x</i>", {Text("<i>x</i>")}},
        Case{"UnknownColor", "<color=notacolor>x", {Text("<color=notacolor>x")}},
        Case{"BadHexDigits", "<color=#GG0000>x", {Text("<color=#GG0000>x")}},
        Case{"BadHexLength", "<color=#12345>x", {Text("<color=#12345>x")}},
        Case{"BadSize", "<size=abc>x", {Text("<size=abc>x")}},
        Case{"EmptySize", "<size=>x", {Text("<size=>x")}},
        Case{"SpriteIndexPastTheTable", "<sprite index=24>", {Text("<sprite index=24>")}},
        Case{"SpriteNegativeIndex", "<sprite index=-1>", {Text("<sprite index=-1>")}},
        Case{"SpriteWithoutIndex", "<sprite>", {Text("<sprite>")}},
        Case{"SpriteBadTint", "<sprite index=1 color=#zz0000>", {Text("<sprite index=1 color=#zz0000>")}},
        Case{"SpriteUnknownAttribute", "<sprite index=1 scale=2>", {Text("<sprite index=1 scale=2>")}},
        Case{"StrayClosingTags", "a</b></color></size></s></font>", {Text("a</b></color></size></s></font>")}},
        Case{"StrayCloseAfterBalancedPair", "<b>x</b></b>", {Text("x", kWhite, 1, false, true), Text("</b>")}},
        Case{"LessThanWithoutTag", "1 < 2 and 3 > 2", {Text("1 < 2 and 3 > 2")}},
        Case{"UnterminatedTag", "a<color=red", {Text("a<color=red")}},
        Case{"OpenInsideOpen", "<<b>x", {Text("<", kWhite), Text("x", kWhite, 1, false, true)}},
        Case{"EmptyTag", "<>x", {Text("<>x")}},
        Case{"SpaceBeforeName", "< b>x", {Text("< b>x")}},
        Case{"FontWithoutName", "<font=>x", {Text("<font=>x")}},
        Case{"MalformedInsideColor", "<color=red>a<size=%>b</color>",
             {Text("a<size=%>b", kRed)}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Font, colour and weight come straight from the base, while the scale stays 1 because it is
// measured against the base size.
TEST(ParseBase, StyleGivesTheStartingLook) {
    TextStyle base;
    base.font = "NotoSansThai";
    base.color = {10, 20, 30, 255};
    base.bold = true;
    EXPECT_EQ(ParseRichText("x", base), std::vector<Span>{Text("x", {10, 20, 30, 255}, 1, false, true, "NotoSansThai")});
}

// The third argument is a count, so valid indices run from 0 to count - 1: with 3, index 2 is an
// icon and 3 stays text. With 0, even index 0 is refused.
TEST(ParseBase, IconCountBoundsTheIndex) {
    TextStyle base;
    EXPECT_EQ(ParseRichText("<sprite index=2>", base, 3), std::vector<Span>{Icon(2)});
    EXPECT_EQ(ParseRichText("<sprite index=3>", base, 3), std::vector<Span>{Text("<sprite index=3>")});
    EXPECT_EQ(ParseRichText("<sprite index=0>", base, 0), std::vector<Span>{Text("<sprite index=0>")});
}

TEST(ParseBase, AbsoluteSizeIsRelativeToTheBase) {
    TextStyle base;
    // Differs from the default so that the division shows: 20 / 40 is 0.5, where the default 24 px
    // would give about 0.83.
    base.sizePx = 40;
    EXPECT_EQ(ParseRichText("<size=20>x", base), std::vector<Span>{Text("x", kWhite, 0.5f)});
}

// An expected nullopt means the value is refused.
struct ColorCase {
    const char* value;
    std::optional<Color> expected;
};

TEST(ParseColorValue, NamesAndHex) {
    // Names match whole and in any case, so "GREY" passes and "reddish" does not. Matching quotes
    // around a value are dropped. Hex needs its '#' and an accepted digit count, so seven digits
    // fail, as does F7CF10 on its own.
    const ColorCase cases[] = {
        {"red", kRed},           {"GREY", Color{128, 128, 128, 255}}, {"#000000", Color{0, 0, 0, 255}},
        {"#F7CF10", Color{0xF7, 0xCF, 0x10, 255}}, {"#C0144480", Color{0xC0, 0x14, 0x44, 0x80}},
        {"'blue'", kBlue},       {"", std::nullopt},                 {"#", std::nullopt},
        {"reddish", std::nullopt}, {"#1234567", std::nullopt},       {"F7CF10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseColor(c.value), c.expected) << c.value;
}

// Problems are listed in the order they are reported; tags left open come outermost first, <b>
// before the <size> inside it.
struct MarkupCase {
    const char* name;
    std::string markup;
    std::vector<std::string> problems;
};
void PrintTo(const MarkupCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }

class Markup : public ::testing::TestWithParam<MarkupCase> {};

// Messages are compared word for word, so rewording one in MarkupProblems means updating the table
// below.
TEST_P(Markup, ProblemsAnAuthorWouldFix) { EXPECT_EQ(MarkupProblems(GetParam().markup), GetParam().problems); }

// A refused opening tag opens nothing, so its closing tag is reported as well:
// <color=reddish>x</color> gives two problems. Crossed tags give only one, with no second message
// for the late </s>. A font tag may stay open to the end, unlike <color> or <b>. Without a closing
// bracket, the reported piece runs from '<' to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Table, Markup,
    ::testing::Values(
        MarkupCase{"Plain", "Gold: 5", {}},
        MarkupCase{"EveryTagClosed",
                   "<b>A</b> <color=#F7CF10>B <size=80%>c</size></color><br><s>d</s><sprite index=3>", {}},
        MarkupCase{"FontRunsToTheEnd", "<font=\"NotoSansSC\"><b>x</b>", {}},
        MarkupCase{"FontClosedUnderAnother", "<b><font=NotoSans>x</font></b>", {}},
        MarkupCase{"LeftOpen", "<color=red>red to the end", {"<color> is not closed"}},
        MarkupCase{"TwoLeftOpen", "<b><size=+4>x", {"<b> is not closed", "<size> is not closed"}},
        MarkupCase{"ClosesNothing", "x</b>", {"'</b>' closes nothing that is open (it shows as typed)"}},
        MarkupCase{"OutOfOrder", "<b><s>x</b></s>", {"</b> closes it before <s>"}},
        MarkupCase{"UnknownTag", "<blink>x", {"'<blink>' is not a tag (it shows as typed)"}},
        MarkupCase{"BadValue", "<color=reddish>x</color>",
                   {"'<color=reddish>' is not a tag (it shows as typed)",
                    "'</color>' closes nothing that is open (it shows as typed)"}},
        MarkupCase{"IconPastTheTable", "<sprite index=99>", {"'<sprite index=99>' is not a tag (it shows as typed)"}},
        MarkupCase{"NoClosingBracket", "5 <b ok", {"'<b ok' is not a tag (it shows as typed)"}},
        MarkupCase{"LessThan", "a < b", {"'< b' is not a tag (it shows as typed)"}}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

}  // namespace
