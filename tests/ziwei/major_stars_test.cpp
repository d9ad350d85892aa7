#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ziwei/stage_fixture.h"
#include "ziwei/core/major_star_rules.h"

namespace qv::zw {
namespace {

using test::cast;
using test::LunarBirth;
using testing::bureau_of_number;
using testing::state_for;

// A branch by its traditional number, 1 = 子; numbers past 12 wrap.
Branch bn(int number) { return Branch::from_index(number - 1); }

// A chart holding only what the star stage reads, its major stars placed.
Chart star_inputs(int bureau, int day, int month, Branch hour, GanZhi year) {
    Chart c = state_for({.year = year, .month = month, .day = day, .hour = hour, .bureau = bureau_of_number(bureau)},
                        ChartDetail::minimal);
    place_major_stars(c);
    return c;
}
Chart star_inputs(int bureau, int day) { return star_inputs(bureau, day, 1, Branch(), GanZhi()); }

Branch at(const Chart& c, StarId s) { return c.star(s).branch.value_or(bn(0)); }

// The worked chart: 甲子 year, lunar 5-16, 子 hour, 命宫 午, 土五局.
TEST(MajorStars, JiaziYearMonth5Day16ZiHour) {
    const Chart c = cast({1984, 5, 16, branch("子"), Sex::male, ChartDetail::minimal});
    ASSERT_EQ(c.life_palace, branch("午"));
    ASSERT_EQ(c.bureau_number(), 5);
    const std::vector<const char*> expected = {"酉", "申", "午", "巳", "辰", "丑", "未", "申", "酉", "戌", "亥", "子", "丑",
                                               "巳", "申", "午", "戌", "辰", "寅", "戌", "丑", "未", "申", "寅", "卯", "丑"};
    for (StarId s : kAllStars) {
        if (index_of(s) < expected.size()) {
            EXPECT_EQ(c.star(s).branch, test::branch_of(expected[index_of(s)])) << star_name(s);
        } else {
            // Nothing beyond the 26 stars is placed at the lowest level.
            EXPECT_FALSE(c.star(s).branch.has_value()) << star_name(s);
        }
    }
}

// The traditional table of 紫微 by bureau (columns) and lunar day (rows).
constexpr std::array<std::array<int, 5>, 30> kZiweiDayTable{{
    //水2 木3 金4 土5 火6
    {2, 5, 12, 7, 10},   {3, 2, 5, 12, 7},   {3, 3, 2, 5, 12},   {4, 6, 3, 2, 5},     {4, 3, 1, 3, 2},     // 1..5
    {5, 4, 6, 8, 3},     {5, 7, 3, 1, 11},   {6, 4, 4, 6, 8},    {6, 5, 2, 3, 1},     {7, 8, 7, 4, 6},     // 6..10
    {7, 5, 4, 9, 3},     {8, 6, 5, 2, 4},    {8, 9, 3, 7, 12},   {9, 6, 8, 4, 9},     {9, 7, 5, 5, 2},     // 11..15
    {10, 10, 6, 10, 7},  {10, 7, 4, 3, 4},   {11, 8, 9, 8, 5},   {11, 11, 6, 5, 1},   {12, 8, 7, 6, 10},   // 16..20
    {12, 9, 5, 11, 3},   {1, 12, 10, 4, 8},  {1, 9, 7, 9, 5},    {2, 10, 8, 6, 6},    {2, 1, 6, 7, 2},     // 21..25
    {3, 10, 11, 12, 11}, {3, 11, 8, 5, 4},   {4, 2, 9, 10, 9},   {4, 11, 7, 7, 6},    {5, 12, 12, 8, 7},   // 26..30
}};

// 紫微 over the whole table, bureau by bureau and day by day: the rule the
// cast applies gives every one of the 150 cells of the traditional table,
// and so does the placing rule spelled out step by step: the smallest x >= 0
// that makes day + x a multiple of the bureau, the quotient counted from 寅
// (寅 being the first), then x palaces forward for an even x and backward
// for an odd one.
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
        std::vector<bool> seen(12, false);
        for (int day = 1; day <= 30; ++day) {
            const Branch table = bn(kZiweiDayTable[static_cast<std::size_t>(day - 1)][static_cast<std::size_t>(bureau - 2)]);
            EXPECT_EQ(ziwei_branch(bureau, day), table) << "bureau " << bureau << " day " << day;
            EXPECT_EQ(bn(rule(bureau, day)), table) << "bureau " << bureau << " day " << day;
            const Chart c = star_inputs(bureau, day);
            EXPECT_EQ(at(c, StarId::ziwei), table) << "bureau " << bureau << " day " << day;
            seen[static_cast<std::size_t>(table.index())] = true;
        }
        // Every bureau reaches every palace within a month.
        for (int b = 0; b < 12; ++b) EXPECT_TRUE(seen[static_cast<std::size_t>(b)]) << "bureau " << bureau << " branch " << b;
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
            EXPECT_EQ(at(star_inputs(r.bureau, day), StarId::ziwei) == branch("酉"), in_you)
                << "bureau " << r.bureau << " day " << day;
        }
}

