// Whole casts from a known calendar basis: the star stages in their places
// within compute_chart, repeated casts, casts of another level after a flow
// view, and crowded palaces over every birth.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/stage_fixture.h"

namespace qv::zw {
namespace {

using testing::branch_name_of_star;
using testing::branch_of;

// A calendar basis for a lunar birth: the year pillar of the lunar year and
// an hour pillar of the given hour branch (the other pillars play no part in
// the star stages).
CalendarBasis basis_for(int lunar_year, int month, int day, int hour_branch) {
    CalendarBasis b;
    b.pillars.year = GanZhi::from_index(lunar_year - 4);
    b.pillars.month = GanZhi::from_index(2);
    b.pillars.day = GanZhi::from_index(0);
    b.pillars.hour = GanZhi::from_index(hour_branch - 1);
    b.lunar = LunarDate{lunar_year, month, day, false};
    b.solar = DateParts{lunar_year, std::min(month + 1, 12), std::min(day, 28), 2 * (hour_branch - 1), 0, 0};
    return b;
}

ChartInput input(int detail, int is_female = 0, bool tianshang_by_yinyang = false) {
    ChartInput in;
    in.detail = detail;
    in.is_female = is_female;
    in.tianshang_by_yinyang = tianshang_by_yinyang;
    return in;
}

const CalendarBasis kJiaZi = basis_for(1984, 5, 16, 1);    // 甲子 year, lunar 5-16, 子 hour
const CalendarBasis kDingChou = basis_for(1997, 7, 27, 10);  // 丁丑 year, lunar 7-27, 酉 hour

TEST(StageCast, JiaZiExamplePlacesEveryStar) {
    const std::vector<const char*> expected = {
        "酉", "申", "午", "巳", "辰", "丑", "未", "申", "酉", "戌", "亥", "子", "丑", "巳",  // 紫微 .. 破军
        "申", "午", "戌", "辰", "寅", "戌", "丑", "未", "申", "寅", "卯", "丑",              // 左辅 .. 陀罗
        "卯", "酉", "丑", "巳", "子",                                                        // 红鸾 .. 解神
        "未", "酉", "辰", "戌", "酉", "戌", "午", "午", "寅", "戌", "申", "巳", "巳", "申",  // 天官 .. 蜚廉
        "未", "巳", "巳", "未", "午", "亥", "亥", "午", "寅", "亥", "卯", "子", "午",        // 大耗 .. 天贵
        "亥", "丑", "午", "午", "丑", "戌", "亥",                                            // 天伤 .. 旬空
    };
    for (int detail : {kDetailCommon, kDetailFull}) {
        ChartState s;
        ViewState v;
        compute_chart_from(input(detail), kJiaZi, v, s);
        ASSERT_EQ(s.life_palace_branch, 7);
        ASSERT_EQ(s.bureau_number, 5);
        for (int k = 1; k <= 65; ++k) {
            EXPECT_EQ(branch_name_of_star(s, k), expected[static_cast<std::size_t>(k - 1)])
                << star_name(k) << " at detail " << detail;
        }
    }
    // As a woman (阳女) with the yin-yang option, 天伤 and 天使 change places.
    ChartState woman;
    ViewState v;
    compute_chart_from(input(kDetailCommon, 1, true), kJiaZi, v, woman);
    EXPECT_EQ(branch_name_of_star(woman, 59), "丑");
    EXPECT_EQ(branch_name_of_star(woman, 60), "亥");
}

// The two worked examples cast from their birth moments through the calendar:
// a lunar date turned into its Gregorian day, at an hour of the birth hour's
// branch.
struct MomentCase {
    const char* name;
    LunarDate lunar;
    int clock_hour;
    const CalendarBasis* basis;
};

TEST(StageCast, BirthMomentCastsLikeItsCalendarBasis) {
    const std::vector<MomentCase> cases = {
        {"甲子 5-16 子", {1984, 5, 16, false}, 0, &kJiaZi},
        {"丁丑 7-27 酉", {1997, 7, 27, false}, 18, &kDingChou},
    };
    for (const MomentCase& c : cases) {
        const std::optional<DateTime> day = lunar_to_solar(c.lunar);
        ASSERT_TRUE(day) << c.name;
        const DateParts d = split(*day);
        for (int detail : {kDetailMinimal, kDetailSimple, kDetailCommon, kDetailFull}) {
            ChartInput in = input(detail);
            in.moment = join(d.year, d.month, d.day, c.clock_hour, 30);
            ChartState from_moment;
            ViewState v1{.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 3};
            ASSERT_TRUE(compute_chart(in, v1, from_moment)) << c.name;
            ChartState from_basis;
            ViewState v2{.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 3};
            compute_chart_from(in, *c.basis, v2, from_basis);
            EXPECT_TRUE(from_moment.star_table == from_basis.star_table) << c.name << " detail " << detail;
            EXPECT_TRUE(from_moment.palace_cells == from_basis.palace_cells) << c.name << " detail " << detail;
            EXPECT_TRUE(from_moment.palace_overflow == from_basis.palace_overflow) << c.name << " detail " << detail;
            EXPECT_TRUE(from_moment.palace_label_texts == from_basis.palace_label_texts) << c.name;
            EXPECT_EQ(v1, v2) << c.name;
        }
    }
}

std::vector<std::string> star_names_in(const ChartState& s, int position) {
    std::vector<std::string> names;
    for (int c = kFirstStarCell; c <= kLastStarCell; ++c) {
        if (s.palace_cells(position, c) != kBlankCell) names.push_back(text_left(s.palace_cells(position, c), 4));
    }
    for (const std::string& t : s.palace_overflow(position)) names.push_back(text_left(t, 4));
    return names;
}

TEST(StageCast, DingChouPalaceOfFifteenStars) {
    for (int detail : {kDetailCommon, kDetailFull}) {
        ChartState s;
        ViewState v;
        compute_chart_from(input(detail), kDingChou, v, s);
        ASSERT_EQ(s.bureau_number, 4);
        ASSERT_EQ(s.life_palace_branch, 12);
        ASSERT_EQ(s.body_palace_branch, 6);
        const int yin = branch_of("寅") + 1;
        const std::vector<std::string> expected = {"天同", "天梁", "天马", "红鸾", "解神", "天官", "孤辰", "截空",
                                                   "天巫", "阴煞", "地空", "八座", "恩光", "天贵", "天空"};
        EXPECT_EQ(star_names_in(s, yin), expected);
        EXPECT_EQ(text_left(s.palace_cells(yin, kLastStarCell), 4), "地空");
        EXPECT_EQ(s.palace_cells(yin, kLifeStageCell), "临官");
        if (detail == kDetailFull) {
            EXPECT_EQ(s.palace_cells(yin, kYearFrontCell), "晦气");
            EXPECT_EQ(s.palace_cells(yin, kGeneralFrontCell), "劫煞");  // 丑 year: 将星 酉
        }
    }
}

TEST(StageCast, StarTextsAtTheirColumnRows) {
    // 甲子 chart: 廉贞 (甲 化禄) in 丑 (旺), 武曲 in 巳 (平), 天梁 in 子 (庙);
    // a pressed 巳 palace (stem 己: 武曲禄 贪狼权 天梁科 文曲忌).
    ChartState s;
    ViewState pressed{.selected_palace = branch_of("巳") + 1};
    compute_chart_from(input(kDetailFull), kJiaZi, pressed, s);
    EXPECT_EQ(s.star_table(6, 1), "廉贞旺禄");
    EXPECT_EQ(s.star_table(4, 1), "武曲平科禄");
    EXPECT_EQ(s.star_table(12, 1), "天梁庙  科");
    // The same chart viewed in a decade whose palace has the stem 壬.
    ChartState d;
    ViewState decade;
    compute_chart_from(input(kDetailFull), kJiaZi, decade, d);
    const int ren_palace = branch_of("申") + 1;  // 甲 year: 申 carries 壬
    ASSERT_EQ(palace_stem(d, ren_palace), 9);
    decade = ViewState{.flow_year_palace = 2, .flow_year_stem = 0, .flow_decade = d.decade_table(ren_palace, 3)};
    compute_chart_from(input(kDetailFull), kJiaZi, decade, d);
    EXPECT_EQ(decade.decade_palace, ren_palace);
    EXPECT_EQ(d.star_table(1, 1), "紫微平    权");  // 紫微 in 酉
    EXPECT_EQ(find_text(d.star_table(1, 1), "权"), 11);
}

bool same_chart(const ChartState& a, const ChartState& b) {
    return a.palace_cells == b.palace_cells && a.star_table == b.star_table &&
           a.palace_label_texts == b.palace_label_texts && a.palace_overflow == b.palace_overflow;
}

struct RepeatCase {
    const char* name;
    int detail;
    ViewState view;
};

TEST(StageCast, CastingTwiceGivesTheSameChart) {
    const std::vector<RepeatCase> cases = {
        {"plain full chart", kDetailFull, {}},
        {"flow year and decade", kDetailFull, {.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 3}},
        {"pressed palace", kDetailFull, {.selected_palace = 9}},
        {"flow view at level 1", kDetailSimple, {.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 3}},
    };
    for (const RepeatCase& c : cases) {
        for (const CalendarBasis& b : {kJiaZi, kDingChou}) {
            ChartState s;
            ViewState v = c.view;
            compute_chart_from(input(c.detail), b, v, s);
            const ChartState first = s;
            compute_chart_from(input(c.detail), b, v, s);
            EXPECT_TRUE(same_chart(s, first)) << c.name;
        }
    }
}

// A cast of a lower level on the state of a higher one leaves nothing of the
// earlier stars: every star the lower level does not place is back at "0"
// (旬空 and the flow stars at the end of the table too), and the whole state
// is the one a fresh cast of that level gives.
TEST(StageCast, LowerLevelAfterAHigherOneLeavesNoStarBehind) {
    // The stars each level places: the 26 of every chart; the simple chart
    // adds 红鸾 .. 解神 with 天空 and the 旬空 pair; the two fullest place 1..65.
    auto placed = [](int detail, int k) {
        if (detail >= kDetailCommon) return k <= 65;
        if (detail == kDetailSimple) return k <= 31 || (k >= 63 && k <= 65);
        return k <= 26;
    };
    const ViewState flow{.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 3};
    const int levels[] = {kDetailFull, kDetailCommon, kDetailSimple, kDetailMinimal};
    for (const CalendarBasis& b : {kJiaZi, kDingChou})
        for (int hi : levels)
            for (int lo : levels) {
                if (lo >= hi) continue;
                const std::string what = "level " + std::to_string(hi) + " then " + std::to_string(lo);
                ChartState s;
                ViewState v = flow;
                compute_chart_from(input(hi), b, v, s);
                for (int k = 1; k <= kStarCount; ++k)
                    ASSERT_EQ(star_branch(s, k) != 0, placed(hi, k)) << what << " star " << k;
                ViewState lower_view = flow;
                compute_chart_from(input(lo), b, lower_view, s);
                for (int k = 1; k <= kStarCount; ++k)
                    EXPECT_EQ(star_branch(s, k) != 0, placed(lo, k)) << what << " " << star_name(k) << " (star " << k << ")";
                ChartState fresh;
                ViewState fresh_view = flow;
                compute_chart_from(input(lo), b, fresh_view, fresh);
                EXPECT_TRUE(same_chart(s, fresh)) << what;
                EXPECT_EQ(lower_view, fresh_view) << what;
            }
}

void expect_no_overlays(const ChartState& s, const std::string& what) {
    for (int p = 2; p <= 13; ++p) {
        for (int c : {16, 17, 18, 19, 20, 23}) EXPECT_EQ(s.palace_cells(p, c), "  ") << what << " position " << p << " cell " << c;
    }
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(s.palace_label_texts(r, 1), "") << what;
        EXPECT_EQ(s.palace_label_texts(r, 2), "") << what;
    }
}

TEST(StageCast, LevelZeroAfterAFlowViewClearsOverlaysAndLabels) {
    const ViewState flow{.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 3};
    for (const ViewState& next : {ViewState{}, flow}) {
        ChartState s;
        ViewState v = flow;
        compute_chart_from(input(kDetailFull), kDingChou, v, s);
        ASSERT_NE(s.palace_label_texts(branch_of("巳"), 1), "");
        ASSERT_FALSE(s.palace_overflow(branch_of("寅") + 1).empty());
        v = next;
        compute_chart_from(input(kDetailMinimal), kDingChou, v, s);
        expect_no_overlays(s, next.flow_decade ? "flow view kept" : "view cleared");
        for (int p = 1; p <= 13; ++p) EXPECT_TRUE(s.palace_overflow(p).empty());
    }
}

int widest_star_text(const ChartState& s) {
    int w = 0;
    for (int k = 1; k <= kStarCount; ++k) w = std::max(w, text_width(s.star_table(k, 1)));
    return w;
}

TEST(StageCast, DecadePalaceIsDerivedInEachCast) {
    // A full flow view of one chart finds the decade palace of that chart.
    ChartState s;
    ViewState v{.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 2};
    compute_chart_from(input(kDetailFull), kJiaZi, v, s);
    const int jiazi_palace = v.decade_palace;
    ASSERT_EQ(jiazi_palace, find_decade_palace(s, 2));
    // Another birth viewed at level 1 with the same decade number: the
    // palace is found in the new chart, never carried over.
    compute_chart_from(input(kDetailSimple), kDingChou, v, s);
    EXPECT_EQ(v.decade_palace, find_decade_palace(s, 2));
    EXPECT_NE(v.decade_palace, jiazi_palace);
    EXPECT_EQ(widest_star_text(s), 12) << "decade transformations are shown";
    // Without a viewed decade a left-over palace marks nothing.
    v = ViewState{.decade_palace = jiazi_palace};
    compute_chart_from(input(kDetailMinimal), kDingChou, v, s);
    EXPECT_EQ(v.decade_palace, 0);
    EXPECT_LE(widest_star_text(s), 8);
}

// Over every year of the cycle, lunar month, day and hour: the stars of each
// level all reach the palaces (cells 4..14, then the overflow list), the
// fullest palace holds at most 8 stars at level 0, 9 at level 1 and 15 at
// level 2, and no star text reaches the label cells.
TEST(StageCast, EveryBirthKeepsEveryStar) {
    int most[3] = {0, 0, 0};
    int crowded_births = 0;
    int eleven_births = 0;
    int births = 0;
    ChartState s;
    for (int year = 1984; year < 2044; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) {
                for (int hour = 1; hour <= 12; ++hour) {
                    ViewState v;
                    compute_chart_from(input(kDetailCommon), basis_for(year, month, day, hour), v, s);
                    ++births;
                    std::array<std::array<int, 3>, 14> counts{};
                    for (int k = 1; k <= 65; ++k) {
                        const int p = star_branch(s, k) + 1;
                        ASSERT_TRUE(p >= 2 && p <= 13) << star_name(k);
                        for (int level = 0; level < 3; ++level) {
                            const int last = level == 0 ? 26 : level == 1 ? 31 : 65;
                            if (k <= last) ++counts[static_cast<std::size_t>(p)][static_cast<std::size_t>(level)];
                        }
                    }
                    int fullest = 0;
                    for (int p = 2; p <= 13; ++p) {
                        const auto& c = counts[static_cast<std::size_t>(p)];
                        for (int level = 0; level < 3; ++level) most[level] = std::max(most[level], c[static_cast<std::size_t>(level)]);
                        const int shown = static_cast<int>(star_names_in(s, p).size());
                        ASSERT_EQ(shown, c[2]) << "position " << p;
                        fullest = std::max(fullest, shown);
                        for (int cell = kLifeStageCell; cell <= 23; ++cell) ASSERT_LE(text_width(s.palace_cells(p, cell)), 4);
                    }
                    if (fullest > 11) ++crowded_births;
                    if (fullest == 11) ++eleven_births;
                }
            }
        }
    }
    EXPECT_EQ(most[0], 8);
    EXPECT_EQ(most[1], 9);
    EXPECT_EQ(most[2], 15);
    // The fullest palace holds exactly eleven stars in about 7 per cent of the
    // births and twelve to fifteen in about 2.5 per cent.
    const double eleven = 100.0 * eleven_births / births;
    const double crowded = 100.0 * crowded_births / births;
    EXPECT_NEAR(eleven, 7.0, 1.0);
    EXPECT_NEAR(crowded, 2.5, 0.5);
}

}  // namespace
}  // namespace qv::zw
