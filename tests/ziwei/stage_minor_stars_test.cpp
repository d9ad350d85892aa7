// Placement of the minor stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ziwei/stage_fixture.h"

namespace qv::zw {
namespace {

using testing::Birth;
using testing::branch_name_of_star;
using testing::input_for;
using testing::place_stars;
using testing::state_for;

// 甲子 year, lunar month 5, day 16, hour 子: 命宫 and 身宫 in 午, 土五局.
const Birth kJiaZiBirth{.year_stem = 1, .year_branch = 1, .star_month = 5, .lunar_day = 16,
                        .hour_branch = 1, .is_female = 0, .bureau_number = 5};

struct Placement {
    int star_id;
    const char* branch;
};

TEST(StageMinorStars, JiaZiExampleAtFullDetail) {
    const std::vector<Placement> expected = {
        {27, "卯"}, {28, "酉"}, {29, "丑"}, {30, "巳"}, {31, "子"}, {63, "丑"}, {64, "戌"}, {65, "亥"},
        {32, "未"}, {33, "酉"}, {34, "辰"}, {35, "戌"}, {36, "酉"}, {37, "戌"}, {38, "午"}, {39, "午"},
        {40, "寅"}, {41, "戌"}, {42, "申"}, {43, "巳"}, {44, "巳"}, {45, "申"}, {46, "未"}, {47, "巳"},
        {48, "巳"}, {49, "未"}, {50, "午"}, {51, "亥"}, {52, "亥"}, {53, "午"}, {54, "寅"}, {55, "亥"},
        {56, "卯"}, {57, "子"}, {58, "午"}, {59, "亥"}, {60, "丑"}, {61, "午"}, {62, "午"},
    };
    for (int detail : {kDetailCommon, kDetailFull}) {
        ChartState s = state_for(kJiaZiBirth, detail);
        ASSERT_EQ(s.life_palace_branch, 7);
        ASSERT_EQ(s.body_palace_branch, 7);
        place_stars(input_for(detail), ViewState{}, s);
        for (const Placement& p : expected) {
            EXPECT_EQ(branch_name_of_star(s, p.star_id), p.branch) << star_name(p.star_id) << " at detail " << detail;
        }
    }
}

TEST(StageMinorStars, SimpleLevelPlacesOnlyItsStars) {
    ChartState s = state_for(kJiaZiBirth, kDetailSimple);
    place_stars(input_for(kDetailSimple), ViewState{}, s);
    for (int k : {27, 28, 29, 30, 31, 63, 64, 65}) EXPECT_NE(star_branch(s, k), 0) << star_name(k);
    for (int k = 32; k <= 62; ++k) EXPECT_EQ(s.star_table(k + 1, 2), "0") << star_name(k);
}

struct SwapCase {
    const char* name;
    int year_stem;
    int year_branch;
    int is_female;
    bool by_yinyang;
    const char* tianshang;
    const char* tianshi;
};

// 命宫 in 午 for every case (month 5, hour 子): m + 5 is 亥, m + 7 is 丑.
TEST(StageMinorStars, TianshangTianshiByYinYangOption) {
    const std::vector<SwapCase> cases = {
        {"yang man, option off", 1, 1, 0, false, "亥", "丑"},
        {"yang woman, option off", 1, 1, 1, false, "亥", "丑"},
        {"yang man, option on", 1, 1, 0, true, "亥", "丑"},
        {"yang woman, option on", 1, 1, 1, true, "丑", "亥"},
        {"yin man, option on", 2, 2, 0, true, "丑", "亥"},
        {"yin woman, option on", 2, 2, 1, true, "亥", "丑"},
        {"yin man, option off", 2, 2, 0, false, "亥", "丑"},
    };
    for (const SwapCase& c : cases) {
        Birth b = kJiaZiBirth;
        b.year_stem = c.year_stem;
        b.year_branch = c.year_branch;
        b.is_female = c.is_female;
        ChartState s = state_for(b, kDetailCommon);
        place_stars(input_for(kDetailCommon, c.by_yinyang), ViewState{}, s);
        EXPECT_EQ(branch_name_of_star(s, 59), c.tianshang) << c.name;
        EXPECT_EQ(branch_name_of_star(s, 60), c.tianshi) << c.name;
    }
}

struct VoidCase {
    const char* year;
    int stem;
    int branch;
    const char* first;
    const char* second;
};

TEST(StageMinorStars, VoidPairOfTheYearsDecade) {
    const std::vector<VoidCase> cases = {
        {"甲子", 1, 1, "戌", "亥"}, {"甲戌", 1, 11, "申", "酉"}, {"甲申", 1, 9, "午", "未"},
        {"甲午", 1, 7, "辰", "巳"}, {"甲辰", 1, 5, "寅", "卯"}, {"甲寅", 1, 3, "子", "丑"},
        {"癸亥", 10, 12, "子", "丑"}, {"癸酉", 10, 10, "戌", "亥"}, {"乙丑", 2, 2, "戌", "亥"},
    };
    for (const VoidCase& c : cases) {
        Birth b = kJiaZiBirth;
        b.year_stem = c.stem;
        b.year_branch = c.branch;
        ChartState s = state_for(b, kDetailSimple);
        place_stars(input_for(kDetailSimple), ViewState{}, s);
        EXPECT_EQ(branch_name_of_star(s, 64), c.first) << c.year;
        EXPECT_EQ(branch_name_of_star(s, 65), c.second) << c.year;
    }
}

TEST(StageMinorStars, CountedStarsWrapPastHai) {
    // A 戌 year puts 红鸾 in 巳 and 天喜 in 亥; month 11 puts 天刑 in 未 and 天姚 in 亥.
    Birth b = kJiaZiBirth;
    b.year_stem = 7;
    b.year_branch = 11;
    b.star_month = 11;
    ChartState s = state_for(b, kDetailSimple);
    place_stars(input_for(kDetailSimple), ViewState{}, s);
    EXPECT_EQ(branch_name_of_star(s, 27), "巳");
    EXPECT_EQ(branch_name_of_star(s, 28), "亥");
    EXPECT_EQ(branch_name_of_star(s, 29), "未");
    EXPECT_EQ(branch_name_of_star(s, 30), "亥");
}

TEST(StageMinorStars, DayCountedStarsOnTheFirstDay) {
    for (int month = 1; month <= 12; ++month) {
        for (int hour = 1; hour <= 12; ++hour) {
            Birth b = kJiaZiBirth;
            b.lunar_day = 1;
            b.star_month = month;
            b.hour_branch = hour;
            ChartState s = state_for(b, kDetailCommon);
            place_stars(input_for(kDetailCommon), ViewState{}, s);
            EXPECT_EQ(star_branch(s, 55), star_branch(s, 15)) << "三台 with 左辅";
            EXPECT_EQ(star_branch(s, 56), star_branch(s, 16)) << "八座 with 右弼";
            EXPECT_EQ(star_branch(s, 57), wrap12(star_branch(s, 17) - 1)) << "恩光 before 文昌";
            EXPECT_EQ(star_branch(s, 58), wrap12(star_branch(s, 18) - 1)) << "天贵 before 文曲";
        }
    }
}

TEST(StageMinorStars, TiancaiTianshouShareThePalaceWhenLifeAndBodyDo) {
    for (int hour : {1, 7}) {  // 子 and 午 hours put 命宫 and 身宫 together
        for (int year_branch = 1; year_branch <= 12; ++year_branch) {
            Birth b = kJiaZiBirth;
            b.hour_branch = hour;
            b.year_branch = year_branch;
            b.year_stem = year_branch % 2 == 1 ? 1 : 2;
            ChartState s = state_for(b, kDetailCommon);
            place_stars(input_for(kDetailCommon), ViewState{}, s);
            EXPECT_EQ(star_branch(s, 61), star_branch(s, 62));
        }
    }
}

// Every minor star lands on a branch for every year, month, day and hour.
TEST(StageMinorStars, EveryBirthPlacesEveryStarOnABranch) {
    ChartInput in = input_for(kDetailCommon, true);
    for (int year = 1; year <= 60; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int hour = 1; hour <= 12; ++hour) {
                for (int day : {1, 2, 15, 29, 30}) {
                    Birth b{.year_stem = wrap10(year), .year_branch = wrap12(year), .star_month = month,
                            .lunar_day = day, .hour_branch = hour, .is_female = year % 2, .bureau_number = 2 + year % 5};
                    ChartState s = state_for(b, kDetailCommon);
                    place_stars(in, ViewState{}, s);
                    for (int k = 27; k <= 65; ++k) {
                        const int br = star_branch(s, k);
                        ASSERT_TRUE(br >= 1 && br <= 12) << star_name(k) << " year " << year;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qv::zw
