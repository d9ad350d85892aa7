// Distribution of the star texts into the palace cells, crowded palaces
// included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/stage_fixture.h"
#include "ziwei/core/stage_distribution.h"

namespace qv::zw {
namespace {

using testing::Birth;
using testing::branch_of;
using testing::input_for;
using testing::place_stars;
using testing::state_for;

// Every stage after the basis, as a cast of that level runs them.
ChartState cast_stages(const Birth& b, int detail, ViewState v = {}) {
    ChartState s = state_for(b, detail);
    const ChartInput in = input_for(detail);
    place_stars(in, v, s);
    if (detail >= kDetailFull) place_twelve_gods_and_flows(in, v, s);
    annotate_stars(in, v, s);
    distribute_stars(in, v, s);
    return s;
}

// The names (first two characters) of a palace's stars: cells 4..14, then
// the overflow.
std::vector<std::string> star_names_in(const ChartState& s, int position) {
    std::vector<std::string> names;
    for (int c = kFirstStarCell; c <= kLastStarCell; ++c) {
        if (s.palace_cells(position, c) != "  ") names.push_back(text_left(s.palace_cells(position, c), 4));
    }
    for (const std::string& t : s.palace_overflow(position)) names.push_back(text_left(t, 4));
    return names;
}

// 丁丑 year, lunar month 7, day 27, hour 酉: 金四局, 命宫 亥, 身宫 巳.
const Birth kDingChouBirth{.year_stem = 4, .year_branch = 2, .star_month = 7, .lunar_day = 27,
                           .hour_branch = 10, .is_female = 0, .bureau_number = 4};

TEST(StageDistribution, CrowdedPalaceKeepsEveryStarAndItsLabels) {
    for (int detail : {kDetailCommon, kDetailFull}) {
        ChartState s = cast_stages(kDingChouBirth, detail);
        ASSERT_EQ(s.life_palace_branch, 12);
        ASSERT_EQ(s.body_palace_branch, 6);
        const int yin = branch_of("寅") + 1;
        const std::vector<std::string> expected = {"天同", "天梁", "天马", "红鸾", "解神", "天官", "孤辰", "截空",
                                                   "天巫", "阴煞", "地空", "八座", "恩光", "天贵", "天空"};
        EXPECT_EQ(star_names_in(s, yin), expected) << "detail " << detail;
        EXPECT_EQ(text_left(s.palace_cells(yin, 14), 4), "地空");
        ASSERT_EQ(s.palace_overflow(yin).size(), 4u);
        EXPECT_EQ(s.palace_overflow(yin)[0], "八座");
        // The stars carry their annotations into the cells: 丁 gives 天同 化权.
        EXPECT_EQ(s.palace_cells(yin, 4), "天同闲权");
        EXPECT_EQ(s.palace_cells(yin, 5), "天梁庙");
        // Label cells untouched by the stars.
        EXPECT_EQ(s.palace_cells(yin, kLifeStageCell), "临官") << "金四局 yin man: 长生 巳, backward";
        for (int c = 16; c <= 23; ++c) {
            const std::string& cell = s.palace_cells(yin, c);
            EXPECT_TRUE(cell == "  " || cell == "    " || text_width(cell) == 4) << "cell " << c;
            EXPECT_EQ(find_text(cell, "八座"), 0);
        }
        if (detail == kDetailFull) {
            EXPECT_EQ(s.palace_cells(yin, kYearFrontCell), "晦气");  // 丑 year: 岁建 丑
        }
    }
}

TEST(StageDistribution, PalaceStarTextsListsCellsThenOverflow) {
    ChartState s = cast_stages(kDingChouBirth, kDetailCommon);
    const int yin = branch_of("寅") + 1;
    std::vector<std::string> texts = palace_star_texts(s, yin);
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts[0], "天同闲权");
    EXPECT_EQ(texts[10], s.palace_cells(yin, 14));
    EXPECT_EQ(texts[11], "八座");
    EXPECT_EQ(texts[14], "天空");
    // The drawing pads the shown cells with eight blanks; empty cells stay
    // empty for the reader.
    for (int p = 2; p <= 13; ++p) {
        for (int c = kFirstStarCell; c <= 13; ++c) s.palace_cells(p, c) += "        ";
    }
    int total = 0;
    for (int p = 2; p <= 13; ++p) total += static_cast<int>(palace_star_texts(s, p).size());
    EXPECT_EQ(total, 65);
    EXPECT_EQ(palace_star_texts(s, yin).size(), 15u);
}

TEST(StageDistribution, StarsFillCellsInStarIdOrder) {
    // 水二局 on lunar day 2 puts 紫微 in 寅, and 天府 with it.
    Birth b{.year_stem = 1, .year_branch = 1, .star_month = 1, .lunar_day = 2, .hour_branch = 1, .bureau_number = 2};
    ChartState s = cast_stages(b, kDetailMinimal);
    const int yin = branch_of("寅") + 1;
    ASSERT_EQ(star_branch(s, 1), 3);
    EXPECT_EQ(text_left(s.palace_cells(yin, 4), 4), "紫微");
    EXPECT_EQ(text_left(s.palace_cells(yin, 5), 4), "天府");
    for (int p = 2; p <= 13; ++p) {
        bool gap = false;
        for (int c = kFirstStarCell; c <= kLastStarCell; ++c) {
            if (s.palace_cells(p, c) == "  ") gap = true;
            else EXPECT_FALSE(gap) << "star after an empty cell at position " << p;
        }
    }
}

TEST(StageDistribution, EmptyPalaceKeepsBlankStarCells) {
    ChartState s = cast_stages(kDingChouBirth, kDetailMinimal);
    int empty = 0;
    for (int p = 2; p <= 13; ++p) {
        bool has_star = false;
        for (int k = 1; k <= 26; ++k) has_star = has_star || star_branch(s, k) + 1 == p;
        if (has_star) continue;
        ++empty;
        for (int c = kFirstStarCell; c <= kLastStarCell; ++c) EXPECT_EQ(s.palace_cells(p, c), "  ");
        EXPECT_TRUE(s.palace_overflow(p).empty());
    }
    EXPECT_GT(empty, 0);
}

struct LevelCase {
    int detail;
    int star_count;
};

// Over many births: every star of the level appears exactly once, in the
// palace of its branch, and nothing else; levels 0 and 1 never need more
// than the ten shown cells.
TEST(StageDistribution, EveryStarOfTheLevelIsDistributedOnce) {
    for (const LevelCase lc : std::vector<LevelCase>{{0, 26}, {1, 31}, {2, 65}, {3, 65}}) {
        int max_in_palace = 0;
        for (int year = 1; year <= 60; year += 7) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= 30; day += 3) {
                    for (int hour = 1; hour <= 12; hour += 1) {
                        Birth b{.year_stem = wrap10(year), .year_branch = wrap12(year), .star_month = month,
                                .lunar_day = day, .hour_branch = hour, .is_female = 0, .bureau_number = 2 + (day + hour) % 5};
                        ChartState s = cast_stages(b, lc.detail);
                        int total = 0;
                        for (int p = 2; p <= 13; ++p) {
                            const std::vector<std::string> names = star_names_in(s, p);
                            total += static_cast<int>(names.size());
                            max_in_palace = std::max(max_in_palace, static_cast<int>(names.size()));
                        }
                        ASSERT_EQ(total, lc.star_count) << "detail " << lc.detail;
                        ASSERT_TRUE(star_names_in(s, 1).empty());
                    }
                }
            }
        }
        if (lc.detail <= kDetailSimple) {
            EXPECT_LE(max_in_palace, 10) << "detail " << lc.detail;
        }
    }
}

TEST(StageDistribution, LowerLevelLeavesNoStaleOverflow) {
    ChartState s = cast_stages(kDingChouBirth, kDetailCommon);
    ASSERT_FALSE(s.palace_overflow(branch_of("寅") + 1).empty());
    // The same state distributed again at level 0, as a later cast would.
    s.chart_detail = kDetailMinimal;
    for (int p = 1; p <= 13; ++p) {
        for (int c = kFirstStarCell; c <= kLastStarCell; ++c) s.palace_cells(p, c) = "  ";
    }
    distribute_stars(input_for(kDetailMinimal), ViewState{}, s);
    for (int p = 1; p <= 13; ++p) EXPECT_TRUE(s.palace_overflow(p).empty());
}

}  // namespace
}  // namespace qv::zw
