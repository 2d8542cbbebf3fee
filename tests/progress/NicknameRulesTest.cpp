// The rule a player's name keeps to, typed into the name entry or the settings'
// rename: what stays as it is typed, what is taken on OK, and the default name.
#include "game/progress/NicknameRules.h"

#include <gtest/gtest.h>

namespace {

// One text for the filter with what should be left of it. The name becomes part of the test's
// name, where googletest takes letters, digits and underscores, so it has no spaces.
struct FilterCase {
    const char* name;
    std::string typed;
    std::string kept;
};

class NicknameFilter : public ::testing::TestWithParam<FilterCase> {};

// Filter is the rule applied while typing: it drops what is not allowed and cuts the length, but
// leaves spaces alone.
TEST_P(NicknameFilter, KeepsWhatANameMayHold) {
    EXPECT_EQ(NicknameRules::Filter(GetParam().typed), GetParam().kept);
}

// The limit counts kept code points: sixteen Cyrillic letters pass although they take 32 bytes,
// and the four dropped brackets use up none of the sixteen places. The broken text is joined from
// two pieces because an "e" written straight after \xC3 would be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, NicknameFilter,
    ::testing::Values(FilterCase{"latin_digits_and_the_three_marks", "Ann_Lee-2.0", "Ann_Lee-2.0"},
                      FilterCase{"cyrillic_han_kana_and_their_long_vowel", "Ким 佐藤ジョー", "Ким 佐藤ジョー"},
                      FilterCase{"hangul_devanagari_and_thai_with_their_vowel_marks", "김민 राजू สมชาย",
                                 "김민 राजू สมชาย"},
                      FilterCase{"markup_cannot_open_a_tag", "<color=red>Bob</color>", "colorredBobcolor"},
                      FilterCase{"symbols_and_emoji_go", "Ace\u2605\U0001F600!?@#", "Ace"},
                      FilterCase{"line_breaks_and_controls_go", "Bo\nb\tby\x01", "Bobby"},
                      FilterCase{"invisible_joiners_go", "Al\u200Bex\u2060", "Alex"},
                      FilterCase{"spaces_stay_while_typing", "  Ann  ", "  Ann  "},
                      FilterCase{"cut_at_sixteen_code_points_not_bytes", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ",
                                 "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"},
                      FilterCase{"dropped_characters_do_not_count", "<<<<ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
                      FilterCase{"broken_utf8_goes", std::string("Zo\xC3") + "e", "Zoe"}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// The taken name is the final one, after OK.
struct AcceptCase {
    const char* name;
    std::string typed;
    std::string taken;
};

class NicknameAccept : public ::testing::TestWithParam<AcceptCase> {};

// The fallback is passed in by the caller, so the rule itself knows no default name.
TEST_P(NicknameAccept, TakesTheCleanNameOrTheDefault) {
    EXPECT_EQ(NicknameRules::Accept(GetParam().typed, "Player"), GetParam().taken);
}

// Cutting comes before trimming: two spaces and fourteen letters fill the sixteen places, and the
// trim then leaves the fourteen letters A to N.
INSTANTIATE_TEST_SUITE_P(Cases, NicknameAccept,
                         ::testing::Values(AcceptCase{"as_typed", "Smith", "Smith"},
                                           AcceptCase{"empty_is_the_default", "", "Player"},
                                           AcceptCase{"only_spaces_is_the_default", "    ", "Player"},
                                           AcceptCase{"nothing_allowed_is_the_default", "<>!?\U0001F600", "Player"},
                                           AcceptCase{"trimmed_and_runs_of_spaces_made_one", "  Ann   Lee  ", "Ann Lee"},
                                           AcceptCase{"the_limit_before_the_trim", "  ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMN"}),
                         [](const ::testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

}  // namespace
