/*
 * Checks the lunar calendar, solar term moments, four pillars and the cycle and month names
 * against published values, and against the rules that tie them together. Lunar dates and pillars
 * are answered only from 1901-02-19 through 2048-12-31, and term moments only for 1880..2079; each
 * test probes both the inside and the edges of its range. The helpers ymd and ymd_hms format a
 * DateTime through split, so most expectations compare text. term and pillars unwrap the optional
 * result: a missing value records a failure and yields a default-built value, so one gap does not
 * abort the rest of a loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/calendar.h"

namespace qv {
namespace {

// Zero-padded year-month-day with no time, so a result can be compared with a published date
// string.
std::string ymd(DateTime d) {
    const DateParts p = split(d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buf;
}

std::string ymd_hms(DateTime d) {
    const DateParts p = split(d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buf;
}

// Shifts by whole seconds through add_to_date, the same path the calendar code uses, so the tests
// can step exactly one second either side of a term moment.
DateTime plus_seconds(DateTime d, int s) { return add_to_date(d, DateUnit::second, s); }

// Term moments of the years the table holds.
DateTime term(int year, int n) {
    // A year or term number outside the table records a failure here and returns a default
    // DateTime, which lets the calling loop carry on.
    const std::optional<DateTime> t = solar_term_moment(year, n);
    EXPECT_TRUE(t) << year << " " << n;
    return t.value_or(DateTime{});
}

// ---- lunar months ----------------------------------------------------------

struct LunarFact {
    const char* name;
    int year, month, day;  // solar
    LunarDate lunar;
};

TEST(LunarCalendar, KnownDatesConvertBothWays) {
    const std::vector<LunarFact> facts = {
        {"first day of the range", 1901, 2, 19, {1901, 1, 1, false}},
        {"last day of the range", 2048, 12, 31, {2048, 11, 27, false}},
        {"1984 new year", 1984, 2, 2, {1984, 1, 1, false}},
        {"1984 leap tenth month", 1984, 11, 23, {1984, 10, 1, true}},
        {"2033 eleventh month", 2033, 11, 22, {2033, 11, 1, false}},
        {"2033 leap eleventh month", 2033, 12, 22, {2033, 11, 1, true}},
        {"2033 twelfth month", 2034, 1, 20, {2033, 12, 1, false}},
        {"2033 new year", 2033, 1, 31, {2033, 1, 1, false}},
        {"2034 new year", 2034, 2, 19, {2034, 1, 1, false}},
        {"2023 leap second month", 2023, 3, 22, {2023, 2, 1, true}},
        {"2000 winter solstice day", 2000, 12, 21, {2000, 11, 26, false}},
        // Months the published calendars reckoned for Beijing local time.
        {"1914 tenth month", 1914, 11, 17, {1914, 10, 1, false}},
        {"1916 new year", 1916, 2, 3, {1916, 1, 1, false}},
        {"1920 tenth month", 1920, 11, 10, {1920, 10, 1, false}},
        {"1906 leap fourth month", 1906, 5, 23, {1906, 4, 1, true}},
    };
    // Each fact is checked both ways. The solar side is asked at 13:30 to show that the time of
    // day does not change the lunar date; the lunar side must come back at midnight of the same
    // day.
    for (const LunarFact& f : facts) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(solar_to_lunar(join(f.year, f.month, f.day, 13, 30)), f.lunar);
        EXPECT_EQ(lunar_to_solar(f.lunar), join(f.year, f.month, f.day));
    }
}

TEST(LunarCalendar, NewYearOfEveryLunarYear) {
    // 正月初一 of 1901 .. 2048 as the published calendars give it.
    const std::vector<std::string> new_years = {
        "1901-02-19", "1902-02-08", "1903-01-29", "1904-02-16", "1905-02-04", "1906-01-25", "1907-02-13",
        "1908-02-02", "1909-01-22", "1910-02-10", "1911-01-30", "1912-02-18", "1913-02-06", "1914-01-26",
        "1915-02-14", "1916-02-03", "1917-01-23", "1918-02-11", "1919-02-01", "1920-02-20", "1921-02-08",
        "1922-01-28", "1923-02-16", "1924-02-05", "1925-01-24", "1926-02-13", "1927-02-02", "1928-01-23",
        "1929-02-10", "1930-01-30", "1931-02-17", "1932-02-06", "1933-01-26", "1934-02-14", "1935-02-04",
        "1936-01-24", "1937-02-11", "1938-01-31", "1939-02-19", "1940-02-08", "1941-01-27", "1942-02-15",
        "1943-02-05", "1944-01-25", "1945-02-13", "1946-02-02", "1947-01-22", "1948-02-10", "1949-01-29",
        "1950-02-17", "1951-02-06", "1952-01-27", "1953-02-14", "1954-02-03", "1955-01-24", "1956-02-12",
        "1957-01-31", "1958-02-18", "1959-02-08", "1960-01-28", "1961-02-15", "1962-02-05", "1963-01-25",
        "1964-02-13", "1965-02-02", "1966-01-21", "1967-02-09", "1968-01-30", "1969-02-17", "1970-02-06",
        "1971-01-27", "1972-02-15", "1973-02-03", "1974-01-23", "1975-02-11", "1976-01-31", "1977-02-18",
        "1978-02-07", "1979-01-28", "1980-02-16", "1981-02-05", "1982-01-25", "1983-02-13", "1984-02-02",
        "1985-02-20", "1986-02-09", "1987-01-29", "1988-02-17", "1989-02-06", "1990-01-27", "1991-02-15",
        "1992-02-04", "1993-01-23", "1994-02-10", "1995-01-31", "1996-02-19", "1997-02-07", "1998-01-28",
        "1999-02-16", "2000-02-05", "2001-01-24", "2002-02-12", "2003-02-01", "2004-01-22", "2005-02-09",
        "2006-01-29", "2007-02-18", "2008-02-07", "2009-01-26", "2010-02-14", "2011-02-03", "2012-01-23",
        "2013-02-10", "2014-01-31", "2015-02-19", "2016-02-08", "2017-01-28", "2018-02-16", "2019-02-05",
        "2020-01-25", "2021-02-12", "2022-02-01", "2023-01-22", "2024-02-10", "2025-01-29", "2026-02-17",
        "2027-02-06", "2028-01-26", "2029-02-13", "2030-02-03", "2031-01-23", "2032-02-11", "2033-01-31",
        "2034-02-19", "2035-02-08", "2036-01-28", "2037-02-15", "2038-02-04", "2039-01-24", "2040-02-12",
        "2041-02-01", "2042-01-22", "2043-02-10", "2044-01-30", "2045-02-17", "2046-02-06", "2047-01-26",
        "2048-02-14",
    };
    // 148 entries, one for each lunar year 1901..2048; year y is at index y - 1901.
    ASSERT_EQ(new_years.size(), 148u);
    for (int y = 1901; y <= 2048; ++y) {
        const std::optional<DateTime> d = lunar_to_solar({y, 1, 1, false});
        ASSERT_TRUE(d) << y;
        EXPECT_EQ(ymd(*d), new_years[static_cast<std::size_t>(y - 1901)]) << y;
    }
}

TEST(LunarCalendar, MonthsShortenedBeforeTheBeijingTimeStarts) {
    // The month before each of the three early starts has only 29 days.
    EXPECT_EQ(lunar_month_days(1914, 9, false), 29);
    // 1915 month 12 ends just before the 1916 new year that the facts table lists under Beijing
    // time.
    EXPECT_EQ(lunar_month_days(1915, 12, false), 29);
    EXPECT_EQ(lunar_month_days(1920, 9, false), 29);
    // The tenth month of 1914 that follows the short ninth is a full 30 days, so the shortening
    // touches only the month before.
    EXPECT_EQ(lunar_month_days(1914, 10, false), 30);
}

TEST(LunarCalendar, LeapMonths) {
    // A 0 means the year is covered but has no leap month; years outside the table, such as 1900
    // and 2050, give nullopt instead.
    const std::vector<std::pair<int, int>> leaps = {
        {1901, 0}, {1903, 5}, {1906, 4}, {1957, 8}, {1984, 10}, {1995, 8}, {2014, 9},
        {2017, 6}, {2020, 4}, {2023, 2}, {2025, 6}, {2033, 11}, {2034, 0}, {2047, 5},
    };
    for (auto [year, leap] : leaps) EXPECT_EQ(leap_month_of(year), leap) << year;
    EXPECT_EQ(leap_month_of(1900), std::nullopt);
    EXPECT_EQ(leap_month_of(2050), std::nullopt);
    EXPECT_EQ(lunar_month_days(2033, 11, true), 29);
    // A leap flag on a month that is not the year's leap month makes lunar_month_days answer
    // nothing, unlike lunar_to_solar, which ignores such a flag.
    EXPECT_EQ(lunar_month_days(2033, 10, true), std::nullopt);
    EXPECT_EQ(lunar_month_days(1850, 1, false), std::nullopt);
}

TEST(LunarCalendar, EveryDayOfTheRangeRoundTripsAndMonthsAreWhole) {
    const std::int64_t first = day_number(join(1901, 2, 19));
    const std::int64_t last = day_number(join(2048, 12, 31));
    // Seeded as the day before the range, so the first day passes the month-end checks. It is
    // lunar 1901-01-01, day 1; prev.day 29 is whole, month 12 % 12 + 1 = 1, and since the month is
    // 1 the year steps to 1901.
    LunarDate prev{1900, 12, 29, false};
    int leap_months = 0;
    for (std::int64_t d = first; d <= last; ++d) {
        // Day number plus 0.75 is 18:00 of day d, well clear of midnight, so rounding cannot move
        // the moment to a neighbouring day.
        const std::optional<LunarDate> found = solar_to_lunar(DateTime(static_cast<double>(d) + 0.75));
        ASSERT_TRUE(found) << d;
        const LunarDate l = *found;
        const std::optional<DateTime> back = lunar_to_solar(l);
        ASSERT_TRUE(back) << d;
        ASSERT_EQ(day_number(*back), d);
        if (l.day == 1) {
            // The month that just ended was whole: 29 or 30 days, and the
            // numbering steps on by one unless this is a leap month.
            ASSERT_TRUE(prev.day == 29 || prev.day == 30) << d;
            if (l.leap) {
                ++leap_months;
                ASSERT_EQ(l.month, prev.month);
                ASSERT_EQ(leap_month_of(l.year), l.month);
            } else {
                // Month 12 wraps to 1 through the modulo, and only that step advances the lunar
                // year.
                ASSERT_EQ(l.month, prev.month % 12 + 1);
                ASSERT_EQ(l.year, l.month == 1 ? prev.year + 1 : prev.year);
            }
        } else {
            ASSERT_EQ(l.day, prev.day + 1);
            ASSERT_EQ(l.month, prev.month);
            ASSERT_EQ(l.leap, prev.leap);
        }
        prev = l;
    }
    // 54 leap months begin between 1901-02-19 and 2048-12-31.
    EXPECT_EQ(leap_months, 54);
}

TEST(LunarCalendar, OutsideTheRangeAnswersNothing) {
    // One second before the first day, a day past the last, a value too large for any date, and
    // NaN all answer nothing.
    for (DateTime d : {join(1901, 2, 18, 23, 59, 59), join(2049, 1, 1), join(1800, 5, 5), DateTime(1e300),
                       DateTime(std::numeric_limits<double>::quiet_NaN())})
        EXPECT_EQ(solar_to_lunar(d), std::nullopt) << d.value;
    struct Case {
        const char* name;
        LunarDate lunar;
    };
    // Lunar 2048-12-01 falls in Gregorian 2049, past the last covered day, so it is rejected even
    // though lunar year 2048 is otherwise in range.
    const std::vector<Case> bad = {
        {"before the first day", {1900, 12, 30, false}},
        {"lunar 2048 day in 2049", {2048, 12, 1, false}},
        {"lunar 2049", {2049, 1, 1, false}},
        {"month 0", {1990, 0, 1, false}},
        {"month 13", {1990, 13, 1, false}},
        {"day 0", {1990, 1, 0, false}},
        {"day 31", {1990, 1, 31, false}},
        {"day 30 of a 29-day month", {2033, 11, 30, true}},
    };
    for (const Case& c : bad) EXPECT_EQ(lunar_to_solar(c.lunar), std::nullopt) << c.name;
}

TEST(LunarCalendar, LeapFlagCountsOnlyForTheLeapMonth) {
    ASSERT_TRUE(lunar_to_solar({2024, 3, 5, false}));
    // When the year has no leap month the flag is ignored, and the plain month's date comes back.
    EXPECT_EQ(lunar_to_solar({2024, 3, 5, true}), lunar_to_solar({2024, 3, 5, false}));  // 2024 has no leap month
    const std::optional<DateTime> flagged = lunar_to_solar({2023, 2, 5, true});
    const std::optional<DateTime> plain = lunar_to_solar({2023, 2, 5, false});
    ASSERT_TRUE(flagged && plain);
    // The leap second month of 2023 directly follows the plain second month, so the same day
    // number in each differs by exactly the plain month's length.
    EXPECT_EQ(day_number(*flagged) - day_number(*plain), lunar_month_days(2023, 2, false));
}

// ---- solar terms -----------------------------------------------------------

TEST(SolarTerms, PublishedMomentsToTheMinute) {
    // The observatory's almanac gives term moments rounded to the minute.
    struct Case {
        int year, n;
        const char* moment;  // China standard time
    };
    const std::vector<Case> cases = {
        {2024, 1, "2024-02-04 16:27"},  {2000, 22, "2000-12-21 21:37"}, {2020, 1, "2020-02-04 17:03"},
        {2009, 7, "2009-05-05 16:51"},  {2020, 22, "2020-12-21 18:02"}, {2020, 23, "2020-01-06 05:30"},
        {2024, 10, "2024-06-21 04:51"}, {2024, 4, "2024-03-20 11:06"},  {2023, 22, "2023-12-22 11:27"},
    };
    // Adding 30 seconds and then cutting to the minute rounds to the nearest minute. For example,
    // 16:26:45 becomes 16:27:15, which reads "16:27" and matches the almanac.
    for (const Case& c : cases)
        EXPECT_EQ(ymd_hms(plus_seconds(term(c.year, c.n), 30)).substr(0, 16), c.moment);
}

TEST(SolarTerms, MomentsAreWholeSeconds) {
    for (int n = 1; n <= 24; ++n) {
        const DateTime t = term(1950, n);
        // Rebuilding from the split fields gives back the same value only if the moment carries no
        // fraction of a second.
        EXPECT_EQ(join(year_of(t), month_of(t), day_of(t), hour_of(t), minute_of(t), second_of(t)), t) << n;
    }
    // Before 1899-12-30 too, where DateTime counts the time of day forward from a negative day.
    const DateTime early = term(1880, 1);
    EXPECT_EQ(ymd(early), "1880-02-04");
    EXPECT_EQ(join(1880, 2, 4, hour_of(early), minute_of(early), second_of(early)), early);
}

TEST(SolarTerms, TermsFollowInOrderAndFallOnTheirDays) {
    // Each year is walked in time order: terms 23 and 24 fall in January, and then 1..22 run
    // through the rest of the year. Consecutive terms must lie 14 to 16 days apart.
    for (int y = 1880; y <= 2079; ++y) {
        DateTime prev = term(y, 23);
        ASSERT_EQ(month_of(prev), 1) << y;
        ASSERT_LT(prev, term(y, 24));
        prev = term(y, 24);
        for (int n = 1; n <= 22; ++n) {
            const DateTime t = term(y, n);
            // The gap is taken in minutes and divided by 1440 to give days with a fraction.
            const double gap = date_difference(t, prev, DateUnit::minute) / 1440.0;
            ASSERT_GT(gap, 14.0) << y << " " << n;
            ASSERT_LT(gap, 16.0) << y << " " << n;
            // Term n lies in Gregorian month (n + 1) / 2 + 1, around its 3rd..24th.
            ASSERT_EQ(month_of(t), (n + 1) / 2 + 1) << y << " " << n;
            prev = t;
        }
    }
}

TEST(SolarTerms, OutsideTheYearsOrNumbers) {
    EXPECT_EQ(solar_term_moment(1879, 1), std::nullopt);
    EXPECT_EQ(solar_term_moment(2080, 1), std::nullopt);
    EXPECT_EQ(solar_term_moment(2000, 0), std::nullopt);
    EXPECT_EQ(solar_term_moment(2000, 25), std::nullopt);
    // Term 23 of the first year is in range even though it falls in that year's January, on
    // 1880-01-06.
    EXPECT_TRUE(solar_term_moment(1880, 23));
    EXPECT_EQ(ymd(term(1880, 23)), "1880-01-06");
    EXPECT_TRUE(solar_term_moment(2079, 24));
}

TEST(SolarTerms, TermOnLunarDate) {
    // Returns the number of the term that falls on that lunar day. Lunar 2000-11-26 is 2000-12-21,
    // which is 冬至, term 22.
    EXPECT_EQ(solar_term_on_lunar_date({2000, 11, 26, false}), 22);
    EXPECT_EQ(solar_term_name(22), "冬至");
    // 立春 2024 on lunar 2023-12-25.
    EXPECT_EQ(solar_term_on_lunar_date({2023, 12, 25, false}), 1);
    // The day after a term day has no term, and a lunar date outside the table answers nothing.
    EXPECT_EQ(solar_term_on_lunar_date({2023, 12, 26, false}), std::nullopt);
    EXPECT_EQ(solar_term_on_lunar_date({1800, 1, 1, false}), std::nullopt);
}

// ---- pillars ---------------------------------------------------------------

FourPillars pillars(DateTime d) {
    // A missing result records a failure and returns default pillars so the comparison that
    // follows still runs.
    const std::optional<FourPillars> p = four_pillars(d);
    EXPECT_TRUE(p) << d.value;
    return p.value_or(FourPillars{});
}

// The year and month pillars switch at the exact 立春 second, while the day pillar is the same one
// second apart.
TEST(FourPillars, YearAndMonthChangeAtTheExactTermMoment) {
    const DateTime lichun = term(2024, 1);
    const FourPillars before = pillars(plus_seconds(lichun, -1));
    const FourPillars at = pillars(lichun);
    EXPECT_EQ(before.year.name(), "癸卯");
    EXPECT_EQ(before.month.name(), "乙丑");
    EXPECT_EQ(at.year.name(), "甲辰");
    EXPECT_EQ(at.month.name(), "丙寅");
    EXPECT_EQ(before.day, at.day);
    // 大雪 opens the 子 month; 小寒 the 丑 month of the same pillar year.
    const DateTime daxue = term(2023, 21);
    EXPECT_EQ(pillars(plus_seconds(daxue, -1)).month.name(), "癸亥");
    EXPECT_EQ(pillars(daxue).month.name(), "甲子");
    EXPECT_EQ(pillars(term(2024, 23)).month.name(), "乙丑");
    // 小寒 2024 is term 23, in January before that year's 立春, so it opens a new month while the
    // pillar year is still 癸卯.
    EXPECT_EQ(pillars(term(2024, 23)).year.name(), "癸卯");
    // The first year of the range is 辛丑, pair 38.
    EXPECT_EQ(pillars(join(1901, 2, 19)).year.number(), 38);
}

TEST(FourPillars, DayAndHourAt23) {
    // From 23:00 the day pillar already belongs to the next day and the hour is 子. It stays that
    // way past midnight, and 01:00 starts 丑.
    const FourPillars before = pillars(join(2024, 2, 10, 22, 59, 59));
    const FourPillars at = pillars(join(2024, 2, 10, 23, 0, 0));
    const FourPillars midnight = pillars(join(2024, 2, 11, 0, 30, 0));
    EXPECT_EQ(before.day.name(), "甲辰");  // 2024-02-10
    EXPECT_EQ(before.hour.name(), "乙亥");
    EXPECT_EQ(at.day, before.day.next());
    EXPECT_EQ(at.hour.name(), "丙子");  // 乙 day: 丙子
    EXPECT_EQ(midnight.day, at.day);
    EXPECT_EQ(midnight.hour, at.hour);
    EXPECT_EQ(pillars(join(2024, 2, 11, 1, 0, 0)).hour.name(), "丁丑");
}

TEST(FourPillars, MonthAtMidnightOfATermDay) {
    // At 00:00 the month is the one in force then; a sectional term later that
    // day, even seventeen seconds later, opens its month only at its moment.
    struct Case {
        int year, n;
        const char* before;
        const char* after;
    };
    const std::vector<Case> cases = {
        {2024, 3, "丙寅", "丁卯"},   // 惊蛰 10:22
        {1911, 7, "壬辰", "癸巳"},   // 立夏 00:00:17
        {1981, 3, "庚寅", "辛卯"},   // 惊蛰 00:05
        {2019, 23, "甲子", "乙丑"},  // 小寒 23:38
    };
    // Each term's month is checked at midnight of its day, one second before it, at its moment,
    // and at the last second of its day.
    for (const Case& c : cases) {
        const DateTime at = term(c.year, c.n);
        const DateParts p = split(at);
        SCOPED_TRACE(ymd_hms(at));
        EXPECT_EQ(pillars(join(p.year, p.month, p.day)).month.name(), c.before);
        EXPECT_EQ(pillars(plus_seconds(at, -1)).month.name(), c.before);
        EXPECT_EQ(pillars(at).month.name(), c.after);
        EXPECT_EQ(pillars(join(p.year, p.month, p.day, 23, 59, 59)).month.name(), c.after);
    }
}

TEST(FourPillars, HourStemFollowsTheDayStem) {
    // 甲己还加甲，乙庚丙作初，丙辛从戊起，丁壬庚子居，戊癸何方发，壬子是真途.
    const char* const zi_hour[10] = {"甲子", "丙子", "戊子", "庚子", "壬子", "甲子", "丙子", "戊子", "庚子", "壬子"};
    // 2024-02-10 is 甲辰: ten days give the ten stems; from 23:00 the next day's
    // stem rules the 子 hour.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // 2024-02-10 is a 甲 day, so February 10 + i has stem index i for i = 0..9, all within
        // February.
        const FourPillars noon = pillars(join(2024, 2, 10 + i, 12));
        EXPECT_EQ(noon.day.stem().index(), i);
        EXPECT_EQ(pillars(join(2024, 2, 10 + i, 0, 0)).hour.name(), zi_hour[i]);
        EXPECT_EQ(pillars(join(2024, 2, 10 + i, 0, 59, 59)).hour.name(), zi_hour[i]);
        // At 23:00 the next day's stem, index (i + 1) % 10, takes over the 子 hour.
        EXPECT_EQ(pillars(join(2024, 2, 10 + i, 23, 0)).hour.name(), zi_hour[(i + 1) % 10]);
        // 午 hour: six branches on from 子, same stem run.
        EXPECT_EQ(pillars(join(2024, 2, 10 + i, 11, 0)).hour.number(),
                  pillars(join(2024, 2, 10 + i, 0, 30)).hour.number() + 6);
    }
}

TEST(FourPillars, DayCountFrom1901) {
    // 1901-01-01 is 己卯 (16): 49 days later 1901-02-19 is 戊辰 (5).
    EXPECT_EQ(pillars(join(1901, 2, 19, 12)).day.number(), 5);
    EXPECT_EQ(pillars(join(2000, 1, 1, 12)).day.name(), "戊午");
    EXPECT_EQ(pillars(join(1949, 10, 1, 15)).day.name(), "甲子");
}

// Before 1901-02-19 00:00 (the years up to 1900 as well as the first weeks
// of 1901), after 2048-12-31 23:59:59 and for values no moment has, the
// calendar gives no pillars.
TEST(FourPillars, EndsOfTheRange) {
    // Each of these lies before the first covered second, after the last, or is a value no moment
    // has.
    for (DateTime d : {join(1900, 12, 31, 23, 30), join(1900, 6, 1), join(1901, 1, 1), join(1901, 2, 18, 23, 30),
                       join(1901, 2, 18, 23, 59, 59), join(2049, 1, 1), join(2049, 2, 1), join(2050, 6, 1, 12),
                       DateTime(std::numeric_limits<double>::infinity()),
                       DateTime(std::numeric_limits<double>::quiet_NaN())})
        EXPECT_EQ(four_pillars(d), std::nullopt) << ymd_hms(d);
    EXPECT_TRUE(four_pillars(join(1901, 2, 19)));
    const FourPillars last = pillars(join(2048, 12, 31, 23, 30));
    // At 23:30 on the last covered day the day pillar has already moved to the next day, and the
    // calendar still answers.
    EXPECT_EQ(last.day, pillars(join(2048, 12, 31, 12)).day.next());
    // The almanac minute 16:27 means the moment lies before 16:27:30, so this second is already in
    // the new year.
    EXPECT_EQ(pillars(join(2024, 2, 4, 16, 27, 30)).year.name(), "甲辰");
}

TEST(FourPillars, AllNumbersInRangeAcrossTheRange) {
    for (int y = 1901; y <= 2048; ++y)
        for (int m = (y == 1901 ? 3 : 1); m <= 12; m += 1) {
            const std::optional<FourPillars> p = four_pillars(join(y, m, 15, 23, 30));
            ASSERT_TRUE(p) << y << "-" << m;
            // The month branch follows the Gregorian month: around the 15th
            // the 寅 month (branch 3) is February.
            ASSERT_EQ(p->month.branch().number(), m % 12 + 1) << y << "-" << m;
        }
}

// ---- names -----------------------------------------------------------------

// The pairs the pillars hold, by their table numbers and by their names.
TEST(CalendarNames, SexagenaryAndNayin) {
    // Numbers outside 1..60 give an empty name.
    const auto name_of = [](int n) {
        const std::optional<GanZhi> g = GanZhi::from_number(n);
        return g ? g->name() : std::string();
    };
    EXPECT_EQ(name_of(1), "甲子");
    EXPECT_EQ(name_of(38), "辛丑");
    EXPECT_EQ(name_of(60), "癸亥");
    EXPECT_EQ(name_of(0), "");
    EXPECT_EQ(name_of(61), "");
    const std::vector<std::pair<const char*, const char*>> nayin = {
        {"甲子", "海中金"}, {"乙丑", "海中金"}, {"戊辰", "大林木"}, {"庚午", "路傍土"}, {"辛未", "路傍土"},
        {"戊寅", "城头土"}, {"己卯", "城头土"}, {"壬寅", "金箔金"}, {"癸卯", "金箔金"}, {"甲辰", "覆灯火"},
        {"乙巳", "覆灯火"}, {"庚申", "石榴木"}, {"壬子", "桑柘木"}, {"癸丑", "桑柘木"}, {"壬戌", "大海水"},
        {"癸亥", "大海水"},
    };
    for (auto [pair, sound] : nayin) {
        const std::optional<GanZhi> g = GanZhi::from_name(pair);
        ASSERT_TRUE(g) << pair;
        EXPECT_EQ(g->nayin(), sound) << pair;
    }
    // A stem alone, a pair outside the cycle, a trailing blank and a sound name are all rejected;
    // only an exact pair name is accepted.
    for (const char* other : {"", "甲", "甲丑", "甲子 ", "海中金", "xx"})
        EXPECT_EQ(GanZhi::from_name(other), std::nullopt) << other;
}

// The sound element by number is the one of the pair's name, for every pair;
// a stem and a branch that never meet in the cycle name none.
TEST(CalendarNames, NayinByNumberIsNayinByName) {
    // Only 1..60 are valid, and each number's name parses back to a pair with the same sound
    // element.
    for (int n = -1; n <= 62; ++n) {
        const std::optional<GanZhi> g = GanZhi::from_number(n);
        EXPECT_EQ(g.has_value(), n >= 1 && n <= 60) << n;
        if (g) EXPECT_EQ(GanZhi::from_name(g->name())->nayin(), g->nayin()) << n;
    }
    const char* stems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    const char* branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    int named = 0;
    for (int s = 0; s < 10; ++s)
        for (int b = 0; b < 12; ++b) {
            const std::string pair = std::string(stems[s]) + branches[b];
            // A stem and a branch meet in the cycle only when their indexes have the same parity,
            // which gives 10 × 12 / 2 = 60 pairs.
            const bool in_cycle = s % 2 == b % 2;
            EXPECT_EQ(GanZhi::from_name(pair).has_value(), in_cycle) << pair;
            named += in_cycle;
        }
    EXPECT_EQ(named, 60);
}

TEST(CalendarNames, MonthAndDayNames) {
    // Months 11 and 12 have their own names, a leap month takes the 闰 prefix, and month 0 gives an
    // empty name.
    EXPECT_EQ(lunar_month_name(1, false), "正月");
    EXPECT_EQ(lunar_month_name(10, false), "十月");
    EXPECT_EQ(lunar_month_name(11, false), "冬月");
    EXPECT_EQ(lunar_month_name(12, true), "闰腊月");
    EXPECT_EQ(lunar_month_name(4, true), "闰四月");
    EXPECT_EQ(lunar_month_name(0, false), "");
    const std::vector<std::pair<int, const char*>> days = {
        {1, "初一"}, {10, "初十"}, {11, "十一"}, {19, "十九"}, {20, "二十"}, {21, "廿一"}, {29, "廿九"}, {30, "三十"},
    };
    // Days 1..10 read 初, 11..19 read 十, 20 and 30 have whole names, and 21..29 read 廿.
    for (auto [d, name] : days) EXPECT_EQ(lunar_day_name(d), name) << d;
    EXPECT_EQ(lunar_day_name(0), "");
    EXPECT_EQ(lunar_day_name(31), "");
}

}  // namespace
}  // namespace qv
