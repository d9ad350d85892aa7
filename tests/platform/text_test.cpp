/*
 * Tests the text helpers that report layout relies on: display width, where a Chinese character
 * takes two units and an ASCII one, slicing and searching by 1-based units, UTF-8 decoding and
 * encoding with replacement characters, reading numbers from typed text, formatting numbers and
 * dates, truncating arithmetic and the program directory. A slice that would split a two-unit
 * character drops that character. Number readers fold full-width digits and signs first and never
 * throw: they return zero, a fallback, nothing or a held value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/program_dir.h"
#include "platform/core/text.h"

namespace qv {
namespace {

TEST(TextWidth, ChineseCountsTwoAsciiOne) {
    EXPECT_EQ(text_width(""), 0);
    EXPECT_EQ(text_width("abc"), 3);
    EXPECT_EQ(text_width("紫微"), 4);
    // Three two-unit characters, two blanks and one more character give 6 + 2 + 2 = 10; six
    // Chinese characters and two parentheses give 12 + 2 = 14.
    EXPECT_EQ(text_width("紫微庙  禄"), 10);
    EXPECT_EQ(text_width("、"), 2);
    EXPECT_EQ(text_width("火六局(炉中火)"), 14);
}

TEST(TextSlices, CountDoubleByteUnits) {
    struct Case { const char* name; std::string got; std::string want; };
    // Units of t: 1-4 hold the first two characters, 5-6 the third, 7-8 the blanks and 9-10 the
    // last. left(5) stops inside the third character, so only four units remain.
    const std::string t = "天机庙  禄";
    // In "ab紫微" units 3-4 are 紫 and units 5-6 are 微. middle(4,3) starts on the second half of 紫
    // and keeps only 微, while middle(2,2) ends on its first half and keeps only b.
    const Case cases[] = {
        {"left_whole_chars", text_left(t, 4), "天机"},
        {"left_cuts_half_char", text_left(t, 5), "天机"},
        {"left_zero", text_left(t, 0), ""},
        {"left_negative", text_left(t, -3), ""},
        {"left_past_end", text_left(t, 99), t},
        {"right_two", text_right(t, 2), "禄"},
        {"right_with_blanks", text_right(t, 4), "  禄"},
        {"right_past_end", text_right(t, 50), t},
        {"middle_brightness", text_middle(t, 5, 2), "庙"},
        {"middle_blanks", text_middle(t, 7, 2), "  "},
        {"middle_clipped_at_end", text_middle(t, 9, 20), "禄"},
        {"middle_start_zero", text_middle(t, 0, 2), ""},
        {"middle_start_past_end", text_middle(t, 11, 2), ""},
        {"middle_on_second_half", text_middle("ab紫微", 4, 3), "微"},
        {"middle_mixed", text_middle("ab紫微", 3, 2), "紫"},
        {"middle_ends_on_first_half", text_middle("ab紫微", 2, 2), "b"},
        {"left_mixed", text_left("a紫b", 3), "a紫"},
        {"left_mixed_cuts_half", text_left("a紫b", 2), "a"},
        {"right_mixed", text_right("ab紫", 3), "b紫"},
        {"right_mixed_cuts_half", text_right("a紫b", 2), "b"},
        {"right_exact_width", text_right("a紫b", 4), "a紫b"},
        {"repeat", repeat_text(3, "ab"), "ababab"},
        {"repeat_none", repeat_text(0, "ab"), ""},
        {"repeat_negative", repeat_text(-2, "ab"), ""},
        {"pad", pad_right("紫", 5), "紫   "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// Each ill-formed piece becomes one U+FFFD: a byte that cannot start a
// character, or the longest start of a character that is then cut off
// (a maximal subpart). Decoding goes on right after it.
TEST(Utf8Decoding, EachMaximalSubpartBecomesOneReplacementAndDecodingGoesOn) {
    struct Case { const char* name; std::string bytes; std::u32string want; };
    const Case cases[] = {
        {"well_formed", "a\xC2\xA9\xE7\xB4\xAB\xF0\x9F\x98\x80", U"a\u00A9\u7D2B\U0001F600"},
        {"truncated_three_then_ascii", "ab\xE4z", U"ab\uFFFDz"},
        {"truncated_three_two_bytes", "\xE7\xB4z", U"\uFFFDz"},
        {"truncated_at_end", "ab\xE7\xB4", U"ab\uFFFD"},
        {"truncated_four_three_bytes", "\xF0\x9F\x98z", U"\uFFFDz"},
        {"lone_continuations", "\x80\xBF", U"\uFFFD\uFFFD"},
        {"c0_c1_never_start", "\xC0\xAF\xC1\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong_three", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"overlong_four", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80z", U"\uFFFD\uFFFD\uFFFDz"},
        {"last_before_surrogates", "\xED\x9F\xBF", U"\uD7FF"},
        {"above_u10ffff", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"u10ffff", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"f5_to_ff", "\xF5\xF8\xFC\xFE\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead_then_lead", "\xE7\xE7\xB4\xAB", U"\uFFFD\u7D2B"},
        // The example the Unicode standard gives for this practice.
        {"standard_example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    };
    // Each case compares the whole decoded string, so it checks both the replacements and where
    // decoding resumes after them.
    for (const auto& c : cases) EXPECT_EQ(to_u32(c.bytes), c.want) << c.name;
}

TEST(Utf8Decoding, WidthsCountTheCharactersAfterABrokenOne) {
    // The z after a cut-off character still counts, and so does its column.
    EXPECT_EQ(text_width("ab\xE4z"), 5);
    EXPECT_EQ(pad_right("ab\xE4z", 6), "ab\xE4z ");
    EXPECT_EQ(text_right("ab\xE4z", 1), "z");
    EXPECT_EQ(find_text("\xE4z\xE7\xB4\xAB", "\xE7\xB4\xAB"), 4);
}

TEST(Utf8Encoding, CodePointsWithoutAFormBecomeTheReplacement) {
    // Code points that UTF-8 cannot encode, such as a surrogate, values above the Unicode range
    // and the largest char32_t, all come out as the encoded replacement character.
    EXPECT_EQ(to_utf8(U'\u7D2B'), "\xE7\xB4\xAB");
    EXPECT_EQ(to_utf8(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(to_utf8(char32_t{0x110000}), "\xEF\xBF\xBD");
    EXPECT_EQ(to_utf8(char32_t{0xFFFFFFFF}), "\xEF\xBF\xBD");
}

TEST(FindText, PositionsInUnits) {
    // Positions are 1-based units and 0 means not found. Four characters fill units 1-8, so the
    // match starts at 9; searching "a祭b祭" from unit 3 skips the first 祭 at unit 2 and finds the
    // second at 5.
    EXPECT_EQ(find_text("修造动土祭祀", "祭祀"), 9);
    EXPECT_EQ(find_text("修造动土祭祀", "动工"), 0);
    EXPECT_EQ(find_text("a祭b祭", "祭", 3), 5);
}

TEST(ToNumber, LeadingNumberAfterFullWidthFolding) {
    struct Case { const char* text; double want; };
    const Case cases[] = {
        {"123", 123}, {"１２３", 123}, {"　１９９０年", 1990}, {" 12abc", 12},
        {"-3.5x", -3.5}, {"+7", 7}, {"abc", 0}, {"", 0}, {"60", 60}, {"２０２４", 2024},
        {"1e3", 1000}, {"12.", 12}, {".5", 0.5}, {"．５", 0.5}, {"－８", -8}, {"0x1F", 0},
        {"1e", 1}, {"--5", 0}, {"年1990", 0},
    };
    // to_number reads the longest leading number and ignores the rest. "0x1F" stops at x after 0,
    // "1e" drops the bare exponent, and text with no leading number or with a doubled sign reads
    // as zero.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(to_number(c.text), c.want) << c.text;
}

// A box's text is a number only when nothing but the number stands in it,
// blanks around it aside; the number itself reads as to_number reads it.
TEST(WholeTextNumber, TheWholeTextOrNothing) {
    struct Case { const char* text; std::optional<double> want; };
    const Case cases[] = {
        {"123", 123}, {" 12 ", 12}, {"\t7", 7}, {"　１９９０　", 1990}, {"-3.5", -3.5}, {"+7", 7},
        {"12.", 12}, {".5", 0.5}, {"1e3", 1000}, {"２０２４", 2024},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {" 12abc", std::nullopt},
        {"5日", std::nullopt}, {"1990年", std::nullopt}, {"0x1F", std::nullopt}, {"1 2", std::nullopt},
        {"--5", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt},
    };
    // Unlike to_number, any text after the number gives nothing, even a blank between two numbers;
    // so do a lone dot or a lone sign.
    for (const auto& c : cases) EXPECT_EQ(whole_text_number(c.text), c.want) << c.text;
}

TEST(ToNumber, HugeDigitStringsDoNotOverflowTheChecks) {
    // Four hundred nines overflow the double to infinity. to_int_checked gives the fallback for
    // infinity, NaN or a value outside its bounds, and otherwise truncates toward zero, so -0.5
    // becomes 0 and passes the lower bound 0.
    double v = to_number(std::string(400, '9'));
    EXPECT_TRUE(std::isinf(v));
    EXPECT_EQ(to_int_checked(v, 1, 200, -1), -1);
    EXPECT_EQ(to_int_checked(to_number("99999999999999999999"), 0, 3000, -1), -1);
    EXPECT_EQ(to_int_checked(std::numeric_limits<double>::quiet_NaN(), 0, 10, -1), -1);
    EXPECT_EQ(to_int_checked(12.9, 0, 20, -1), 12);
    EXPECT_EQ(to_int_checked(-0.5, 0, 20, -1), 0);  // truncation toward zero
}

// What a page reads from a box: whole numbers truncated toward zero, held at
// the limit before the conversion so no text overflows it.
TEST(TypedWholeNumber, TruncatesAndHoldsAtTheLimit) {
    struct Case { const char* name; std::string text; double limit; int want; };
    const std::string nines(400, '9');
    const Case cases[] = {
        {"plain", "1990", kTypedNumberLimit, 1990},
        {"fraction truncated", "12.9", kTypedNumberLimit, 12},
        {"negative fraction toward zero", "-3.5", kTypedNumberLimit, -3},
        {"minus a half is zero", "-0.5", kTypedNumberLimit, 0},
        {"full-width digits", "２３", kTypedNumberLimit, 23},
        {"no number", "x", kTypedNumberLimit, 0},
        {"empty", "", kTypedNumberLimit, 0},
        {"leading number only", "7时", kTypedNumberLimit, 7},
        {"long digit string", "99999999999999999999", kTypedNumberLimit, 1000000},
        {"infinity", nines, kTypedNumberLimit, 1000000},
        {"minus infinity", "-" + nines, kTypedNumberLimit, -1000000},
        {"just past the limit", "1000000.9", kTypedNumberLimit, 1000000},
        {"a wider limit keeps the size", "1500000", 2147483647.0, 1500000},
        {"held at the int range", "3e9", 2147483647.0, 2147483647},
        {"held at minus the int range", "-3e9", 2147483647.0, -2147483647},
        {"a limit past the int range is the int range", nines, 1e300, 2147483647},
        {"a narrow limit", "45", 30, 30},
    };
    // The limit itself is held at the int range, and the hold is symmetric: -3e9 becomes
    // -2147483647, not the int minimum. The one-argument form below uses kTypedNumberLimit.
    for (const Case& c : cases) EXPECT_EQ(typed_whole_number(c.text, c.limit), c.want) << c.name;
    EXPECT_EQ(typed_whole_number("-7.9"), -7);
}

TEST(ToText, NumbersAndDates) {
    EXPECT_EQ(to_text(7), "7");
    EXPECT_EQ(to_text(-12), "-12");
    EXPECT_EQ(to_text(2.5), "2.5");
    EXPECT_EQ(to_text(3.0), "3");
    // A third prints with 13 digits as a double and 6 as a single. Trailing zeros and a bare point
    // are dropped, so 3.0 prints as 3.
    EXPECT_EQ(to_text(1.0 / 3.0), "0.3333333333333");
    EXPECT_EQ(to_text_single(1.0f / 3.0f), "0.333333");
    // Zero has no sign, however it was reached (a truncated -0.5 is zero).
    EXPECT_EQ(to_text(std::trunc(-0.5)), "0");
    EXPECT_EQ(to_text(-0.0 * 7), "0");
    EXPECT_EQ(to_text_single(-0.0f), "0");
    EXPECT_EQ(to_text(-1e-20), "-1e-20");
    EXPECT_EQ(truth_text(true), "真");
    EXPECT_EQ(truth_text(false), "假");
    struct Case { DateTime d; const char* want; };
    const Case cases[] = {
        {make_date_time(2015, 3, 27, 10, 5, 0), "2015年3月27日10时5分"},
        {make_date_time(2015, 3, 27, 10, 5, 9), "2015年3月27日10时5分9秒"},
        {make_date_time(2015, 3, 27, 0, 0, 9), "2015年3月27日0时0分9秒"},
        {make_date_time(2015, 3, 27, 10, 0, 0), "2015年3月27日10时"},
        {make_date_time(2015, 3, 27, 0, 30, 0), "2015年3月27日0时30分"},
        {make_date_time(1990, 5, 10), "1990年5月10日"},
    };
    // Trailing zero parts of the time are left out: zero seconds drop the seconds, and zero
    // minutes and seconds drop both. A zero hour or minute still stays when a later part is not
    // zero.
    for (const auto& c : cases) EXPECT_EQ(to_text(c.d), c.want);
}

TEST(Arithmetic, TruncationAndCyclicIndexes) {
    // int_divide truncates toward zero and, working in doubles, stays exact past the int range.
    // remainder_of keeps the dividend's sign, while floor_mod gives 2 for -7 and 3. cycle_index
    // maps onto 1..n, with 0 becoming n and -1 becoming n-1.
    EXPECT_EQ(int_divide(7, 2), 3);
    EXPECT_EQ(int_divide(-7, 2), -3);
    EXPECT_DOUBLE_EQ(remainder_of(-7, 3), -1);
    // A quotient beyond the int range is still the truncated quotient.
    EXPECT_EQ(int_divide(1e12, 3), 333333333333.0);
    EXPECT_EQ(int_divide(-1e12, 7), -142857142857.0);
    EXPECT_EQ(floor_mod(-7, 3), 2);
    EXPECT_EQ(cycle_index(0, 12), 12);
    EXPECT_EQ(cycle_index(13, 12), 1);
    EXPECT_EQ(cycle_index(-1, 60), 59);
}

TEST(ProgramDirectory, HasNoTrailingSeparator) {
    std::string dir = program_directory();
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), '/');
    // program_file joins the directory and a file name with one forward slash.
    EXPECT_EQ(program_file("save.qrb"), dir + "/save.qrb");
}

}  // namespace
}  // namespace qv
