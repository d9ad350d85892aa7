#include <gtest/gtest.h>

#include "tests/ziwei/chart_fixture.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

using test::branch_of;

bool calendar_ready() {
    return solar_to_lunar(join(1985, 2, 10)).has_value();
}

#define REQUIRE_CALENDAR() \
    if (!calendar_ready()) GTEST_SKIP() << "the lunar calendar is not available yet"

Chart cast_moment(DateTime moment, ChartDetail detail = ChartDetail::full, bool split_zi = false) {
    ChartInput in;
    in.moment = moment;
    in.detail = detail;
    in.split_zi_hour = split_zi;
    const std::optional<Chart> c = cast_chart(in, ViewState{});
    EXPECT_TRUE(c.has_value());
    return c.value_or(Chart{});
}

// Between 立春 and the lunar new year the pillars already show the new year
// while the chart's year is still the old lunar one.
TEST(CalendarCast, YearOfTheChartIsTheLunarYear) {
    REQUIRE_CALENDAR();
    const Chart c = cast_moment(join(1985, 2, 10, 12, 0));  // after 立春 1985-02-04, before 1985-02-20
    EXPECT_EQ(c.pillars[0].name(), "乙丑");
    EXPECT_EQ(c.lunar.year, 1984);
    EXPECT_EQ(c.year().name(), "甲子");
    EXPECT_EQ(master_text(c.body_master), "铃  星");  // of a 子 year
    EXPECT_EQ(c.solar.year, 1985);
    EXPECT_EQ(c.solar.month, 2);
    EXPECT_EQ(c.solar.day, 10);
    EXPECT_EQ(c.solar.hour, 12);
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
    const Chart a = cast_moment(DateTime(ordinary.value + 8.0 / 24));
    const Chart b = cast_moment(DateTime(leap.value + 8.0 / 24));
    EXPECT_FALSE(a.lunar.leap);
    EXPECT_TRUE(b.lunar.leap);
    EXPECT_EQ(a.month(), 4);
    EXPECT_EQ(b.month(), 4);
    EXPECT_NE(a.solar.month * 100 + a.solar.day, b.solar.month * 100 + b.solar.day);
    EXPECT_EQ(a.palaces, b.palaces);
    EXPECT_EQ(a.stars, b.stars);
}

// From 23:00 the 子 hour belongs to the next day for the lunar date unless
// the early/late split is on. The pillars follow the same rule: split, the
// late 子 hour keeps the day pillar of its date, as the four-pillars report
// shows it; the year, month and hour pillars do not depend on the option.
TEST(CalendarCast, LateZiHour) {
    REQUIRE_CALENDAR();
    const std::optional<LunarDate> own_day = solar_to_lunar(join(1984, 6, 15));
    const std::optional<LunarDate> next_day = solar_to_lunar(join(1984, 6, 16));
    ASSERT_TRUE(own_day && next_day);
    const LunarDate own = *own_day, next = *next_day;
    const Chart whole = cast_moment(join(1984, 6, 15, 23, 30));
    const Chart split = cast_moment(join(1984, 6, 15, 23, 30), ChartDetail::full, true);
    EXPECT_EQ(whole.day(), next.day);
    EXPECT_EQ(split.day(), own.day);
    EXPECT_EQ(whole.hour(), branch_of("子"));
    EXPECT_EQ(split.hour(), branch_of("子"));
    EXPECT_EQ(whole.pillars[0], split.pillars[0]);
    EXPECT_EQ(whole.pillars[1], split.pillars[1]);
    EXPECT_EQ(whole.pillars[3], split.pillars[3]);
    EXPECT_EQ(whole.pillars[2].name(), "辛巳");
    EXPECT_EQ(split.pillars[2].name(), "庚辰");
    EXPECT_EQ(split.pillars[2], four_pillars(join(1984, 6, 15, 12, 0))->day);
    // Hour branches change every two hours from 23:00.
    EXPECT_EQ(cast_moment(join(1984, 6, 15, 0, 59)).hour(), branch_of("子"));
    EXPECT_EQ(cast_moment(join(1984, 6, 15, 1, 0)).hour(), branch_of("丑"));
    EXPECT_EQ(cast_moment(join(1984, 6, 15, 22, 59)).hour(), branch_of("亥"));
}

// The first and last days of the calendar's range cast.
TEST(CalendarCast, EdgesOfTheRange) {
    REQUIRE_CALENDAR();
    const Chart first = cast_moment(join(1901, 2, 19, 0, 0));
    EXPECT_EQ(first.lunar.year, 1901);
    EXPECT_EQ(first.lunar.month, 1);
    EXPECT_EQ(first.lunar.day, 1);
    const Chart last = cast_moment(join(2048, 12, 31, 22, 59));
    EXPECT_EQ(last.solar.year, 2048);
}

}  // namespace
}  // namespace qv::zw
