/*
 * Checks the twenty-eight mansions that mansions_of gives from a lunar year, a lunar month, a day
 * pillar, a weekday and an hour branch. The four fields are year, month, day and period, and there
 * are twelve hour mansions. It also checks how Mansion values number and wrap, and
 * compute_mansions, which reads a lunar date and a moment. The cases number weekdays so that
 * Saturday is 7 and Sunday follows as 1. MansionNames holds nothing and only groups the tests that
 * read names.
 */
#include <gtest/gtest.h>

#include "almanac/core/mansions.h"
#include "calc_support.h"
#include "almanac/core/display_tables.h"

namespace qv {
namespace {
using test::at;
using test::listed;
using test::mansion;
using test::mansion_list;

// A pair by its table number (1 = 甲子) and a branch by its number (1 = 子),
// as the cases below name them.
GanZhi pair(int number) { return *GanZhi::from_number(number); }
// Dereferences without a check, so callers pass only the numbers 1 to 12.
Branch branch(int number) { return *Branch::from_number(number); }

class MansionNames : public ::testing::Test {
protected:
};

// Fields run year (23), month (17), day (3), period (1). The hour mansions climb from 23 and wrap
// after 28, so 午 at index 6 gets 1, the same as the period field.
TEST(Mansions, WorkedDay2024_02_10AtNoon) {
    // Lunar 2024 month 1, 甲辰 (41), a Saturday, 午 period.
    Mansions m = mansions_of(2024, 1, pair(41), 7, branch(7));
    EXPECT_EQ(listed(m.mansions), mansion_list({23, 17, 3, 1}));
    EXPECT_EQ(listed(m.hour_mansions), mansion_list({23, 24, 25, 26, 27, 28, 1, 2, 3, 4, 5, 6}));
}

// Each year moves on by one mansion. From 1946 (1), 2024 is 78 years on and 78 % 28 = 22, which
// gives 23. 1901 is 45 years back, which gives 12.
TEST(Mansions, YearMansionWrapsAtTwentyEight) {
    const std::pair<int, int> cases[] = {{1945, 28}, {1946, 1}, {1901, 12}, {2024, 23}, {2049, 20}};
    for (auto [year, number] : cases) EXPECT_EQ(year_mansion(year), mansion(number)) << year;
}

// The start for month 1 depends on the year mansion modulo 7 (1→5, 2→17, 3→1, 4→13, 5→25, 6→9,
// 0→21), and each month then moves on by one. With start 25, month 5 gives 29, which wraps to 1.
// Months outside 1 to 12 give no mansion.
TEST(Mansions, MonthMansionStartsByYearMansionAndWraps) {
    struct Case { const char* name; int year_mansion, month, mansion; };
    const Case cases[] = {
        {"start 25, month 4", 5, 4, 28},  {"start 25, month 5", 12, 5, 1},  {"start 25, month 12", 26, 12, 8},
        {"remainder 1: 心", 1, 1, 5},      {"remainder 2: 胃", 23, 1, 17},  {"remainder 3: 角", 3, 1, 1},
        {"remainder 4: 室", 4, 1, 13},     {"remainder 6: 牛", 6, 1, 9},
        // A year mansion divisible by 7 takes the seventh start, 参.
        {"remainder 0: 参", 7, 1, 21},     {"remainder 0 (轸 year)", 28, 1, 21}, {"remainder 0, month 12", 14, 12, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(month_mansion(mansion(c.year_mansion), c.month), mansion(c.mansion)) << c.name;
    for (int month : {0, 13, -1}) EXPECT_FALSE(month_mansion(mansion(5), month)) << month;
}

// The last hour of 癸亥 is 10, but 甲子 restarts its hours at 23. The loop stops at d = 59, so it
// compares only the days inside the cycle.
TEST(Mansions, HourMansionsRunOnAcrossDaysAndRestartOnJiaZi) {
    // 2024-02-29 is 癸亥 (60) on a Thursday; 2024-03-01 甲子 (1) on a Friday.
    Mansions last = mansions_of(2024, 1, pair(60), 5, branch(1));
    Mansions first = mansions_of(2024, 1, pair(1), 6, branch(1));
    EXPECT_EQ(last.hour_mansions[11], mansion(10));  // 女土蝠
    EXPECT_EQ(first.hour_mansions[0], mansion(23));  // 鬼金羊
    // Inside a cycle the 子 period follows the previous 亥 by one mansion.
    for (int d = 1; d < 60; ++d) {
        // Gives each day some starting weekday. Only the step w % 7 + 1 from today to tomorrow
        // matters to the check.
        int w = (d % 7) + 1;
        Mansions today = mansions_of(2024, 1, pair(d), w, branch(1));
        Mansions tomorrow = mansions_of(2024, 1, pair(d + 1), w % 7 + 1, branch(1));
        ASSERT_TRUE(today.hour_mansions[11] && tomorrow.hour_mansions[0]) << "day " << d;
        EXPECT_EQ(tomorrow.hour_mansions[0]->number(), today.hour_mansions[11]->number() % 28 + 1) << "day " << d;
    }
}

// Each next day has the next branch index and the next weekday. The failure message reports the
// branch as (d - 1) % 12 + 1, so indices past 11 are read round the twelve.
TEST(Mansions, DayMansionStepsOneMansionPerDay) {
    for (int d = 1; d <= 60; ++d)
        for (int w = 1; w <= 7; ++w) {
            const std::optional<Mansion> today = day_mansion(Branch::from_index(d - 1), w);
            const std::optional<Mansion> tomorrow = day_mansion(Branch::from_index(d), w % 7 + 1);
            ASSERT_TRUE(today && tomorrow) << "weekday " << w;
            EXPECT_EQ(tomorrow->number(), today->number() % 28 + 1)
                << "branch " << (d - 1) % 12 + 1 << " weekday " << w;
        }
}

// The period field equals the hour mansion at the hour branch's index: 子 at 0, 亥 at 11.
TEST(Mansions, PeriodMansionFollowsTheHourBranch) {
    Mansions zi = mansions_of(2024, 1, pair(41), 7, branch(1));
    Mansions hai = mansions_of(2024, 1, pair(41), 7, branch(12));
    ASSERT_TRUE(zi.mansions[3] && hai.mansions[3]);
    EXPECT_EQ(zi.mansions[3], zi.hour_mansions[0]);
    EXPECT_EQ(hai.mansions[3], hai.hour_mansions[11]);
}

// With lunar year and month 0, the year and month fields are empty, but the day field is still 3
// because it comes from the day pillar and the weekday. With no day pillar and no hour branch, the
// day, period and hour fields are all empty, while 1901 still has a year mansion.
TEST(Mansions, MissingInputsGiveNoMansion) {
    Mansions no_lunar = mansions_of(0, 0, pair(41), 7, branch(7));
    EXPECT_FALSE(no_lunar.mansions[0]);
    EXPECT_FALSE(no_lunar.mansions[1]);
    EXPECT_EQ(no_lunar.mansions[2], mansion(3));
    Mansions m = mansions_of(1901, 1, std::nullopt, 3, std::nullopt);
    EXPECT_TRUE(m.mansions[0]);
    EXPECT_FALSE(m.mansions[2]);
    EXPECT_FALSE(m.mansions[3]);
    EXPECT_EQ(m.hour_mansions, (std::array<std::optional<Mansion>, 12>{}));
    // A weekday outside 1..7 has no day and no hour mansions.
    for (int weekday : {0, 8}) {
        EXPECT_FALSE(day_mansion(branch(1), weekday)) << weekday;
        EXPECT_FALSE(zi_hour_mansion(pair(41), weekday)) << weekday;
        EXPECT_EQ(mansions_of(2024, 1, pair(41), weekday, branch(7)).hour_mansions,
                  (std::array<std::optional<Mansion>, 12>{}))
            << weekday;
    }
}

// Moving 3 steps on from 27 passes 28 and 1 and lands on 2.
TEST(Mansions, OnlyOneToTwentyEightAreMansionsAndTheyRunRound) {
    for (int n : {0, 29, -1}) EXPECT_FALSE(Mansion::from_number(n)) << n;
    EXPECT_EQ(mansion(1).name(), "角木蛟");
    EXPECT_EQ(mansion(28).name(), "轸水蚓");
    EXPECT_EQ(mansion(28).next(), mansion(1));
    EXPECT_EQ(mansion(27).next(3), mansion(2));
}

// Every day branch falls in one of four triads, and each triad has a row of seven names by weekday
// in kDayMansionTables. The row is indexed k and the weekday w − 1.
TEST_F(MansionNames, DayTableAgreesWithTheSharedTables) {
    const int triad_branches[4] = {1, 2, 3, 4};  // 子 丑 寅 卯: one branch of each triad
    for (int k = 0; k < 4; ++k)
        for (int w = 1; w <= 7; ++w) {
            const std::optional<Mansion> m = day_mansion(branch(triad_branches[k]), w);
            ASSERT_TRUE(m) << "weekday " << w;
            EXPECT_EQ(m->name(), kDayMansionTables[static_cast<std::size_t>(k)][static_cast<std::size_t>(w - 1)])
                << "table " << k + 1 << " weekday " << w;
        }
}

// The lunar date is passed as a DateTime with the lunar year, month and day. At 23:30 the day and
// period fields already show 2024-02-11. On 2024-03-01, a 甲子 day, the hour mansions restart at
// 鬼金羊. The names must match the mansions field by field.
TEST_F(MansionNames, ReadingOfTheCalendar) {
    struct Case { const char* name; DateTime lunar, moment; std::array<const char*, 4> names; const char* zi; };
    const Case cases[] = {
        {"2024-02-10 12:00", at(2024, 1, 10, 12), at(2024, 2, 10, 12), {"鬼金羊", "胃土雉", "氐土貉", "角木蛟"}, "鬼金羊"},
        {"2024-02-10 00:30", at(2024, 1, 10, 0, 30), at(2024, 2, 10, 0, 30), {"鬼金羊", "胃土雉", "氐土貉", "鬼金羊"}, "鬼金羊"},
        // From 23:00 the day and its periods are those of 2024-02-11 (乙巳, a Sunday).
        {"2024-02-10 23:30", at(2024, 1, 10, 23, 30), at(2024, 2, 10, 23, 30), {"鬼金羊", "胃土雉", "房日兔", "箕水豹"}, "箕水豹"},
        {"2024-02-11 12:00", at(2024, 1, 2, 12), at(2024, 2, 11, 12), {"鬼金羊", "胃土雉", "房日兔", "室火猪"}, "箕水豹"},
        {"2024-03-01 00:10", at(2024, 1, 21), at(2024, 3, 1, 0, 10), {"鬼金羊", "胃土雉", "鬼金羊", "鬼金羊"}, "鬼金羊"},
    };
    for (const auto& c : cases) {
        MansionReading r = compute_mansions(c.lunar, c.moment);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(r.names[k], c.names[k]) << c.name << " field " << k + 1;
        EXPECT_EQ(r.hour_names[0], c.zi) << c.name;
        for (std::size_t k = 0; k < 4; ++k) {
            ASSERT_TRUE(r.mansions[k]) << c.name << " field " << k + 1;
            EXPECT_EQ(r.mansions[k]->name(), r.names[k]) << c.name;
        }
    }
}

// The 23:30 moment falls in the 子 period of a day beyond the range, so the period field is the
// first hour mansion.
TEST_F(MansionNames, LastEveningOfTheCalendarStillHasMansions) {
    MansionReading r = compute_mansions(at(2048, 11, 28, 23, 30), at(2048, 12, 31, 23, 30));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(r.mansions[k]) << k;
    EXPECT_EQ(r.mansions[3], r.hour_mansions[0]);
}

}  // namespace
}  // namespace qv
