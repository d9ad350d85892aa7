// Placement of the minor stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ziwei/stage_fixture.h"

namespace qv::zw {
namespace {

using enum StarId;
using testing::Birth;
using testing::branch_name_of_star;
using testing::bureau_of_number;
using testing::place_stars;
using testing::state_for;
using testing::year_of;

// 甲子 year, lunar month 5, day 16, hour 子: 命宫 and 身宫 in 午, 土五局.
const Birth kJiaZiBirth{.year = year_of("甲", "子"), .month = 5, .day = 16, .hour = branch("子"), .bureau = Element::earth};

Chart placed(const Birth& b, ChartDetail detail, bool tianshang_by_yinyang = false) {
    Chart c = state_for(b, detail, tianshang_by_yinyang);
    place_stars(c);
    return c;
}

struct Placement {
    StarId star;
    const char* branch;
};

TEST(StageMinorStars, JiaZiExampleAtFullDetail) {
    const std::vector<Placement> expected = {
        {hongluan, "卯"}, {tianxi, "酉"}, {tianxing, "丑"}, {tianyao, "巳"}, {jieshen, "子"}, {tiankong, "丑"},
        {xunkong_first, "戌"}, {xunkong_second, "亥"}, {tianguan, "未"}, {tianfu_blessing, "酉"}, {longchi, "辰"},
        {fengge, "戌"}, {tiande, "酉"}, {nianjie, "戌"}, {tianku, "午"}, {tianxu, "午"}, {guchen, "寅"}, {guasu, "戌"},
        {jiekong, "申"}, {tianchu, "巳"}, {yuede, "巳"}, {feilian, "申"}, {dahao, "未"}, {posui, "巳"}, {tianwu, "巳"},
        {tianyue_moon, "未"}, {yinsha, "午"}, {dikong, "亥"}, {dijie, "亥"}, {taifu, "午"}, {fenggao, "寅"},
        {santai, "亥"}, {bazuo, "卯"}, {enguang, "子"}, {tiangui, "午"}, {tianshang, "亥"}, {tianshi, "丑"},
        {tiancai, "午"}, {tianshou, "午"},
    };
    for (ChartDetail detail : {ChartDetail::common, ChartDetail::full}) {
        const Chart s = placed(kJiaZiBirth, detail);
        ASSERT_EQ(s.life_palace, branch("午"));
        ASSERT_EQ(s.body_palace, branch("午"));
        for (const Placement& p : expected)
            EXPECT_EQ(branch_name_of_star(s, p.star), p.branch) << star_name(p.star) << " at detail " << int(detail);
    }
}

TEST(StageMinorStars, SimpleLevelPlacesOnlyItsStars) {
    const Chart s = placed(kJiaZiBirth, ChartDetail::simple);
    for (StarId k : {hongluan, tianxi, tianxing, tianyao, jieshen, tiankong, xunkong_first, xunkong_second})
        EXPECT_TRUE(s.star(k).branch.has_value()) << star_name(k);
    for (StarId k : kAllStars)
        if (k >= tianguan && k <= tianshou) {
            EXPECT_FALSE(s.star(k).branch.has_value()) << star_name(k);
        }
}

struct SwapCase {
    const char* name;
    const char* year;
    Sex sex;
    bool by_yinyang;
    const char* tianshang;
    const char* tianshi;
};

// 命宫 in 午 for every case (month 5, hour 子): 奴仆 is 亥, 疾厄 丑.
TEST(StageMinorStars, TianshangTianshiByYinYangOption) {
    const std::vector<SwapCase> cases = {
        {"yang man, option off", "甲子", Sex::male, false, "亥", "丑"},
        {"yang woman, option off", "甲子", Sex::female, false, "亥", "丑"},
        {"yang man, option on", "甲子", Sex::male, true, "亥", "丑"},
        {"yang woman, option on", "甲子", Sex::female, true, "丑", "亥"},
        {"yin man, option on", "乙丑", Sex::male, true, "丑", "亥"},
        {"yin woman, option on", "乙丑", Sex::female, true, "亥", "丑"},
        {"yin man, option off", "乙丑", Sex::male, false, "亥", "丑"},
    };
    for (const SwapCase& c : cases) {
        Birth b = kJiaZiBirth;
        b.year = *GanZhi::from_name(c.year);
        b.sex = c.sex;
        const Chart s = placed(b, ChartDetail::common, c.by_yinyang);
        EXPECT_EQ(branch_name_of_star(s, tianshang), c.tianshang) << c.name;
        EXPECT_EQ(branch_name_of_star(s, tianshi), c.tianshi) << c.name;
    }
}

struct VoidCase {
    const char* year;
    const char* first;
    const char* second;
};

TEST(StageMinorStars, VoidPairOfTheYearsDecade) {
    const std::vector<VoidCase> cases = {
        {"甲子", "戌", "亥"}, {"甲戌", "申", "酉"}, {"甲申", "午", "未"}, {"甲午", "辰", "巳"}, {"甲辰", "寅", "卯"},
        {"甲寅", "子", "丑"}, {"癸亥", "子", "丑"}, {"癸酉", "戌", "亥"}, {"乙丑", "戌", "亥"},
    };
    for (const VoidCase& c : cases) {
        Birth b = kJiaZiBirth;
        b.year = *GanZhi::from_name(c.year);
        const Chart s = placed(b, ChartDetail::simple);
        EXPECT_EQ(branch_name_of_star(s, xunkong_first), c.first) << c.year;
        EXPECT_EQ(branch_name_of_star(s, xunkong_second), c.second) << c.year;
    }
}

TEST(StageMinorStars, CountedStarsWrapPastHai) {
    // A 戌 year puts 红鸾 in 巳 and 天喜 in 亥; month 11 puts 天刑 in 未 and 天姚 in 亥.
    Birth b = kJiaZiBirth;
    b.year = year_of("庚", "戌");
    b.month = 11;
    const Chart s = placed(b, ChartDetail::simple);
    EXPECT_EQ(branch_name_of_star(s, hongluan), "巳");
    EXPECT_EQ(branch_name_of_star(s, tianxi), "亥");
    EXPECT_EQ(branch_name_of_star(s, tianxing), "未");
    EXPECT_EQ(branch_name_of_star(s, tianyao), "亥");
}

TEST(StageMinorStars, DayCountedStarsOnTheFirstDay) {
    for (int month = 1; month <= 12; ++month) {
        for (int hour = 0; hour < 12; ++hour) {
            Birth b = kJiaZiBirth;
            b.day = 1;
            b.month = month;
            b.hour = Branch::from_index(hour);
            const Chart s = placed(b, ChartDetail::common);
            EXPECT_EQ(s.star(santai).branch, s.star(zuofu).branch) << "三台 with 左辅";
            EXPECT_EQ(s.star(bazuo).branch, s.star(youbi).branch) << "八座 with 右弼";
            EXPECT_EQ(s.star(enguang).branch, s.star(wenchang).branch->next(-1)) << "恩光 before 文昌";
            EXPECT_EQ(s.star(tiangui).branch, s.star(wenqu).branch->next(-1)) << "天贵 before 文曲";
        }
    }
}

TEST(StageMinorStars, TiancaiTianshouShareThePalaceWhenLifeAndBodyDo) {
    for (Branch hour : {branch("子"), branch("午")}) {  // 子 and 午 hours put 命宫 and 身宫 together
        for (int year_branch = 0; year_branch < 12; ++year_branch) {
            Birth b = kJiaZiBirth;
            b.hour = hour;
            b.year = GanZhi::from_index(year_branch);
            const Chart s = placed(b, ChartDetail::common);
            EXPECT_EQ(s.star(tiancai).branch, s.star(tianshou).branch);
        }
    }
}

// Every minor star lands on a branch for every year, month, day and hour.
TEST(StageMinorStars, EveryBirthPlacesEveryStarOnABranch) {
    for (int year = 0; year < 60; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int hour = 0; hour < 12; ++hour) {
                for (int day : {1, 2, 15, 29, 30}) {
                    const Birth b{.year = GanZhi::from_index(year), .month = month, .day = day, .hour = Branch::from_index(hour),
                                  .sex = (year + 1) % 2 ? Sex::female : Sex::male, .bureau = bureau_of_number(2 + (year + 1) % 5)};
                    const Chart s = placed(b, ChartDetail::common, true);
                    for (StarId k : kAllStars)
                        if (k >= hongluan) {
                            ASSERT_TRUE(s.star(k).branch.has_value()) << star_name(k) << " year " << year;
                        }
                }
            }
        }
    }
}

}  // namespace
}  // namespace qv::zw
