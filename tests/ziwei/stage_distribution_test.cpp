// The stars each palace lists at the chart's level, crowded palaces included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/stage_fixture.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

using testing::Birth;
using testing::bureau_of_number;
using testing::place_stars;
using testing::state_for;
using testing::year_of;

// Every stage after the palaces, as a cast of that level runs them.
Chart cast_stages(const Birth& b, ChartDetail detail, const ViewState& v = {}) {
    Chart c = state_for(b, detail);
    place_stars(c);
    if (detail >= ChartDetail::full) place_twelve_gods_and_flows(v, c);
    annotate_stars(v, c);
    return c;
}

std::vector<std::string_view> star_names_in(const Chart& c, Branch b) {
    std::vector<std::string_view> names;
    for (StarId s : stars_in(c, b)) names.push_back(star_name(s));
    return names;
}

// 丁丑 year, lunar month 7, day 27, hour 酉: 金四局, 命宫 亥, 身宫 巳.
const Birth kDingChouBirth{.year = year_of("丁", "丑"), .month = 7, .day = 27, .hour = branch("酉"), .bureau = Element::metal};

TEST(StageDistribution, CrowdedPalaceKeepsEveryStarAndItsLabels) {
    for (ChartDetail detail : {ChartDetail::common, ChartDetail::full}) {
        const Chart s = cast_stages(kDingChouBirth, detail);
        ASSERT_EQ(s.life_palace, branch("亥"));
        ASSERT_EQ(s.body_palace, branch("巳"));
        const Branch yin = branch("寅");
        const std::vector<std::string_view> expected = {"天同", "天梁", "天马", "红鸾", "解神", "天官", "孤辰", "截空",
                                                        "天巫", "阴煞", "地空", "八座", "恩光", "天贵", "天空"};
        EXPECT_EQ(star_names_in(s, yin), expected) << "detail " << int(detail);
        // The stars carry their annotations into the columns: 丁 gives 天同 化权.
        const PalaceStars stars = stars_in(s, yin);
        EXPECT_EQ(star_text(s, stars.ids[0]), "天同闲权");
        EXPECT_EQ(star_text(s, stars.ids[1]), "天梁庙");
        // The labels stay labels, however many stars the palace holds.
        const PalaceLabels l = palace_labels(s, yin);
        EXPECT_EQ(l.life_stage, "临官") << "金四局 yin man: 长生 巳, backward";
        for (std::string_view name : {l.doctor, l.year_front, l.general_front, l.focus_role, l.decade_role, l.flow_month}) {
            EXPECT_TRUE(name.empty() || text_width(name) == 4) << name;
            EXPECT_NE(name, "八座");
        }
        if (detail == ChartDetail::full) {
            EXPECT_EQ(l.year_front, "晦气");  // 丑 year: 岁建 丑
        }
    }
}

