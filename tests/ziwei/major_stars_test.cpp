#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ziwei/core/star_tables.h"
#include "tests/ziwei/chart_fixture.h"

namespace qv::zw {
namespace {

using test::cast;
using test::LunarBirth;

int branch_of(const char* ch) {
    static const std::string names = "子丑寅卯辰巳午未申酉戌亥";
    return static_cast<int>(names.find(ch)) / 3 + 1;
}

// A state holding only what the star stage reads.
ChartState star_inputs(int bureau, int day, int month, int hour, int stem, int branch) {
    ChartState s;
    s.bureau_number = bureau;
    s.lunar_day = day;
    s.star_month = month;
    s.hour_branch = hour;
    s.year_stem = stem;
    s.year_branch = branch;
    place_major_stars({}, {}, s);
    return s;
}

// The worked chart: 甲子 year, lunar 5-16, 子 hour, 命宫 午, 土五局.
TEST(MajorStars, JiaziYearMonth5Day16ZiHour) {
    ChartState s = cast({1984, 5, 16, 1, 0, kDetailMinimal});
    ASSERT_EQ(s.life_palace_branch, 7);
    ASSERT_EQ(s.bureau_number, 5);
    const std::vector<const char*> expected = {"酉", "申", "午", "巳", "辰", "丑", "未", "申", "酉", "戌", "亥", "子", "丑",
                                               "巳", "申", "午", "戌", "辰", "寅", "戌", "丑", "未", "申", "寅", "卯", "丑"};
    for (int k = 1; k <= 26; ++k) EXPECT_EQ(star_branch(s, k), branch_of(expected[static_cast<std::size_t>(k - 1)])) << star_name(k);
    // Nothing beyond the 26 stars is placed at the lowest level.
    for (int k = 27; k <= 63; ++k) EXPECT_EQ(star_branch(s, k), 0) << star_name(k);
}

// 紫微 over the whole table, bureau by bureau and day by day, against the
// placing rule: the smallest x >= 0 that makes day + x a multiple of the
// bureau, the quotient counted from 寅 (寅 being the first), then x palaces
// forward for an even x and backward for an odd one.
TEST(MajorStars, ZiweiFollowsThePlacingRuleOnEveryDay) {
    auto rule = [](int bureau, int day) {
        int x = 0;
        while ((day + x) % bureau != 0) ++x;
        const int q = (day + x) / bureau;
        int palace = 3;                         // 寅
        for (int i = 1; i < q; ++i) palace = palace % 12 + 1;
        for (int i = 0; i < x; ++i) palace = x % 2 == 0 ? palace % 12 + 1 : (palace + 10) % 12 + 1;
        return palace;
    };
    for (int bureau = 2; bureau <= 6; ++bureau) {
        std::vector<bool> seen(13, false);
        for (int day = 1; day <= 30; ++day) {
            ChartState s = star_inputs(bureau, day, 1, 1, 1, 1);
            EXPECT_EQ(star_branch(s, 1), rule(bureau, day)) << "bureau " << bureau << " day " << day;
            seen[static_cast<std::size_t>(star_branch(s, 1))] = true;
        }
        // Every bureau reaches every palace within a month.
        for (int b = 1; b <= 12; ++b) EXPECT_TRUE(seen[static_cast<std::size_t>(b)]) << "bureau " << bureau << " branch " << b;
    }
}

// The days on which traditional tables put 紫微 in 酉, the four of them that
// once stood one palace back in 申 among them.
TEST(MajorStars, ZiweiInYouOnTheTraditionalDays) {
    struct Row { int bureau; std::vector<int> days; };
    const std::vector<Row> rows = {
        {2, {16, 17}}, {3, {16, 24, 26}}, {4, {22}}, {5, {16, 28}}, {6, {1, 20}},
    };
    for (const auto& r : rows)
        for (int day = 1; day <= 30; ++day) {
            const bool in_you = std::find(r.days.begin(), r.days.end(), day) != r.days.end();
            EXPECT_EQ(star_branch(star_inputs(r.bureau, day, 1, 1, 1, 1), 1) == branch_of("酉"), in_you)
                << "bureau " << r.bureau << " day " << day;
        }
}

// The two series follow their stars: 天机 one back, 太阳 three, 武曲 four,
// 天同 five, 廉贞 eight; 天府 mirrored about 寅申; then 太阴 .. 七杀 one to six
// forward and 破军 ten forward of 天府.
TEST(MajorStars, SeriesCountFromZiweiAndTianfu) {
    std::vector<bool> seen(13, false);
    for (int bureau = 2; bureau <= 6; ++bureau)
        for (int day = 1; day <= 30; ++day) {
            ChartState s = star_inputs(bureau, day, 1, 1, 1, 1);
            const int z = star_branch(s, 1);
            seen[static_cast<std::size_t>(z)] = true;
            const int back[] = {1, 3, 4, 5, 8};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(star_branch(s, 2 + i), wrap12(z - back[i])) << star_name(2 + i);
            const int f = star_branch(s, 7);
            EXPECT_EQ(f, wrap12(6 - z));
            const int ahead[] = {1, 2, 3, 4, 5, 6, 10};
            for (int i = 0; i < 7; ++i) EXPECT_EQ(star_branch(s, 8 + i), wrap12(f + ahead[i])) << star_name(8 + i);
        }
    for (int b = 1; b <= 12; ++b) EXPECT_TRUE(seen[static_cast<std::size_t>(b)]) << "紫微 never in branch " << b;
}

TEST(MajorStars, ZiweiAndTianfuShareYinAndShen) {
    for (int bureau = 2; bureau <= 6; ++bureau)
        for (int day = 1; day <= 30; ++day) {
            ChartState s = star_inputs(bureau, day, 1, 1, 1, 1);
            const bool together = star_branch(s, 1) == star_branch(s, 7);
            EXPECT_EQ(together, star_branch(s, 1) == 3 || star_branch(s, 1) == 9);
        }
}

// By month: 左辅 from 辰 forward, 右弼 from 戌 backward, 天马 申巳寅亥 in turn.
// By hour: 文昌 from 戌 backward, 文曲 from 辰 forward.
TEST(MajorStars, MonthAndHourStars) {
    const int horse[] = {9, 6, 3, 12};
    for (int m = 1; m <= 12; ++m) {
        ChartState s = star_inputs(2, 1, m, m, 1, 1);
        EXPECT_EQ(star_branch(s, 15), wrap12(5 + m - 1)) << "左辅 month " << m;
        EXPECT_EQ(star_branch(s, 16), wrap12(11 - (m - 1))) << "右弼 month " << m;
        EXPECT_EQ(star_branch(s, 23), horse[(m - 1) % 4]) << "天马 month " << m;
        EXPECT_EQ(star_branch(s, 17), wrap12(11 - (m - 1))) << "文昌 hour " << m;
        EXPECT_EQ(star_branch(s, 18), wrap12(5 + m - 1)) << "文曲 hour " << m;
    }
}

// 火星 starts at the 子 hour from 寅 (申子辰), 卯 (巳酉丑), 丑 (寅午戌) or 酉
// (亥卯未) and counts forward with the hour; 铃星 from 卯 for 寅午戌 years and
// from 戌 for all others.
TEST(MajorStars, FireAndBellStarsByYearGroup) {
    struct Group { int year_branch; int fire_start; int bell_start; };
    const std::vector<Group> groups = {
        {1, 3, 11}, {5, 3, 11}, {9, 3, 11},     // 子 辰 申
        {2, 4, 11}, {6, 4, 11}, {10, 4, 11},    // 丑 巳 酉
        {3, 2, 4}, {7, 2, 4}, {11, 2, 4},       // 寅 午 戌
        {4, 10, 11}, {8, 10, 11}, {12, 10, 11}, // 卯 未 亥
    };
    for (const auto& g : groups)
        for (int h = 1; h <= 12; ++h) {
            ChartState s = star_inputs(2, 1, 1, h, 1, g.year_branch);
            EXPECT_EQ(star_branch(s, 19), wrap12(g.fire_start + h - 1)) << "year branch " << g.year_branch << " hour " << h;
            EXPECT_EQ(star_branch(s, 20), wrap12(g.bell_start + h - 1)) << "year branch " << g.year_branch << " hour " << h;
        }
}

// 甲戊庚牛羊, 乙己鼠猴乡, 丙丁猪鸡位, 壬癸兔蛇藏, 六辛逢马虎; 禄存 甲禄在寅 ..
// 癸禄在子; 擎羊 one after 禄存 and 陀罗 one before.
TEST(MajorStars, StemStars) {
    struct Row { const char* kui; const char* yue; const char* lu; };
    const Row rows[] = {{"丑", "未", "寅"}, {"子", "申", "卯"}, {"亥", "酉", "巳"}, {"亥", "酉", "午"}, {"丑", "未", "巳"},
                        {"子", "申", "午"}, {"丑", "未", "申"}, {"午", "寅", "酉"}, {"卯", "巳", "亥"}, {"卯", "巳", "子"}};
    for (int stem = 1; stem <= 10; ++stem) {
        const Row& r = rows[stem - 1];
        ChartState s = star_inputs(2, 1, 1, 1, stem, 1);
        EXPECT_EQ(star_branch(s, 21), branch_of(r.kui)) << "stem " << stem;
        EXPECT_EQ(star_branch(s, 22), branch_of(r.yue)) << "stem " << stem;
        EXPECT_EQ(star_branch(s, 24), branch_of(r.lu)) << "stem " << stem;
        EXPECT_EQ(star_branch(s, 25), wrap12(branch_of(r.lu) + 1));
        EXPECT_EQ(star_branch(s, 26), wrap12(branch_of(r.lu) - 1));
        EXPECT_EQ(lucun_branch(stem), branch_of(r.lu));
        EXPECT_EQ(tiankui_branch(stem), branch_of(r.kui));
        EXPECT_EQ(tianyue_branch(stem), branch_of(r.yue));
    }
    // 禄存 亥 (壬): 擎羊 子, 陀罗 戌; 禄存 子 (癸): 擎羊 丑, 陀罗 亥.
    ChartState ren = star_inputs(2, 1, 1, 1, 9, 1);
    EXPECT_EQ(star_branch(ren, 25), 1);
    EXPECT_EQ(star_branch(ren, 26), 11);
    ChartState gui = star_inputs(2, 1, 1, 1, 10, 1);
    EXPECT_EQ(star_branch(gui, 25), 2);
    EXPECT_EQ(star_branch(gui, 26), 12);
    EXPECT_THROW(lucun_branch(0), std::out_of_range);
    EXPECT_THROW(tianyue_branch(11), std::out_of_range);
}

TEST(MajorStars, PositionIsOneRowBelowTheName) {
    // 紫微 in 寅 (水二局, day 2): row 2 column 2 holds "3"; 天府 has its branch in row 8.
    ChartState s = star_inputs(2, 2, 1, 1, 1, 1);
    EXPECT_EQ(s.star_table(2, 2), "3");
    EXPECT_EQ(s.star_table(8, 2), "3");
}

}  // namespace
}  // namespace qv::zw
