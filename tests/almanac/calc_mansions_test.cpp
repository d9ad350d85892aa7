#include <gtest/gtest.h>

#include "almanac/core/mansions.h"
#include "calc_support.h"
#include "almanac/core/display_tables.h"

namespace qv {
namespace {
using test::at;

// A pair by its table number (1 = 甲子) and a branch by its number (1 = 子),
// as the cases below name them.
GanZhi pair(int number) { return *GanZhi::from_number(number); }
Branch branch(int number) { return *Branch::from_number(number); }

class MansionNames : public ::testing::Test {
protected:
};

TEST(Mansions, WorkedDay2024_02_10AtNoon) {
    // Lunar 2024 month 1, 甲辰 (41), a Saturday, 午 period.
    MansionNumbers m = mansion_numbers(2024, 1, pair(41), 7, branch(7));
    EXPECT_EQ(m.numbers, (std::array<int, 4>{23, 17, 3, 1}));
    EXPECT_EQ(m.hour_numbers, (std::array<int, 12>{23, 24, 25, 26, 27, 28, 1, 2, 3, 4, 5, 6}));
}

TEST(Mansions, YearMansionWrapsAtTwentyEight) {
    const std::pair<int, int> cases[] = {{1945, 28}, {1946, 1}, {1901, 12}, {2024, 23}, {2049, 20}};
    for (auto [year, mansion] : cases) EXPECT_EQ(year_mansion(year), mansion) << year;
}

TEST(Mansions, MonthMansionStartsByYearMansionAndWraps) {
    struct Case { const char* name; int year_mansion, month, mansion; };
    const Case cases[] = {
        {"start 25, month 4", 5, 4, 28},  {"start 25, month 5", 12, 5, 1},  {"start 25, month 12", 26, 12, 8},
        {"remainder 1: 心", 1, 1, 5},      {"remainder 2: 胃", 23, 1, 17},  {"remainder 3: 角", 3, 1, 1},
        {"remainder 4: 室", 4, 1, 13},     {"remainder 6: 牛", 6, 1, 9},
        // A year mansion divisible by 7 takes the seventh start, 参.
        {"remainder 0: 参", 7, 1, 21},     {"remainder 0 (轸 year)", 28, 1, 21}, {"remainder 0, month 12", 14, 12, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(month_mansion(c.year_mansion, c.month), c.mansion) << c.name;
}

TEST(Mansions, HourMansionsRunOnAcrossDaysAndRestartOnJiaZi) {
    // 2024-02-29 is 癸亥 (60) on a Thursday; 2024-03-01 甲子 (1) on a Friday.
    MansionNumbers last = mansion_numbers(2024, 1, pair(60), 5, branch(1));
    MansionNumbers first = mansion_numbers(2024, 1, pair(1), 6, branch(1));
    EXPECT_EQ(last.hour_numbers[11], 10);  // 女土蝠
    EXPECT_EQ(first.hour_numbers[0], 23);  // 鬼金羊
    // Inside a cycle the 子 period follows the previous 亥 by one mansion.
    for (int d = 1; d < 60; ++d) {
        int w = (d % 7) + 1;
        MansionNumbers today = mansion_numbers(2024, 1, pair(d), w, branch(1));
        MansionNumbers tomorrow = mansion_numbers(2024, 1, pair(d + 1), w % 7 + 1, branch(1));
        EXPECT_EQ(tomorrow.hour_numbers[0], today.hour_numbers[11] % 28 + 1) << "day " << d;
    }
}

TEST(Mansions, DayMansionStepsOneMansionPerDay) {
    for (int d = 1; d <= 60; ++d)
        for (int w = 1; w <= 7; ++w) {
            int today = day_mansion(Branch::from_index(d - 1), w);
            int tomorrow = day_mansion(Branch::from_index(d), w % 7 + 1);
            EXPECT_EQ(tomorrow, today % 28 + 1) << "branch " << (d - 1) % 12 + 1 << " weekday " << w;
        }
}

TEST(Mansions, PeriodMansionFollowsTheHourBranch) {
    MansionNumbers zi = mansion_numbers(2024, 1, pair(41), 7, branch(1));
    MansionNumbers hai = mansion_numbers(2024, 1, pair(41), 7, branch(12));
    EXPECT_EQ(zi.numbers[3], zi.hour_numbers[0]);
    EXPECT_EQ(hai.numbers[3], hai.hour_numbers[11]);
}

TEST(Mansions, MissingInputsGiveNoMansion) {
    MansionNumbers no_lunar = mansion_numbers(0, 0, pair(41), 7, branch(7));
    EXPECT_EQ(no_lunar.numbers[0], 0);
    EXPECT_EQ(no_lunar.numbers[1], 0);
    EXPECT_EQ(no_lunar.numbers[2], 3);
    MansionNumbers m = mansion_numbers(1901, 1, std::nullopt, 3, std::nullopt);
    EXPECT_EQ(m.numbers[2], 0);
    EXPECT_EQ(m.numbers[3], 0);
    EXPECT_EQ(m.hour_numbers, (std::array<int, 12>{}));
}

TEST_F(MansionNames, DayTableAgreesWithTheSharedTables) {
    const int triad_branches[4] = {1, 2, 3, 4};  // 子 丑 寅 卯: one branch of each triad
    for (int k = 0; k < 4; ++k)
        for (int w = 1; w <= 7; ++w)
            EXPECT_EQ(numbered(kMansionNames, day_mansion(branch(triad_branches[k]), w), std::string_view()),
                      kDayMansionTables[static_cast<std::size_t>(k)][static_cast<std::size_t>(w - 1)])
                << "table " << k + 1 << " weekday " << w;
}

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
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(numbered(kMansionNames, r.numbers[k], std::string_view()), r.names[k]) << c.name;
    }
}

TEST_F(MansionNames, LastEveningOfTheCalendarStillHasMansions) {
    MansionReading r = compute_mansions(at(2048, 11, 28, 23, 30), at(2048, 12, 31, 23, 30));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_GE(r.numbers[k], 1) << k;
    EXPECT_EQ(r.numbers[3], r.hour_numbers[0]);
}

}  // namespace
}  // namespace qv
