/*
 * Checks the game's text helpers by exact string: rich-text tags for icons and colours, clock text
 * for seconds, and the filling of numbered placeholders. The first three mostly run as tables of
 * cases, where a struct is handed to a parameterized test that makes one call and compares the
 * result. The placeholder test walks a local array in one test body instead. The cases share no
 * state, so their order does not matter.
 */
#include "game/core/StringExtentions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct IconCase {
    Icons icon;
    int size;
    const char* expected;
};

class IconTag : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconTag, Text) {
    const IconCase& c = GetParam();
    EXPECT_EQ(StringExtentions::GetCurrencyTextSprite(c.icon, c.size), c.expected);
}

// At 100 the tag stands bare; other sizes, 0 and -20 included, are wrapped as given with no
// clamping. A value outside the known icons, such as 27, -1 or 1000, falls back to sprite 0, and
// the size rule still holds for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconTag,
    ::testing::Values(IconCase{Icons::Gold, 100, "<sprite index=0>"},
                      IconCase{Icons::Jewels, 100, "<sprite index=1>"},
                      IconCase{Icons::Skull, 100, "<sprite index=14>"},
                      IconCase{Icons::ColorBox, 100, "<sprite index=23>"},
                      IconCase{Icons::Skull, 140, "<size=140%><sprite index=14></size>"},
                      IconCase{Icons::Energy, 60, "<size=60%><sprite index=2></size>"},
                      IconCase{Icons::Gold, 0, "<size=0%><sprite index=0></size>"},
                      IconCase{Icons::Honor, -20, "<size=-20%><sprite index=3></size>"},
                      IconCase{Icons::Magicdamage, 140, "<size=140%><sprite index=26></size>"},
                      IconCase{static_cast<Icons>(27), 100, "<sprite index=0>"},
                      IconCase{static_cast<Icons>(-1), 140, "<size=140%><sprite index=0></size>"},
                      IconCase{static_cast<Icons>(1000), 100, "<sprite index=0>"}));

TEST(IconTag, DefaultSizeIsThePlainTag) {
    EXPECT_EQ(StringExtentions::GetCurrencyTextSprite(Icons::Gold), "<sprite index=0>");
}

struct ColorCase {
    // Held as an int so that the table can carry values outside the known colours, such as 6, -1
    // and 255, which come out white.
    int value;
    const char* expected;
};

class ColorTag : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTag, StartTag) {
    EXPECT_EQ(StringExtentions::GetColorStartTag(static_cast<TextColor>(GetParam().value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorTag,
                         ::testing::Values(ColorCase{0, "<color=white>"}, ColorCase{1, "<color=grey>"},
                                           ColorCase{2, "<color=green>"}, ColorCase{3, "<color=#F7CF10>"},
                                           ColorCase{4, "<color=#C01444>"}, ColorCase{5, "<color=#EB4B3D>"},
                                           ColorCase{6, "<color=white>"}, ColorCase{-1, "<color=white>"},
                                           ColorCase{255, "<color=white>"}));

TEST(ColorTag, EndTag) { EXPECT_EQ(StringExtentions::GetColorEndTag(), "</color>"); }

struct TimeCase {
    int seconds;
    const char* expected;
};

class ClockText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ClockText, Format) { EXPECT_EQ(StringExtentions::ToTimeString(GetParam().seconds), GetParam().expected); }

// Hours appear from 3600 and days from 86400, the days unpadded and set off by a dot. 90000 is
// 86400 + 3600, so 1.01:00:00; INT_MAX leaves 11647 seconds after 24855 days, which is 03:14:07. A
// negative count gives a bare "0", unlike zero itself.
INSTANTIATE_TEST_SUITE_P(Cases, ClockText,
                         ::testing::Values(TimeCase{-5, "0"}, TimeCase{INT_MIN, "0"}, TimeCase{0, "00:00"},
                                           TimeCase{59, "00:59"}, TimeCase{75, "01:15"}, TimeCase{3599, "59:59"},
                                           TimeCase{3600, "01:00:00"}, TimeCase{86399, "23:59:59"},
                                           TimeCase{86400, "1.00:00:00"}, TimeCase{90000, "1.01:00:00"},
                                           TimeCase{11 * 86400 + 3661, "11.01:01:01"},
                                           TimeCase{INT_MAX, "24855.03:14:07"}));

TEST(FormatText, FillsEveryPlaceholderInOrder) {
    struct Case {
        const char* format;
        std::vector<std::string> arguments;
        const char* want;
    };
    // Text that came from an argument is not filled again: in the fifth row the "{1}" put in for
    // {0} stays. A number with no argument, such as {10} with two, and braces without a number are
    // left as written.
    const Case cases[] = {
        {"Reach player level {0}", {"12"}, "Reach player level 12"},
        {"{0} {1}{2}", {"Fight!", "<sprite index=2>", "5"}, "Fight! <sprite index=2>5"},
        {"{1}Player {0}{2} wins!", {"1", "<b>", "</b>"}, "<b>Player 1</b> wins!"},
        {"{0} and {0}", {"{0}x"}, "{0}x and {0}x"},
        {"{0}{1}", {"{1}", "b"}, "{1}b"},
        {"{10}{1}", {"a", "b"}, "{10}b"},
        {"{} {x} {", {"a"}, "{} {x} {"},
        {"no placeholder", {"x"}, "no placeholder"},
        {"{1} missing", {"a"}, "{1} missing"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, c.arguments), c.want) << c.format;
}

}  // namespace