// The two series follow their stars: 天机 one back, 太阳 three, 武曲 four,
// 天同 five, 廉贞 eight; 天府 mirrored about 寅申; then 太阴 .. 七杀 one to six
// forward and 破军 ten forward of 天府.
TEST(MajorStars, SeriesCountFromZiweiAndTianfu) {
    using enum StarId;
    std::vector<bool> seen(12, false);
    for (int bureau = 2; bureau <= 6; ++bureau)
        for (int day = 1; day <= 30; ++day) {
            const Chart c = star_inputs(bureau, day);
            const int z = at(c, ziwei).number();
            seen[static_cast<std::size_t>(z - 1)] = true;
            const std::pair<StarId, int> back[] = {{tianji, 1}, {taiyang, 3}, {wuqu, 4}, {tiantong, 5}, {lianzhen, 8}};
            for (const auto& [s, n] : back) EXPECT_EQ(at(c, s), bn(z - n + 12)) << star_name(s);
            const int f = at(c, tianfu).number();
            EXPECT_EQ(f, bn(6 - z + 12).number());
            const std::pair<StarId, int> ahead[] = {{taiyin, 1},    {tanlang, 2}, {jumen, 3}, {tianxiang, 4},
                                                    {tianliang, 5}, {qisha, 6},   {pojun, 10}};
            for (const auto& [s, n] : ahead) EXPECT_EQ(at(c, s), bn(f + n)) << star_name(s);
        }
    for (int b = 0; b < 12; ++b) EXPECT_TRUE(seen[static_cast<std::size_t>(b)]) << "紫微 never in branch " << b + 1;
}

TEST(MajorStars, ZiweiAndTianfuShareYinAndShen) {
    for (int bureau = 2; bureau <= 6; ++bureau)
        for (int day = 1; day <= 30; ++day) {
            const Chart c = star_inputs(bureau, day);
            const Branch z = at(c, StarId::ziwei);
            EXPECT_EQ(z == at(c, StarId::tianfu), z == branch("寅") || z == branch("申"));
        }
}

// By month: 左辅 from 辰 forward, 右弼 from 戌 backward, 天马 申巳寅亥 in turn.
// By hour: 文昌 from 戌 backward, 文曲 from 辰 forward.
TEST(MajorStars, MonthAndHourStars) {
    const int horse[] = {9, 6, 3, 12};
    for (int m = 1; m <= 12; ++m) {
        const Chart c = star_inputs(2, 1, m, bn(m), GanZhi());
        EXPECT_EQ(at(c, StarId::zuofu), bn(5 + m - 1)) << "左辅 month " << m;
        EXPECT_EQ(at(c, StarId::youbi), bn(11 - (m - 1) + 12)) << "右弼 month " << m;
        EXPECT_EQ(at(c, StarId::tianma), bn(horse[(m - 1) % 4])) << "天马 month " << m;
        EXPECT_EQ(at(c, StarId::wenchang), bn(11 - (m - 1) + 12)) << "文昌 hour " << m;
        EXPECT_EQ(at(c, StarId::wenqu), bn(5 + m - 1)) << "文曲 hour " << m;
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
            const Chart c = star_inputs(2, 1, 1, bn(h), GanZhi::from_index(g.year_branch - 1));
            EXPECT_EQ(at(c, StarId::huoxing), bn(g.fire_start + h - 1)) << "year branch " << g.year_branch << " hour " << h;
            EXPECT_EQ(at(c, StarId::lingxing), bn(g.bell_start + h - 1)) << "year branch " << g.year_branch << " hour " << h;
        }
}

// 甲戊庚牛羊, 乙己鼠猴乡, 丙丁猪鸡位, 壬癸兔蛇藏, 六辛逢马虎; 禄存 甲禄在寅 ..
// 癸禄在子; 擎羊 one after 禄存 and 陀罗 one before.
TEST(MajorStars, StemStars) {
    struct Row { const char* kui; const char* yue; const char* lu; };
    const Row rows[] = {{"丑", "未", "寅"}, {"子", "申", "卯"}, {"亥", "酉", "巳"}, {"亥", "酉", "午"}, {"丑", "未", "巳"},
                        {"子", "申", "午"}, {"丑", "未", "申"}, {"午", "寅", "酉"}, {"卯", "巳", "亥"}, {"卯", "巳", "子"}};
    for (int i = 0; i < 10; ++i) {
        const Row& r = rows[i];
        const Stem stem = Stem::from_index(i);
        const Chart c = star_inputs(2, 1, 1, Branch(), GanZhi::from_index(i));
        const Branch lu = test::branch_of(r.lu);
        EXPECT_EQ(at(c, StarId::tiankui), test::branch_of(r.kui)) << stem.name();
        EXPECT_EQ(at(c, StarId::tianyue), test::branch_of(r.yue)) << stem.name();
        EXPECT_EQ(at(c, StarId::lucun), lu) << stem.name();
        EXPECT_EQ(at(c, StarId::qingyang), lu.next(1)) << stem.name();
        EXPECT_EQ(at(c, StarId::tuoluo), lu.next(-1)) << stem.name();
        EXPECT_EQ(lucun_branch(stem), lu);
        EXPECT_EQ(tiankui_branch(stem), test::branch_of(r.kui));
        EXPECT_EQ(tianyue_branch(stem), test::branch_of(r.yue));
    }
    // 禄存 亥 (壬): 擎羊 子, 陀罗 戌; 禄存 子 (癸): 擎羊 丑, 陀罗 亥.
    const Chart ren = star_inputs(2, 1, 1, Branch(), GanZhi::from_index(8));
    EXPECT_EQ(at(ren, StarId::qingyang), branch("子"));
    EXPECT_EQ(at(ren, StarId::tuoluo), branch("戌"));
    const Chart gui = star_inputs(2, 1, 1, Branch(), GanZhi::from_index(9));
    EXPECT_EQ(at(gui, StarId::qingyang), branch("丑"));
    EXPECT_EQ(at(gui, StarId::tuoluo), branch("亥"));
}

TEST(MajorStars, ZiweiAndTianfuMeetInYinOnTheSecondDayOfTheWaterBureau) {
    const Chart c = star_inputs(2, 2);
    EXPECT_EQ(c.star(StarId::ziwei).branch, branch("寅"));
    EXPECT_EQ(c.star(StarId::tianfu).branch, branch("寅"));
}

}  // namespace
}  // namespace qv::zw
