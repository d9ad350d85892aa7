/*
 * Tests the date-time helpers. A DateTime is a day count held in a double, with 1899-12-30 as day
 * 0 and the fraction giving the time of day. make_date_time clamps each out-of-range part into its
 * range, with years limited to 100 to 9999, while join lets overflowing parts carry into the next
 * larger part. split turns a value back into its parts, and the arithmetic helpers add, subtract
 * and count weekdays on the same value. NaN, infinities and huge doubles must always come back as
 * finite moments held at the ends of the range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/datetime.h"
#include "platform/core/text.h"

namespace qv {
namespace {

// Holds the raw parts passed in and the parts expected after clamping; the name labels a failing
// case.
struct ClampCase {
    const char* name;
    int y, m, d, h, mi, s;
    DateParts want;
};

// Each part is held at its own bounds and never spills into a neighbour. For example, 2023-02-30
// becomes 02-28, not 03-02, and hour 24 becomes 23 on the same day.
TEST(MakeDateTime, ClampsEachPartWithoutCarrying) {
    const ClampCase cases[] = {
        {"feb30_common_year", 2023, 2, 30, 0, 0, 0, {2023, 2, 28, 0, 0, 0}},
        {"feb30_leap_year", 2024, 2, 30, 0, 0, 0, {2024, 2, 29, 0, 0, 0}},
        {"feb29_century_not_leap", 1900, 2, 29, 0, 0, 0, {1900, 2, 28, 0, 0, 0}},
        {"feb29_400_leap", 2000, 2, 29, 0, 0, 0, {2000, 2, 29, 0, 0, 0}},
        {"april31", 2001, 4, 31, 0, 0, 0, {2001, 4, 30, 0, 0, 0}},
        {"day0", 2001, 5, 0, 0, 0, 0, {2001, 5, 1, 0, 0, 0}},
        {"month13", 2001, 13, 5, 0, 0, 0, {2001, 12, 5, 0, 0, 0}},
        {"month0", 2001, 0, 5, 0, 0, 0, {2001, 1, 5, 0, 0, 0}},
        {"year_too_small", 99, 1, 1, 0, 0, 0, {100, 1, 1, 0, 0, 0}},
        {"year_too_large", 10000, 12, 31, 0, 0, 0, {9999, 12, 31, 0, 0, 0}},
        {"hour24_minute60_second60", 2001, 1, 1, 24, 60, 60, {2001, 1, 1, 23, 59, 59}},
        {"negative_time_parts", 2001, 1, 1, -1, -5, -9, {2001, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The fields are compared one by one, so a failure shows which part was clamped wrongly.
        DateParts p = split(make_date_time(c.y, c.m, c.d, c.h, c.mi, c.s));
        EXPECT_EQ(p.year, c.want.year) << c.name;
        EXPECT_EQ(p.month, c.want.month) << c.name;
        EXPECT_EQ(p.day, c.want.day) << c.name;
        EXPECT_EQ(p.hour, c.want.hour) << c.name;
        EXPECT_EQ(p.minute, c.want.minute) << c.name;
        EXPECT_EQ(p.second, c.want.second) << c.name;
    }
}

// Day 0 is 1899-12-30, so 1900-01-01 is day 2.
TEST(DateTimeValue, EndsOfTheValidRangeAndTheEpoch) {
    EXPECT_EQ(make_date_time(100, 1, 1).value, kMinDateTime);
    EXPECT_EQ(make_date_time(9999, 12, 31).value, kMaxDateTime);
    EXPECT_EQ(make_date_time(1899, 12, 30).value, 0.0);
    EXPECT_EQ(make_date_time(1900, 1, 1).value, 2.0);
    // Before the epoch the fraction still counts forward from midnight.
    EXPECT_EQ(make_date_time(1899, 12, 29, 6).value, -1.25);
    // The integer part -1 names the day and the fraction's size 0.25 names 06:00, so -1.25 reads
    // as 1899-12-29 06:00 and not as 12-28 18:00.
    DateParts p = split(DateTime(-1.25));
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.hour, 6);
}

TEST(DateTimeValue, RoundsToTheNearestSecondAcrossMidnight) {
    // A value 1e-9 of a day short of midnight rounds to the nearest second, which is midnight. The
    // day therefore carries to Feb 29, because 2024 is a leap year.
    DateTime almost(make_date_time(2024, 2, 28).value + 1.0 - 1e-9);
    DateParts p = split(almost);
    EXPECT_EQ(p.month, 2);
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.hour, 0);
    DateTime t = make_date_time(2024, 2, 4, 16, 26, 47);
    EXPECT_EQ(second_of(t), 47);
    EXPECT_EQ(minute_of(t), 26);
}

// Every day of the calendar's range (and a margin): consecutive day numbers,
// there-and-back conversion, the weekday advancing by one.
TEST(DateTimeValue, EveryDayRoundTripsAndWeekdaysAdvance) {
    // The walk covers 1880 to 2080, one day number at a time.
    const double first = make_date_time(1880, 1, 1).value;
    const double last = make_date_time(2080, 12, 31).value;
    // Starting from the day before the first gives the first step a previous weekday to compare
    // against.
    int prev_weekday = weekday_of(DateTime(first - 1));
    for (double v = first; v <= last; v += 1.0) {
        DateParts p = split(DateTime(v));
        // ASSERT stops at the first bad day, so one fault does not flood the output for the
        // thousands of days after it.
        ASSERT_EQ(join(p.year, p.month, p.day).value, v);
        ASSERT_LE(p.day, days_in_month(p.year, p.month));
        // The 18 hours added check that weekday_of reads the day from a late time without rolling
        // over. prev_weekday % 7 + 1 wraps 7 back round to 1.
        int wd = weekday_of(add_to_date(DateTime(v), DateUnit::hour, 18));
        ASSERT_EQ(wd, prev_weekday % 7 + 1) << p.year << "-" << p.month << "-" << p.day;
        prev_weekday = wd;
    }
}

// Weekdays run from 1 to 7 with Saturday as 7, so Sunday is 1 and Monday is 2.
TEST(Weekday, KnownDays) {
    EXPECT_EQ(weekday_of(make_date_time(1899, 12, 30)), 7);  // Saturday
    EXPECT_EQ(weekday_of(make_date_time(2024, 2, 10)), 7);
    EXPECT_EQ(weekday_of(make_date_time(2026, 12, 14)), 2);  // Monday
    EXPECT_EQ(weekday_of(make_date_time(1901, 2, 19)), 3);  // Tuesday
}

// Month-based steps clamp the day to the new month and keep the time. For example, a quarter is
// three months, so 2024-11-30 13:05 plus one quarter gives 2025-02-28 13:05. Minus 864 seconds (14
// min 24 s) from 2000-03-01 gives Feb 29 23:45:36.
TEST(AddToDate, MonthStepsKeepTheDayClampedToTheNewMonth) {
    struct Case { const char* name; DateTime from; DateUnit unit; double n; DateParts want; };
    const Case cases[] = {
        {"jan31_plus_month", make_date_time(2024, 1, 31), DateUnit::month, 1, {2024, 2, 29, 0, 0, 0}},
        {"mar31_minus_month", make_date_time(2023, 3, 31), DateUnit::month, -1, {2023, 2, 28, 0, 0, 0}},
        {"leapday_plus_year", make_date_time(2024, 2, 29), DateUnit::year, 1, {2025, 2, 28, 0, 0, 0}},
        {"quarter", make_date_time(2024, 11, 30, 13, 5), DateUnit::quarter, 1, {2025, 2, 28, 13, 5, 0}},
        {"day_back_over_year", make_date_time(2025, 1, 1, 12), DateUnit::day, -1, {2024, 12, 31, 12, 0, 0}},
        {"minutes_over_midnight", make_date_time(2001, 12, 31, 23, 59), DateUnit::minute, 1, {2002, 1, 1, 0, 0, 0}},
        {"seconds_back", make_date_time(2000, 3, 1), DateUnit::second, -864, {2000, 2, 29, 23, 45, 36}},
        {"week", make_date_time(2000, 2, 25), DateUnit::week, 1, {2000, 3, 3, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        DateParts p = split(add_to_date(c.from, c.unit, c.n));
        // Tying all six fields compares them in one expectation.
        EXPECT_EQ(std::tie(p.year, p.month, p.day, p.hour, p.minute, p.second),
                  std::tie(c.want.year, c.want.month, c.want.day, c.want.hour, c.want.minute, c.want.second))
            << c.name;
    }
}

// b is 1 min 59 s after a, so the count is 1 whole minute. Reversed, it truncates to -1, not -2.
TEST(DateDifference, WholeMinutesTruncateTowardZero) {
    DateTime a = make_date_time(2024, 1, 1, 0, 0, 0);
    DateTime b = make_date_time(2024, 1, 1, 0, 1, 59);
    EXPECT_EQ(date_difference(b, a, DateUnit::minute), 1);
    EXPECT_EQ(date_difference(a, b, DateUnit::minute), -1);
    EXPECT_EQ(date_difference(make_date_time(2024, 3, 1), make_date_time(2024, 2, 1), DateUnit::day), 29);
}

// These are the values that no caller should pass but that every helper must still accept.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kHuge = std::numeric_limits<double>::max();

// Lets one EXPECT_TRUE compare all six parts of two DateParts.
bool same_parts(const DateParts& a, const DateParts& b) {
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) ==
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
}

// Moments no caller should pass: a NaN reads as the zero moment, everything
// else is held at the ends of the supported range.
TEST(DateHelpersAreTotal, ValuesOutsideTheRangeReadAsItsEnds) {
    // zero is how NaN reads: day 0, 1899-12-30.
    const DateParts first{100, 1, 1, 0, 0, 0}, last{9999, 12, 31, 23, 59, 59}, zero{1899, 12, 30, 0, 0, 0};
    struct Case { const char* name; double value; DateParts want; int weekday; };
    // Both range ends fall on weekday 6, while NaN reads as the Saturday at day 0.
    // "last_day_rounding_up" would round to the next midnight, yet it is still held at the last
    // second. "first_day_noon" reads as noon because the fraction counts forward before the epoch.
    const Case cases[] = {
        {"nan", kNaN, zero, 7},
        {"plus_infinity", kInf, last, 6},
        {"minus_infinity", -kInf, first, 6},
        {"largest_double", kHuge, last, 6},
        {"lowest_double", -kHuge, first, 6},
        {"int64_overflow", 1e19, last, 6},
        {"just_past_the_last_day", kMaxDateTime + 1.0, last, 6},
        {"last_day_rounding_up", kMaxDateTime + 1.0 - 1e-9, last, 6},
        {"day_before_the_first", kMinDateTime - 1.0, first, 6},
        // Before the epoch the fraction counts forward: still 100-01-01.
        {"first_day_noon", kMinDateTime - 0.5, {100, 1, 1, 12, 0, 0}, 6},
    };
    for (const auto& c : cases) {
        const DateTime d(c.value);
        EXPECT_TRUE(same_parts(split(d), c.want)) << c.name << ": " << split(d).year << "-" << split(d).month;
        EXPECT_EQ(year_of(d), c.want.year) << c.name;
        EXPECT_EQ(weekday_of(d), c.weekday) << c.name;
        // Dropping the time from a held or NaN value must keep that same day and stay finite.
        const DateTime day = date_only(d);
        EXPECT_TRUE(std::isfinite(day.value)) << c.name;
        EXPECT_TRUE(same_parts(split(day), DateParts{c.want.year, c.want.month, c.want.day, 0, 0, 0})) << c.name;
        // However extreme the input, the time of day stays within one day and the day number
        // within the range ends.
        EXPECT_GE(seconds_of_day(d), 0.0) << c.name;
        EXPECT_LT(seconds_of_day(d), 86400.0) << c.name;
        EXPECT_GE(day_number(d), static_cast<std::int64_t>(kMinDateTime)) << c.name;
        EXPECT_LE(day_number(d), static_cast<std::int64_t>(kMaxDateTime)) << c.name;
    }
}

// A NaN amount adds nothing, and infinite or huge amounts clamp to the ends. "from_nan" starts at
// day 0, so one more day is 1899-12-31. Infinity reads as 9999-12-31 23:59:59, and a month back
// keeps the time and clamps to Nov 30.
TEST(DateHelpersAreTotal, AddingHoldsTheResultInTheRange) {
    const DateTime mid = make_date_time(2000, 6, 15, 12);
    const DateParts first{100, 1, 1, 0, 0, 0}, last{9999, 12, 31, 23, 59, 59};
    struct Case { const char* name; DateTime from; DateUnit unit; double n; DateParts want; };
    const Case cases[] = {
        {"nan_days_add_nothing", mid, DateUnit::day, kNaN, {2000, 6, 15, 12, 0, 0}},
        {"nan_months_add_nothing", mid, DateUnit::month, kNaN, {2000, 6, 15, 12, 0, 0}},
        {"infinite_seconds", mid, DateUnit::second, kInf, last},
        {"minus_infinite_weeks", mid, DateUnit::week, -kInf, first},
        {"huge_days", mid, DateUnit::day, 1e300, last},
        {"huge_years", mid, DateUnit::year, 1e300, last},
        {"minus_huge_quarters", mid, DateUnit::quarter, -1e300, first},
        {"months_past_int64", mid, DateUnit::month, 1e19, last},
        {"a_year_past_the_end", make_date_time(9999, 6, 1), DateUnit::year, 1, last},
        {"a_day_before_the_start", make_date_time(100, 1, 1), DateUnit::day, -1, first},
        {"from_nan", DateTime(kNaN), DateUnit::day, 1, {1899, 12, 31, 0, 0, 0}},
        {"from_infinity_back_a_month", DateTime(kInf), DateUnit::month, -1, {9999, 11, 30, 23, 59, 59}},
    };
    for (const auto& c : cases) {
        const DateTime got = add_to_date(c.from, c.unit, c.n);
        EXPECT_TRUE(std::isfinite(got.value)) << c.name;
        const DateParts p = split(got);
        EXPECT_TRUE(same_parts(p, c.want)) << c.name << ": " << p.year << "-" << p.month << "-" << p.day << " "
                                           << p.hour << ":" << p.minute << ":" << p.second;
    }
}

TEST(DateHelpersAreTotal, DifferencesAreFiniteAndCivilDaysStayInIntYears) {
    const DateTime mid = make_date_time(2000, 1, 1);
    // Every unit is tried with extreme values on both sides of the difference, and each result
    // must be finite.
    for (DateUnit u : {DateUnit::year, DateUnit::quarter, DateUnit::month, DateUnit::week, DateUnit::day,
                       DateUnit::hour, DateUnit::minute, DateUnit::second}) {
        for (double v : {kNaN, kInf, -kInf, kHuge, -kHuge}) {
            EXPECT_TRUE(std::isfinite(date_difference(DateTime(v), mid, u))) << v;
            EXPECT_TRUE(std::isfinite(date_difference(mid, DateTime(v), u))) << v;
        }
    }
    // Infinity is held at year 9999 and minus infinity at year 100, giving 9999 - 100 = 9899
    // years.
    EXPECT_EQ(date_difference(DateTime(kInf), DateTime(-kInf), DateUnit::year), 9899);
    // NaN reads as day 0 and 1899-12-29 is day -1, so the difference is 1 day.
    EXPECT_EQ(date_difference(DateTime(kNaN), make_date_time(1899, 12, 29), DateUnit::day), 1);

    // Years beyond the int range are held at its ends, and day counts beyond
    // what an int year can name come back as a year an int holds.
    EXPECT_EQ(days_from_civil(std::numeric_limits<std::int64_t>::max(), 1, 1), days_from_civil(INT_MAX, 1, 1));
    // A year below the int range is treated as INT_MIN.
    EXPECT_EQ(days_from_civil(std::numeric_limits<std::int64_t>::min(), 1, 1), days_from_civil(INT_MIN, 1, 1));
    // Even for the extreme day counts, the date that comes back has a valid month and day, a year
    // of the same sign, and converts back to a count of the same sign.
    for (std::int64_t z : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        const CivilDate c = civil_from_days(z);
        EXPECT_EQ(c.year > 0, z > 0) << z;
        EXPECT_GE(c.month, 1);
        EXPECT_LE(c.month, 12);
        EXPECT_GE(c.day, 1);
        EXPECT_LE(c.day, 31);
        EXPECT_EQ(days_from_civil(c.year, c.month, c.day) > 0, z > 0) << z;
    }
    // Parts out of range give a moment inside it.
    for (int v : {INT_MIN, -1, INT_MAX}) {
        // With every part set to the same extreme, the carries must still land inside the range.
        const DateTime j = join(v, v, v, v, v, v);
        EXPECT_GE(day_number(j), static_cast<std::int64_t>(kMinDateTime)) << v;
        EXPECT_LE(day_number(j), static_cast<std::int64_t>(kMaxDateTime)) << v;
    }
}

// Days since 1970 stay one calendar across every int year, also where the
// years lie far outside the range chrono's calendar names.
TEST(CivilDays, RoundTripAndFourHundredYearCycleForAnyIntYear) {
    // The cases cover the epoch, a leap day, year zero and years far beyond ±32767, up to ±1.9
    // billion.
    struct Case { const char* name; int year, month, day; };
    const Case cases[] = {
        {"unix epoch", 1970, 1, 1},         {"leap day 2000", 2000, 2, 29},    {"year zero", 0, 3, 1},
        {"before chrono's years", -32768, 2, 29}, {"after chrono's years", 32768, 12, 31},
        {"a billion years on", 1'000'000'000, 2, 29}, {"near the held end", 1'900'000'000, 12, 31},
        {"near the other end", -1'900'000'000, 1, 1},
    };
    for (const Case& c : cases) {
        const std::int64_t z = days_from_civil(c.year, c.month, c.day);
        EXPECT_EQ(civil_from_days(z), (CivilDate{c.year, c.month, c.day})) << c.name;
        // The next day is the 1st exactly when this day is the last of its month.
        EXPECT_EQ(civil_from_days(z + 1).day == 1, c.day == days_in_month(c.year, c.month)) << c.name;
        // Four hundred Gregorian years are 146097 days. 400LL keeps the sum in 64 bits.
        EXPECT_EQ(days_from_civil(c.year + 400LL, c.month, c.day) - z, 146097) << c.name;
    }
    // Day counts are anchored at 1970-01-01 as 0, which puts the DateTime epoch, 1899-12-30, at
    // -25569.
    EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
    EXPECT_EQ(days_from_civil(2000, 3, 1), 11017);
    EXPECT_EQ(days_from_civil(1899, 12, 30), -25569);
    // Leap years by the Gregorian rule, for years of any size.
    for (auto [year, leap] : {std::pair{2000, true}, {1900, false}, {2024, true}, {-4, true}, {-100, false},
                              {-400, true}, {1'000'000'000, true}, {999'999'900, false}, {INT_MIN, true}})
        EXPECT_EQ(is_leap_year(year), leap) << year;
}

// Parts outside their ranges carry instead of being clamped.
TEST(Join, MonthsCarryIntoYearsAndDaysCountOnOrBack) {
    // Join carries instead of clamping. For example, month 15 of 2000 is March 2001, day 0 is the
    // last day of the month before, and day -1 of January 2000 is 1999-12-30.
    struct Case { const char* name; DateTime got, want; };
    const Case cases[] = {
        {"month 13", join(2000, 13, 1), join(2001, 1, 1)},
        {"month 15", join(2000, 15, 1), join(2001, 3, 1)},
        {"month 0", join(2000, 0, 15), join(1999, 12, 15)},
        {"month -12", join(2000, -12, 1), join(1998, 12, 1)},
        {"day 0", join(2000, 3, 0), join(2000, 2, 29)},
        {"day 30 of February", join(2001, 2, 30), join(2001, 3, 2)},
        {"day -1", join(2000, 1, -1), join(1999, 12, 30)},
        {"hour 24", join(2000, 12, 31, 24), join(2001, 1, 1)},
        {"minus a second", join(2000, 1, 1, 0, 0, -1), join(1999, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// A gap of 0.5e-7 counts as equal, so it is neither greater nor less. A gap of 2e-7 passes the
// 1e-7 tolerance.
TEST(Tolerance, ComparisonsAllowOneTenMillionth) {
    EXPECT_TRUE(approx_equal(1.0, 1.0 + 0.5e-7));
    EXPECT_FALSE(approx_greater(1.0 + 0.5e-7, 1.0));
    EXPECT_TRUE(approx_greater(1.0 + 2e-7, 1.0));
    EXPECT_FALSE(approx_less(1.0 - 0.5e-7, 1.0));
    EXPECT_TRUE(approx_less(1.0 - 2e-7, 1.0));
}

}  // namespace
}  // namespace qv
