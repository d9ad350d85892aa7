#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/chart_fixture.h"

namespace qv::zw {
namespace {

using test::cast;
using test::LunarBirth;

constexpr int kZi = 1, kChou = 2, kYin = 3, kMao = 4, kChen = 5, kXu = 11;

struct DecadeAt {
    int branch;
    std::string ages;  // cell 3, padded to 7 bytes
};

struct PalaceCase {
    const char* name;
    LunarBirth birth;
    std::vector<int> stems;  // stems of the palaces 子..亥
    int life_branch;
    int body_branch;
    std::string body_cell;
    std::string bureau;
    int bureau_number;
    std::vector<DecadeAt> decades;
    std::string life_master;
    std::string body_master;
};

class PalaceExamples : public ::testing::TestWithParam<PalaceCase> {};

TEST_P(PalaceExamples, PalacesBureauDecadesAndMasters) {
    const PalaceCase& c = GetParam();
    ChartState s = cast(c.birth);
    for (std::size_t i = 0; i < c.stems.size(); ++i) {
        EXPECT_EQ(palace_stem(s, static_cast<int>(i) + 2), c.stems[i]) << "branch " << i + 1;
    }
    EXPECT_EQ(s.life_palace_branch, c.life_branch);
    EXPECT_EQ(s.body_palace_branch, c.body_branch);
    EXPECT_EQ(s.palace_cells(c.body_branch + 1, 2), c.body_cell);
    EXPECT_EQ(s.bureau_name, c.bureau);
    EXPECT_EQ(s.bureau_number, c.bureau_number);
    for (const auto& d : c.decades) EXPECT_EQ(s.palace_cells(d.branch + 1, 3), d.ages) << "branch " << d.branch;
    EXPECT_EQ(s.life_master_star, c.life_master);
    EXPECT_EQ(s.body_master_star, c.body_master);
    EXPECT_EQ(s.max_decade_age, c.bureau_number + 119);
}

INSTANTIATE_TEST_SUITE_P(
    Chart, PalaceExamples,
    ::testing::Values(
        PalaceCase{"jiazi_month1_zi_male", {1984, 1, 5, kZi, 0},
                   {3, 4, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}, kYin, kYin, "命◆身", "火六局(炉中火)", 6,
                   {{kYin, "6-15   "}, {kMao, "16-25  "}, {kZi, "106-115"}, {kChou, "116-125"}},
                   "禄存星", "铃  星"},
        PalaceCase{"jiazi_month1_zi_female", {1984, 1, 5, kZi, 1},
                   {3, 4, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}, kYin, kYin, "命◆身", "火六局(炉中火)", 6,
                   {{kYin, "6-15   "}, {kChou, "16-25  "}, {kZi, "26-35  "}, {kMao, "116-125"}},
                   "禄存星", "铃  星"},
        PalaceCase{"yichou_month5_chen_male", {1985, 5, 10, kChen, 0},
                   {}, kYin, kXu, "财◆身", "土五局(城头土)", 5,
                   {{kYin, "5-14   "}, {kChou, "15-24  "}, {kZi, "25-34  "}, {kMao, "115-124"}},
                   "禄存星", "天相星"},
        PalaceCase{"yichou_month5_chen_female", {1985, 5, 10, kChen, 1},
                   {}, kYin, kXu, "财◆身", "土五局(城头土)", 5,
                   {{kYin, "5-14   "}, {kMao, "15-24  "}, {kChen, "25-34  "}, {kChou, "115-124"}},
                   "禄存星", "天相星"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartPalaces, YichouPalaceOfLifeHasStemWu) {
    ChartState s = cast({1985, 5, 10, kChen, 0});
    EXPECT_EQ(palace_stem(s, kYin + 1), 5);  // 戊
}

// 命宫 counts from 寅 forward to the month and back to the hour, 身宫 forward
// to both; the names then run forward from 命宫 and the decades cover every
// palace once, ten years each.
TEST(ChartPalaces, EveryMonthAndHourFollowsTheCountingRules) {
    for (int month = 1; month <= 12; ++month)
        for (int hour = 1; hour <= 12; ++hour) {
            SCOPED_TRACE(::testing::Message() << "month " << month << " hour " << hour);
            ChartState s = cast({1990, month, 3, hour, 0});
            const int life = wrap12(3 + (month - 1) - (hour - 1));
            const int body = wrap12(3 + (month - 1) + (hour - 1));
            ASSERT_EQ(s.life_palace_branch, life);
            ASSERT_EQ(s.body_palace_branch, body);
            EXPECT_EQ(text_left(s.palace_cells(life + 1, 2), 2), "命");
            EXPECT_EQ(text_right(s.palace_cells(body + 1, 2), 4), "◆身");
            EXPECT_EQ(s.palace_cells(wrap12(life + 11) + 1, 2), body == wrap12(life + 11) ? "兄◆身" : "兄弟宫");
            std::vector<int> seen(13, 0);
            for (int p = 2; p <= 13; ++p) {
                EXPECT_EQ(text_width(s.palace_cells(p, 2)), 6);
                EXPECT_EQ(text_width(s.palace_cells(p, 3)), 7);
                EXPECT_EQ(s.decade_table(p, 2), s.decade_table(p, 1) + 9);
                EXPECT_EQ(s.decade_table(p, 1), s.bureau_number + 10 * (s.decade_table(p, 3) - 1));
                ++seen[static_cast<std::size_t>(s.decade_table(p, 3))];
            }
            for (int k = 1; k <= 12; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << "decade " << k;
            EXPECT_EQ(s.decade_table(life + 1, 3), 1);
        }
}

// 寅 takes the stem of the first month of the year (甲己之年丙作首), the stems
// run forward to 亥, and 子 丑 repeat the stems of 寅 卯. 命宫's stem and
// branch always make a sexagenary pair, whose element names the bureau.
TEST(ChartPalaces, PalaceStemsAndBureauForEveryYearStem) {
    const char* elements[] = {"", "", "水", "木", "金", "土", "火"};
    for (int year = 1984; year < 1994; ++year) {
        ChartState s = cast({year, 4, 9, 6, 0});
        SCOPED_TRACE(year);
        const int yin_stem = wrap10(2 * s.year_stem + 1);
        for (int b = 3; b <= 12; ++b) EXPECT_EQ(palace_stem(s, b + 1), wrap10(yin_stem + b - 3)) << "branch " << b;
        EXPECT_EQ(palace_stem(s, kZi + 1), palace_stem(s, kYin + 1));
        EXPECT_EQ(palace_stem(s, kChou + 1), palace_stem(s, kMao + 1));
        EXPECT_EQ(palace_stem(s, s.life_palace_branch + 1) % 2, s.life_palace_branch % 2);
        EXPECT_EQ(text_width(s.bureau_name), 14);
        EXPECT_EQ(text_left(s.bureau_name, 2), elements[s.bureau_number]);
    }
}

// Every bureau the chart can name, by the stem pair (rows) and branch pair
// (columns) of 命宫, in the traditional spelling the calendar shares.
TEST(ChartPalaces, BureauNamesOfEveryLifePalacePair) {
    const char* const names[5][6] = {
        {"金四局(海中金)", "水二局(大溪水)", "火六局(覆灯火)", "金四局(沙中金)", "水二局(泉中水)", "火六局(山头火)"},
        {"水二局(涧下水)", "火六局(炉中火)", "土五局(沙中土)", "水二局(天河水)", "火六局(山下火)", "土五局(屋上土)"},
        {"火六局(霹雳火)", "土五局(城头土)", "木三局(大林木)", "火六局(天上火)", "土五局(大驿土)", "木三局(平地木)"},
        {"土五局(壁上土)", "木三局(松柏木)", "金四局(白蜡金)", "土五局(路傍土)", "木三局(石榴木)", "金四局(钗钏金)"},
        {"木三局(桑柘木)", "金四局(金箔金)", "水二局(长流水)", "木三局(杨柳木)", "金四局(剑锋金)", "水二局(大海水)"},
    };
    bool seen[5][6] = {};
    for (int year = 1984; year < 1994; ++year)
        for (int month = 1; month <= 12; ++month) {
            ChartState s = cast({year, month, 1, 1, 0});
            const int life = s.life_palace_branch;
            const int row = (palace_stem(s, life + 1) - 1) / 2;
            const int column = (life - 1) / 2;
            EXPECT_EQ(s.bureau_name, names[row][column]) << year << " month " << month;
            const std::string element = text_left(s.bureau_name, 2);
            const int number = element == "水" ? 2 : element == "木" ? 3 : element == "金" ? 4 : element == "土" ? 5 : 6;
            EXPECT_EQ(s.bureau_number, number) << s.bureau_name;
            seen[row][column] = true;
        }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_TRUE(seen[r][c]) << names[r][c];
}

TEST(ChartPalaces, YearStemAndBranchComeFromTheLunarYear) {
    ChartState s = cast({1984, 1, 1, 1, 0});
    EXPECT_EQ(s.year_stem, 1);
    EXPECT_EQ(s.year_branch, 1);
    s = cast({2043, 1, 1, 1, 0});  // 癸亥
    EXPECT_EQ(s.year_stem, 10);
    EXPECT_EQ(s.year_branch, 12);
}

TEST(ChartPalaces, LeapMonthCountsAsTheMonthOfItsNumber) {
    LunarBirth plain{1987, 6, 12, 4, 0};
    LunarBirth leap = plain;
    leap.leap = true;
    ChartState a = cast(plain), b = cast(leap);
    EXPECT_EQ(b.birth_is_leap_month, 1);
    EXPECT_EQ(a.birth_is_leap_month, 0);
    EXPECT_EQ(a.palace_cells, b.palace_cells);
    EXPECT_EQ(a.star_table, b.star_table);
}

TEST(ChartPalaces, MaxDecadeAgeBelongsToTheLatestCast) {
    ChartState s;
    ViewState v;
    LunarBirth fire{1984, 1, 5, kZi, 0};  // 火六局
    compute_chart_from(test::input_of(fire), test::basis_of(fire), v, s);
    ASSERT_EQ(s.max_decade_age, 125);
    LunarBirth water = fire;
    water.hour_branch = 3;  // 命宫 子, stem 丙: 丙子 涧下水
    compute_chart_from(test::input_of(water), test::basis_of(water), v, s);
    EXPECT_EQ(s.bureau_number, 2);
    EXPECT_EQ(s.max_decade_age, 121);
}

TEST(ChartPalaces, DecadePalaceIsDerivedInEveryCast) {
    LunarBirth b{1984, 1, 5, kZi, 0, kDetailMinimal};
    ChartState s;
    ViewState v;
    v.flow_decade = 3;
    v.decade_palace = 9;  // left over from some other chart
    compute_chart_from(test::input_of(b), test::basis_of(b), v, s);
    EXPECT_EQ(v.decade_palace, kChen + 1);  // 寅 卯 辰 forward for 阳男
    v.flow_decade = 13;
    compute_chart_from(test::input_of(b), test::basis_of(b), v, s);
    EXPECT_EQ(v.decade_palace, 0);
    v.flow_decade = 0;
    v.decade_palace = 5;
    compute_chart_from(test::input_of(b), test::basis_of(b), v, s);
    EXPECT_EQ(v.decade_palace, 0);
}

TEST(ChartPalaces, ResetGivesPlainNamesAndBlankCells) {
    ChartState s = cast({1999, 9, 9, 9, 1});
    for (int k = 1; k <= kStarCount; ++k) EXPECT_EQ(s.star_table(k, 1).substr(0, std::string(star_name(k)).size()), star_name(k));
    for (int p = 2; p <= 13; ++p) {
        EXPECT_EQ(s.palace_cells(p, 21), kBlankCell);
        EXPECT_EQ(s.palace_cells(p, 22), kBlankCell);
    }
    for (int c = 1; c <= 23; ++c) EXPECT_EQ(s.palace_cells(1, c), kBlankCell) << "centre cell " << c;
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(s.flow_star_table(r, 1), flow_star_name(r));
}

}  // namespace
}  // namespace qv::zw
