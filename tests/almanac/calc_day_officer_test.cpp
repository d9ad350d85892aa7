/*
 * Checks the twelve day officers (建 to 闭) taken from a month branch and a day branch, the twelve
 * hour pillars started from the day stem, and the hour spirits placed by the day branch. It then
 * checks the calendar functions that start from a moment, where the officer changes at 立春 and
 * where 23:00 already belongs to the next day. pair() turns a table number into its pillar, so
 * each case names its pillars by number.
 */
#include <gtest/gtest.h>

#include "almanac/core/day_officer.h"
#include "calc_support.h"

namespace qv {
namespace {
using test::at;

// A pair by its table number (1 = 甲子), as the cases below name them.
GanZhi pair(int number) { return *GanZhi::from_number(number); }

// The officer is the step from the month branch to the day branch. Month pillar 3 (寅) with day 41
// (辰) is two steps on, so 满. Day 35 (戌) is eight steps from 寅, giving 成, and nine steps from 丑,
// giving 收.
TEST(DayOfficer, WorkedDaysAndTheSpringDay) {
    struct Case { const char* name; int month_pillar, day_pillar; const char* officer; };
    const Case cases[] = {
        {"2024-02-10 (丙寅 month, 甲辰 day)", 3, 41, "满"},
        {"2024-02-10 23:30 (乙巳 day)", 3, 42, "平"},
        {"2024-02-04 before spring (乙丑 month, 戊戌 day)", 2, 35, "收"},
        {"2024-02-04 from spring (丙寅 month)", 3, 35, "成"},
        {"寅 month, 子 day", 3, 1, "开"},
        {"卯 month, 子 day", 4, 1, "收"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(day_officer(pair(c.month_pillar).branch(), pair(c.day_pillar).branch()), c.officer) << c.name;
}

// Month pillars 1 to 12 hold the branches 子 to 亥 in order, so this formula gives the pillar that
// lies `step` branches on. For example, month 12 (亥) with step 1 gives day (11 + 1) % 12 + 1 = 1
// (子).
TEST(DayOfficer, JianFallsOnTheMonthBranchAndTheOrderFollows) {
    const char* order[12] = {"建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
    for (int month = 1; month <= 12; ++month)      // month pillars 甲子..乙亥 cover every branch
        for (int step = 0; step < 12; ++step) {
            int day = (month - 1 + step) % 12 + 1;  // a day whose branch is `step` after the month's
            EXPECT_EQ(day_officer(pair(month).branch(), pair(day).branch()), order[step])
                << "month " << month << " step " << step;
        }
}

// The first pillar depends only on the day stem: 甲 and 己 start at 1, 乙 and 庚 at 13, 丙 at 25, 丁 at
// 37, 戊 and 癸 at 49. The twelve pillars then run on by one, and 49 + 11 still stays within 60.
TEST(HourPillars, StartFromTheDayStem) {
    struct Case { const char* name; int day_pillar, first; };
    const Case cases[] = {{"甲 day", 41, 1},  {"乙 day", 42, 13}, {"丙 day", 3, 25}, {"丁 day", 4, 37},
                          {"戊 day", 35, 49}, {"己 day", 6, 1},   {"庚 day", 7, 13}, {"癸 day", 60, 49}};
    for (const auto& c : cases) {
        auto h = hour_pillars_of_day(pair(c.day_pillar).stem());
        for (int i = 0; i < 12; ++i) EXPECT_EQ(h[static_cast<std::size_t>(i)].number(), c.first + i) << c.name;
    }
}

// Each array gives a spirit number for each period from 子 to 亥. 1 sits on the 青龙 period and the
// numbers climb from it, wrapping 12 back to 1.
TEST(HourSpirits, QingLongStartsByTheDayBranch) {
    struct Case { const char* name; int day; std::array<int, 12> spirits; };
    const Case cases[] = {
        {"甲辰: 青龙 on 辰", 41, {9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"乙巳: 青龙 on 午", 42, {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}},
        {"丙寅: 青龙 on 子", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"丁卯: 青龙 on 寅", 4, {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"甲子: 青龙 on 申", 1, {5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4}},
        {"乙丑: 青龙 on 戌", 2, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}},
        {"癸亥: 青龙 on 午", 60, {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) EXPECT_EQ(compute_hour_spirits(pair(c.day).branch()), c.spirits) << c.name;
}

// The 23:30 moment takes 乙巳 (42), so the officer becomes 平 and the hours start at 13. At 00:30 the
// day is still 甲辰. On both sides of 立春 the day stays 戊戌, so the hours start at 49 while the
// officer moves from 收 to 成. The 16:26 and 16:28 moments fall on either side of the term.
TEST(DayOfficerOfTheCalendar, ChangesAtTheTermAndAt23) {
    const DateTime spring = solar_term_moment(2024, 1).value();  // 立春 of 2024, about 16:27
    struct Case { const char* name; DateTime moment; const char* officer; int first_hour_pillar; };
    const Case cases[] = {
        {"2024-02-10 12:00", at(2024, 2, 10, 12), "满", 1},
        {"2024-02-10 23:30", at(2024, 2, 10, 23, 30), "平", 13},
        {"2024-02-10 00:30", at(2024, 2, 10, 0, 30), "满", 1},
        {"a second before spring", test::second_before(spring), "收", 49},
        {"spring", spring, "成", 49},
        {"2024-02-04 16:26:00", at(2024, 2, 4, 16, 26), "收", 49},
        {"2024-02-04 16:28:00", at(2024, 2, 4, 16, 28), "成", 49},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compute_day_officer(c.moment), c.officer) << c.name;
        const auto hours = compute_hour_pillars(c.moment);
        ASSERT_TRUE(hours) << c.name;
        EXPECT_EQ((*hours)[0].number(), c.first_hour_pillar) << c.name;
    }
}

// At 23:30 on the last day of the range the pillars move to a day beyond it, and the hour pillars
// must still exist and match the hour pillar of the four pillars.
TEST(DayOfficerOfTheCalendar, LastEveningHourPillarsFollowItsOwnDayPillar) {
    const DateTime evening = at(2048, 12, 31, 23, 30);
    const FourPillars p = test::pillars_at(evening);
    const auto h = compute_hour_pillars(evening);
    ASSERT_TRUE(h);
    EXPECT_EQ((*h)[0], p.hour);  // the 子 period of the advanced day
    EXPECT_FALSE(compute_hour_pillars(at(1901, 2, 18, 12))) << "before the calendar";
}

}  // namespace
}  // namespace qv
