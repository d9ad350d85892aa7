/*
 * Checks the nine stars (一白 to 九紫) for year, month, day and hour. nine_stars_from is given fixed
 * pillar numbers and a StarTerms, whose fields t1, t2, t6, t10, t14, t18 and t22 are 立春, 雨水, 谷雨,
 * 夏至, 处暑, 霜降 and 冬至. Smaller functions are checked on their own: the year period, the month star,
 * the day star by term span, the hour stars by yin or yang half, and the star table.
 * compute_nine_stars and compute_month_day_stars find their own pillars and terms, and the last
 * tests hold them to the direct forms and to each other over the whole range.
 */
#include <gtest/gtest.h>

#include "almanac/core/nine_stars.h"
#include "calc_support.h"

namespace qv {
namespace {
using test::at;
using test::listed;
using test::numbered;
using test::PillarNumbers;
using test::second_before;
using test::star;
using test::star_list;

// A pair by its table number (1 = 甲子), as the cases below name them.
GanZhi pair(int number) { return *GanZhi::from_number(number); }

// Term moments as fixed inputs; only their order against the moments matters.
StarTerms terms_2024() {
    // Fields in order t1, t2, t6, t10, t14, t18, t22.
    return {at(2024, 2, 4, 16, 26, 47), at(2024, 2, 19, 12, 12, 58), at(2024, 4, 19, 15, 59, 39),
            at(2024, 6, 21, 4, 50, 46),  at(2024, 8, 22, 18, 54, 48), at(2024, 10, 23, 4, 14, 36),
            at(2024, 12, 21, 17, 20, 20)};
}
// Moves each 2024 moment on by one calendar year. The January 2025 case needs only that its moment
// lies after 2024's 冬至 and before 2025's 立春.
StarTerms terms_2025() {
    StarTerms t = terms_2024();
    auto year_on = [](DateTime d) { return add_to_date(d, DateUnit::year, 1); };
    return {year_on(t.t1), year_on(t.t2), year_on(t.t6), year_on(t.t10), year_on(t.t14), year_on(t.t18), year_on(t.t22)};
}
StarTerms terms_with_spring(DateTime t1) {
    // Only the 立春 moment matters for the year star; the rest lie later in the year.
    int y = year_of(t1);
    // The other six terms are placed on fixed dates, each later than any 立春 the cases use.
    return {t1, at(y, 2, 19, 12), at(y, 4, 20), at(y, 6, 21), at(y, 8, 23), at(y, 10, 23), at(y, 12, 22)};
}

// The pillars are table numbers for year, month, day and hour, and the last four fields are the
// expected star numbers.
struct ReadingCase {
    const char* name;
    DateTime moment;
    PillarNumbers pillars;
    StarTerms terms;
    int year, month, day, hour;
};

class NineStarReadingTest : public ::testing::TestWithParam<ReadingCase> {};

// numbered() builds FourPillars from the four table numbers.
TEST_P(NineStarReadingTest, GivesTheFourStars) {
    const ReadingCase& c = GetParam();
    NineStarReading r = nine_stars_from(c.moment, numbered(c.pillars), c.terms);
    EXPECT_EQ(r.year_star, star(c.year)) << c.name;
    EXPECT_EQ(r.month_star, star(c.month)) << c.name;
    EXPECT_EQ(r.day_star, star(c.day)) << c.name;
    EXPECT_EQ(r.hour_star, star(c.hour)) << c.name;
}

// The same moment as terms_2024().t1, so the spring cases land exactly on the term.
const DateTime kSpring2024 = at(2024, 2, 4, 16, 26, 47);

// Before 雨水 the day star is (n − 1) % 9 + 1: 甲辰 (41) gives 5, 乙巳 (42) gives 6 and 戊戌 (35) gives 8.
// The hour stars for 甲辰 climb from 4 at 子, so noon (午) gets 1. In the 甲辰 year the month star falls
// by one per month from 5 at 寅, so 丑 gets 5 − 11 → 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, NineStarReadingTest,
    ::testing::Values(
        // 甲辰 year, 丙寅 month, 甲辰 day, 庚午 hour.
        ReadingCase{"2024-02-10 12:00", at(2024, 2, 10, 12), {41, 3, 41, 7}, terms_2024(), 3, 5, 5, 1},
        // From 23:00 the day is 乙巳 and the hour 丙子 of the next day's triad.
        ReadingCase{"2024-02-10 23:30", at(2024, 2, 10, 23, 30), {41, 3, 42, 13}, terms_2024(), 3, 5, 6, 7},
        ReadingCase{"2024-02-10 00:30", at(2024, 2, 10, 0, 30), {41, 3, 41, 1}, terms_2024(), 3, 5, 5, 4},
        // 立春 2024: the year 癸卯 (period 8) up to the second before, 甲辰 (period 9) from it.
        ReadingCase{"just before spring 2024", second_before(kSpring2024), {40, 2, 35, 57}, terms_2024(), 4, 6, 8, 3},
        ReadingCase{"at spring 2024", kSpring2024, {41, 3, 35, 57}, terms_2024(), 3, 5, 8, 3},
        // The 丑 month of January 2025 still belongs to the 甲辰 year.
        ReadingCase{"January 2025", at(2025, 1, 20, 10), {41, 14, 5, 54}, terms_2025(), 3, 3, 5, 9}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct YearStarCase {
    const char* name;
    DateTime moment;
    DateTime spring;
    int year_pillar;
    int star;
};

// Each case passes the year pillar that belongs to its side of 立春. Between consecutive years the
// star falls by one: 癸亥 5 then 甲子 4 in 1924, and 癸亥 2 then 甲子 1 in 2044.
TEST(NineStarYear, EraBoundaries) {
    const DateTime spring1924 = at(1924, 2, 5, 10, 49, 47);
    const DateTime spring2044 = at(2044, 2, 4, 11, 4, 7);
    const YearStarCase cases[] = {
        {"1924, a second before spring: 癸亥 of the upper era", second_before(spring1924), spring1924, 60, 5},
        {"1924 at spring: 甲子 of the middle era", spring1924, spring1924, 1, 4},
        {"2044 after spring: 甲子 of the upper era again", add_to_date(spring2044, DateUnit::day, 3), spring2044, 1, 1},
        {"2044, a day before spring: 癸亥 of the lower era", add_to_date(spring2044, DateUnit::day, -1), spring2044, 60, 2},
        {"1901-02-19: 辛丑 of period 2", at(1901, 2, 19), at(1901, 2, 4, 20, 0, 0), 38, 9},
    };
    for (const auto& c : cases) {
        const FourPillars p = numbered({c.year_pillar, 3, 1, 1});
        EXPECT_EQ(nine_stars_from(c.moment, p, terms_with_spring(c.spring)).year_star, star(c.star)) << c.name;
    }
}

// Periods last twenty years counted from 1864, and after 9 they return to 1 (2044).
TEST(NineStarYear, PeriodsAreTwentyYearsFrom1864) {
    const std::pair<int, int> cases[] = {{1864, 1}, {1883, 1}, {1884, 2}, {1901, 2}, {1923, 3}, {1924, 4},
                                         {2003, 7}, {2004, 8}, {2023, 8}, {2024, 9}, {2043, 9}, {2044, 1}};
    for (auto [year, period] : cases) EXPECT_EQ(nine_star_period(year), period) << year;
}

// The month star counts down one per month from the 寅 month, so 丙寅's 子 month, ten months after 寅
// at 2, gives 2 − 10 → 1.
TEST(NineStarMonth, FollowsYearBranchAndMonthBranch) {
    struct Case { const char* name; int year_pillar, month_pillar, star; };
    const Case cases[] = {
        {"甲辰 year, 寅 month", 41, 3, 5},   {"甲辰 year, 卯 month", 41, 4, 4},
        {"甲辰 year, 丑 month", 41, 14, 3},  {"甲子 year, 寅 month", 1, 3, 8},
        {"丙寅 year, 寅 month", 3, 3, 2},    {"丙寅 year, 子 month", 3, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(month_star(pair(c.year_pillar).branch(), pair(c.month_pillar).branch()), star(c.star)) << c.name;
}

// Each span has its own table for 甲子: up from 1 before 雨水 and from 冬至, 7 from 雨水, 4 from 谷雨, down
// from 9 from 夏至, 3 from 处暑, and 6 from 霜降. 癸亥 is 59 steps on, so 6 in an upward table gives 6,
// and 6 counting down gives 1.
TEST(NineStarDay, SpanBoundariesAreExactToTheSecond) {
    const StarTerms t = terms_2024();
    struct Case { const char* name; DateTime moment; int day_pillar, star; };
    const Case cases[] = {
        {"甲子 at 雨水", t.t2, 1, 7},
        {"甲子 a second before 雨水", second_before(t.t2), 1, 1},
        {"癸亥 after 冬至", add_to_date(t.t22, DateUnit::hour, 2), 60, 6},
        {"癸亥 at 冬至", t.t22, 60, 6},
        {"癸亥 a second before 冬至 (霜降 span)", second_before(t.t22), 60, 1},
        {"癸亥 between 夏至 and 处暑", add_to_date(t.t10, DateUnit::day, 10), 60, 4},
        {"甲子 at 谷雨", t.t6, 1, 4},
        {"甲子 at 夏至", t.t10, 1, 9},
        {"甲子 at 处暑", t.t14, 1, 3},
        {"甲子 at 霜降", t.t18, 1, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(day_star(c.moment, t, pair(c.day_pillar)), star(c.star)) << c.name;
}

// The yang half runs from 冬至 to 夏至 and the tables climb: a 子 day starts at 1 and reaches 3 at 亥.
// In the yin half they fall: 9 at 子 down to 7 at 亥. Each new half begins at the exact second of
// its term.
TEST(NineStarHour, HalvesAndTriads) {
    const StarTerms t = terms_2024();
    struct Case { const char* name; DateTime moment; int day_pillar, zi, hai; };
    const Case cases[] = {
        {"yang half, 子 day", at(2024, 3, 1), 1, 1, 3},
        {"yin half, 子 day", at(2024, 7, 1), 1, 9, 7},
        {"at 夏至 the yin tables apply", t.t10, 1, 9, 7},
        {"a second before 夏至 still yang", second_before(t.t10), 1, 1, 3},
        {"at 冬至 the yang tables apply again", t.t22, 1, 1, 3},
        {"yang half, 辰 day", at(2024, 2, 10), 41, 4, 6},
        {"yang half, 巳 day", at(2024, 2, 10), 42, 7, 9},
        {"yin half, 丑 day", at(2024, 8, 1), 2, 6, 4},
        {"yin half, 寅 day", at(2024, 8, 1), 3, 3, 1},
    };
    for (const auto& c : cases) {
        auto stars = hour_stars(c.moment, t, pair(c.day_pillar).branch());
        EXPECT_EQ(stars[0], star(c.zi)) << c.name;
        EXPECT_EQ(stars[11], star(c.hai)) << c.name;
    }
}

TEST(NineStarHour, DayOf2024_02_10RunsUpFromFour) {
    auto stars = hour_stars(at(2024, 2, 10, 12), terms_2024(), pair(41).branch());
    EXPECT_EQ(listed(stars), star_list({4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6}));
}

// Without pillars the reading is empty, including all twelve hour stars.
TEST(NineStarReading, NoPillarsGiveNoStars) {
    NineStarReading r = nine_stars_from(at(1901, 2, 1), std::nullopt, terms_2024());
    EXPECT_FALSE(r.year_star);
    EXPECT_FALSE(r.month_star);
    EXPECT_FALSE(r.day_star);
    EXPECT_FALSE(r.hour_star);
    EXPECT_EQ(r.hour_stars, (std::array<std::optional<NineStar>, 12>{}));
}

// Each day is judged at its midnight, so the 21st, whose 冬至 falls at 17:20, still uses the 霜降
// table: day number 22 gives 6 − 21 → 3, and day number 23 on the 22nd gives 1 + 22 → 5.
TEST(MonthDayStars, TermDayKeepsTheEarlierSpanAtMidnight) {
    // December 2024: 冬至 at 17:20 on the 21st. Day 1 is numbered 2 here.
    auto stars = month_day_stars_from(at(2024, 12, 1), 31, 1, pair(2), terms_2024());
    ASSERT_EQ(stars.size(), 31u);
    EXPECT_EQ(stars[20], star(3));  // day 21 (number 22): 霜降 table
    EXPECT_EQ(stars[21], star(5));  // day 22 (number 23): 冬至 table
    EXPECT_EQ(stars[0], star(5));   // day 1 (number 2): 霜降 table runs down from 6
}

// Day numbers 59, 60, 1, 2 go up from 1, so the count returns to 1 after 60.
TEST(MonthDayStars, DayNumbersWrapAfterSixty) {
    auto stars = month_day_stars_from(at(2024, 1, 1), 4, 1, pair(59), terms_2024());
    EXPECT_EQ(stars, star_list({5, 6, 1, 2}));
}

TEST(MonthDayStars, DaysBeforeTheFirstCountedOneHaveNoStar) {
    // February 1901: pillars from the 19th (戊辰, 5) on.
    StarTerms t1901 = terms_with_spring(at(1901, 2, 4, 20));
    // Day 19 is pillar 5 and falls at midnight, before the 12:00 雨水 given by terms_with_spring, so
    // it still uses the upward table and gets 5.
    auto stars = month_day_stars_from(at(1901, 2, 1), 28, 19, pair(5), t1901);
    ASSERT_EQ(stars.size(), 28u);
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(stars[static_cast<std::size_t>(i)]) << "day " << i + 1;
    for (int i = 18; i < 28; ++i) EXPECT_TRUE(stars[static_cast<std::size_t>(i)]) << "day " << i + 1;
    EXPECT_EQ(stars[18], star(5));  // 戊辰 in the 冬至 span
}

// A zero or negative day count gives an empty list. First counted day 0 gives the full length with
// no stars.
TEST(MonthDayStars, EmptyAndBadInputs) {
    EXPECT_TRUE(month_day_stars_from(at(2024, 1, 1), 0, 1, pair(1), terms_2024()).empty());
    EXPECT_TRUE(compute_month_day_stars(at(2024, 1, 1), 0).empty());
    EXPECT_TRUE(month_day_stars_from(at(2024, 1, 1), -3, 1, pair(1), terms_2024()).empty());
    EXPECT_EQ(month_day_stars_from(at(2024, 1, 1), 3, 0, pair(1), terms_2024()),
              std::vector<std::optional<NineStar>>(3));
}

// A number outside 1 to 9 gives no star, and a missing star has an empty name.
TEST(NineStarValues, OnlyOneToNineAreStarsAndEachHasItsName) {
    for (int n : {0, 10, -1}) EXPECT_FALSE(NineStar::from_number(n)) << n;
    const char* names[9] = {"一白", "二黑", "三碧", "四绿", "五黄", "六白", "七赤", "八白", "九紫"};
    for (int n = 1; n <= 9; ++n) {
        const std::optional<NineStar> s = NineStar::from_number(n);
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(s->number(), n);
        EXPECT_EQ(nine_star_name(s), names[n - 1]);
    }
    EXPECT_EQ(nine_star_name(std::nullopt), "");
}

TEST(NineStarValues, TablesRunRoundThroughNine) {
    struct Case { int start, direction, k, star; };
    // Arguments are start, direction and position k. Entry k is start + direction × (k − 1), taken
    // round the nine: 7 going down 59 steps gives 2, and 4 going up 59 steps gives 9.
    const Case cases[] = {{1, 1, 1, 1}, {1, 1, 9, 9}, {1, 1, 10, 1}, {9, 1, 2, 1},
                          {1, -1, 2, 9}, {8, -1, 9, 9}, {7, -1, 60, 2}, {4, 1, 60, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(star_table_entry(c.start, c.direction, c.k), star(c.star))
            << c.start << " " << c.direction << " " << c.k;
}

// Through the calendar service.

TEST(NineStarsOfTheCalendar, WorkedDayAndSpringDay) {
    // Month 0: the calendar gives that moment a year star only.
    struct Case { const char* name; DateTime moment; int year, month, day, hour; };
    const DateTime spring = solar_term_moment(2024, 1).value();  // 立春 of 2024, about 16:27
    const Case cases[] = {
        {"2024-02-10 12:00", at(2024, 2, 10, 12), 3, 5, 5, 1},
        {"2024-02-10 23:30", at(2024, 2, 10, 23, 30), 3, 5, 6, 7},
        {"2024-02-10 00:30", at(2024, 2, 10, 0, 30), 3, 5, 5, 4},
        {"a second before spring 2024", second_before(spring), 4, 6, 8, 3},
        {"spring 2024", spring, 3, 5, 8, 3},
        {"2024-02-04 16:26:00", at(2024, 2, 4, 16, 26), 4, 6, 8, 3},
        {"2024-02-04 16:28:00", at(2024, 2, 4, 16, 28), 3, 5, 8, 3},
        {"1901-02-19", at(1901, 2, 19, 12), 9, 0, 0, 0},
    };
    for (const auto& c : cases) {
        NineStarReading r = compute_nine_stars(c.moment);
        EXPECT_EQ(r.year_star, star(c.year)) << c.name;
        if (c.month == 0) continue;
        EXPECT_EQ(r.month_star, star(c.month)) << c.name;
        EXPECT_EQ(r.day_star, star(c.day)) << c.name;
        EXPECT_EQ(r.hour_star, star(c.hour)) << c.name;
    }
}

// Days 19 to 28 must match day_star worked out from that day's own pillars and the terms of 1901.
TEST(NineStarsOfTheCalendar, February1901HasStarsFromThe19th) {
    auto stars = compute_month_day_stars(at(1901, 2, 1), 28);
    ASSERT_EQ(stars.size(), 28u);
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(stars[static_cast<std::size_t>(i)]) << "day " << i + 1;
    for (int i = 18; i < 28; ++i) {
        const FourPillars p = test::pillars_at(at(1901, 2, i + 1));
        EXPECT_EQ(stars[static_cast<std::size_t>(i)],
                  day_star(at(1901, 2, i + 1), star_terms_of_year(1901), p.day))
            << "day " << i + 1;
    }
}

// The month list uses the midnight rule, but the day view switches at the term itself. 己未 (56)
// gives 5 before 冬至 and 2 from it, and keeps 2 until 22:59:59.
TEST(NineStarsOfTheCalendar, WinterSolsticeDayInTheMonthAndInTheDayView) {
    // 冬至 2024 falls on the 21st (day 56, 己未) in the afternoon: the month's day stars judge
    // the day at midnight (霜降 table), the day view by its clock (冬至 table once the term has come).
    const DateTime solstice = solar_term_moment(2024, 22).value();
    ASSERT_EQ(day_of(solstice), 21);
    ASSERT_GT(hour_of(solstice), 0);
    auto stars = compute_month_day_stars(at(2024, 12, 1), 31);
    ASSERT_EQ(stars.size(), 31u);
    EXPECT_EQ(stars[20], star(5));  // day 21: 霜降 table, running down from 6
    EXPECT_EQ(stars[21], star(3));  // day 22: 冬至 table, running up from 1
    EXPECT_EQ(compute_nine_stars(at(2024, 12, 21, 12)).day_star, star(5));
    EXPECT_EQ(compute_nine_stars(second_before(solstice)).day_star, star(5));
    EXPECT_EQ(compute_nine_stars(solstice).day_star, star(2));
    EXPECT_EQ(compute_nine_stars(at(2024, 12, 21, 22, 59, 59)).day_star, star(2));
}

// The sweep starts in February 1901 because earlier days fall before the calendar. It stops after
// ten failures so one fault cannot flood the output. Each list entry is compared with the reading
// at that day's 00:00.
TEST(NineStarsOfTheCalendar, MonthStarsMatchTheDayByDayReading) {
    // Every day of every month of the range at 00:00 against the single-moment reading.
    int failures = 0;
    for (int y = 1901; y <= 2048 && failures < 10; ++y)
        for (int m = (y == 1901 ? 2 : 1); m <= 12; ++m) {
            int n = days_in_month(y, m);
            auto stars = compute_month_day_stars(at(y, m, 1), n);
            for (int d = 1; d <= n; ++d) {
                const std::optional<NineStar> expected = compute_nine_stars(at(y, m, d)).day_star;
                const std::optional<NineStar> listed_star = stars[static_cast<std::size_t>(d - 1)];
                if (listed_star != expected) {
                    ++failures;
                    ADD_FAILURE() << y << "-" << m << "-" << d << ": " << nine_star_name(listed_star) << " vs "
                                  << nine_star_name(expected);
                }
            }
        }
}

}  // namespace
}  // namespace qv
