#include <gtest/gtest.h>

#include "tests/ziwei/chart_fixture.h"

namespace qv::zw {
namespace {

bool calendar_ready() {
    return solar_to_lunar(join(1985, 2, 10)).has_value();
}

#define REQUIRE_CALENDAR() \
    if (!calendar_ready()) GTEST_SKIP() << "the lunar calendar is not available yet"

ChartState cast_moment(DateTime moment, int detail = kDetailFull, bool split_zi = false) {
    ChartInput in;
    in.moment = moment;
    in.detail = detail;
    in.split_zi_hour = split_zi;
    ChartState s;
    ViewState v;
    EXPECT_TRUE(compute_chart(in, v, s));
    return s;
}

// Between 立春 and the lunar new year the pillars already show the new year
// while the chart's year is still the old lunar one.
TEST(CalendarCast, YearOfTheChartIsTheLunarYear) {
    REQUIRE_CALENDAR();
    ChartState s = cast_moment(join(1985, 2, 10, 12, 0));  // after 立春 1985-02-04, before 1985-02-20
    EXPECT_EQ(s.chart_pillars(1), 2);  // 乙丑
    EXPECT_EQ(s.birth_lunar_fields(1), 1984);
    EXPECT_EQ(s.year_stem, 1);
    EXPECT_EQ(s.year_branch, 1);
    EXPECT_EQ(s.body_master_star, "铃  星");  // of a 子 year
    EXPECT_EQ(s.birth_solar_fields(1), 1985);
    EXPECT_EQ(s.birth_solar_fields(2), 2);
    EXPECT_EQ(s.birth_solar_fields(3), 10);
    EXPECT_EQ(s.birth_solar_fields(4), 12);
}

// A leap month is cast as the month of its number: same palaces and stars,
// but its own Gregorian date and leap flag.
TEST(CalendarCast, LeapMonthCastsLikeTheOrdinaryMonth) {
    REQUIRE_CALENDAR();
    const std::optional<DateTime> ordinary_day = lunar_to_solar(LunarDate{2020, 4, 10, false});
    const std::optional<DateTime> leap_day = lunar_to_solar(LunarDate{2020, 4, 10, true});
    ASSERT_TRUE(ordinary_day && leap_day);
    const DateTime ordinary = *ordinary_day, leap = *leap_day;
    ASSERT_NE(ordinary, leap);
    ChartState a = cast_moment(DateTime(ordinary.value + 8.0 / 24));
    ChartState b = cast_moment(DateTime(leap.value + 8.0 / 24));
    EXPECT_EQ(a.birth_is_leap_month, 0);
    EXPECT_EQ(b.birth_is_leap_month, 1);
    EXPECT_EQ(a.star_month, 4);
    EXPECT_EQ(b.star_month, 4);
    EXPECT_NE(a.birth_solar_fields(2) * 100 + a.birth_solar_fields(3), b.birth_solar_fields(2) * 100 + b.birth_solar_fields(3));
    for (int p = 2; p <= 13; ++p)
        for (int c = 1; c <= 15; ++c) EXPECT_EQ(a.palace_cells(p, c), b.palace_cells(p, c)) << p << "," << c;
}

// From 23:00 the 子 hour belongs to the next day for the lunar date unless
// the early/late split is on; the pillars do not depend on the option.
TEST(CalendarCast, LateZiHour) {
    REQUIRE_CALENDAR();
    const std::optional<LunarDate> own_day = solar_to_lunar(join(1984, 6, 15));
    const std::optional<LunarDate> next_day = solar_to_lunar(join(1984, 6, 16));
    ASSERT_TRUE(own_day && next_day);
    const LunarDate own = *own_day, next = *next_day;
    ChartState whole = cast_moment(join(1984, 6, 15, 23, 30));
    ChartState split = cast_moment(join(1984, 6, 15, 23, 30), kDetailFull, true);
    EXPECT_EQ(whole.lunar_day, next.day);
    EXPECT_EQ(split.lunar_day, own.day);
    EXPECT_EQ(whole.hour_branch, 1);
    EXPECT_EQ(split.hour_branch, 1);
    EXPECT_EQ(whole.chart_pillars, split.chart_pillars);
    // Hour branches change every two hours from 23:00.
    EXPECT_EQ(cast_moment(join(1984, 6, 15, 0, 59)).hour_branch, 1);
    EXPECT_EQ(cast_moment(join(1984, 6, 15, 1, 0)).hour_branch, 2);
    EXPECT_EQ(cast_moment(join(1984, 6, 15, 22, 59)).hour_branch, 12);
}

// The first and last days of the calendar's range cast.
TEST(CalendarCast, EdgesOfTheRange) {
    REQUIRE_CALENDAR();
    ChartState first = cast_moment(join(1901, 2, 19, 0, 0));
    EXPECT_EQ(first.birth_lunar_fields(1), 1901);
    EXPECT_EQ(first.birth_lunar_fields(2), 1);
    EXPECT_EQ(first.birth_lunar_fields(3), 1);
    ChartState last = cast_moment(join(2048, 12, 31, 22, 59));
    EXPECT_EQ(last.birth_solar_fields(1), 2048);
}

}  // namespace
}  // namespace qv::zw