TEST(StageDistribution, PalaceListsItsStarsInStarIdOrder) {
    const Chart s = cast_stages(kDingChouBirth, ChartDetail::common);
    const PalaceStars yin = stars_in(s, branch("寅"));
    ASSERT_EQ(yin.count, 15);
    EXPECT_EQ(star_text(s, yin.ids[0]), "天同闲权");
    EXPECT_EQ(yin.ids[11], StarId::bazuo);
    EXPECT_EQ(yin.ids[14], StarId::tiankong);
    int total = 0;
    for (int b = 0; b < 12; ++b) {
        const PalaceStars stars = stars_in(s, Branch::from_index(b));
        total += stars.count;
        for (int i = 1; i < stars.count; ++i) EXPECT_LT(stars.ids[static_cast<std::size_t>(i - 1)], stars.ids[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(total, 65);
}

TEST(StageDistribution, StarsFillColumnsInStarIdOrder) {
    // 水二局 on lunar day 2 puts 紫微 in 寅, and 天府 with it.
    const Chart s = cast_stages({.day = 2, .bureau = Element::water}, ChartDetail::minimal);
    const PalaceStars yin = stars_in(s, branch("寅"));
    ASSERT_GE(yin.count, 2);
    EXPECT_EQ(yin.ids[0], StarId::ziwei);
    EXPECT_EQ(yin.ids[1], StarId::tianfu);
    const std::vector<TextRun> runs = palace_box_runs(s, branch("寅"));
    std::string first_row;
    for (const TextRun& r : runs) {
        if (r.text == "\r\n") break;
        first_row += r.text;
    }
    EXPECT_EQ(text_left(first_row, 4), "紫天");
}

TEST(StageDistribution, EmptyPalaceShowsBlankStarRows) {
    const Chart s = cast_stages(kDingChouBirth, ChartDetail::minimal);
    int empty = 0;
    for (int b = 0; b < 12; ++b) {
        const Branch palace = Branch::from_index(b);
        bool has_star = false;
        for (StarId k : kAllStars) has_star = has_star || (facts(k).shown_from == ChartDetail::minimal && s.star(k).branch == palace);
        if (has_star) continue;
        ++empty;
        EXPECT_EQ(stars_in(s, palace).count, 0);
        std::string rows;
        for (const TextRun& r : palace_box_runs(s, palace)) rows += r.text;
        EXPECT_EQ(text_left(rows, 20 * 5 + 2 * 5), std::string(20, ' ') + "\r\n" + std::string(20, ' ') + "\r\n" +
                                                       std::string(20, ' ') + "\r\n" + std::string(20, ' ') + "\r\n" +
                                                       std::string(20, ' ') + "\r\n");
    }
    EXPECT_GT(empty, 0);
}

struct LevelCase {
    ChartDetail detail;
    int star_count;
};

// Over many births: every star of the level appears exactly once, in the
// palace of its branch, and nothing else; levels 0 and 1 never need more
// than the ten columns a box always shows.
TEST(StageDistribution, EveryStarOfTheLevelIsListedOnce) {
    for (const LevelCase lc : std::vector<LevelCase>{
             {ChartDetail::minimal, 26}, {ChartDetail::simple, 31}, {ChartDetail::common, 65}, {ChartDetail::full, 65}}) {
        int max_in_palace = 0;
        for (int year = 1; year <= 60; year += 7) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= 30; day += 3) {
                    for (int hour = 0; hour < 12; ++hour) {
                        const Birth b{.year = GanZhi::from_index(year - 1), .month = month, .day = day,
                                      .hour = Branch::from_index(hour), .bureau = bureau_of_number(2 + (day + hour + 1) % 5)};
                        const Chart s = cast_stages(b, lc.detail);
                        int total = 0;
                        for (int p = 0; p < 12; ++p) {
                            const PalaceStars stars = stars_in(s, Branch::from_index(p));
                            total += stars.count;
                            max_in_palace = std::max(max_in_palace, stars.count);
                            for (StarId k : stars) ASSERT_EQ(s.star(k).branch, Branch::from_index(p));
                        }
                        ASSERT_EQ(total, lc.star_count) << "detail " << int(lc.detail);
                    }
                }
            }
        }
        if (lc.detail <= ChartDetail::simple) {
            EXPECT_LE(max_in_palace, 10) << "detail " << int(lc.detail);
        }
    }
}

// The same chart looked at a lower level shows only that level's stars, so
// a crowded palace of the higher level leaves no column behind.
TEST(StageDistribution, LowerLevelShowsOnlyItsStars) {
    Chart s = cast_stages(kDingChouBirth, ChartDetail::common);
    ASSERT_GT(star_columns(s, branch("寅")), 10);
    s.input.detail = ChartDetail::minimal;
    int total = 0;
    for (int p = 0; p < 12; ++p) {
        EXPECT_EQ(star_columns(s, Branch::from_index(p)), 10);
        total += stars_in(s, Branch::from_index(p)).count;
    }
    EXPECT_EQ(total, 26);
}

}  // namespace
}  // namespace qv::zw
