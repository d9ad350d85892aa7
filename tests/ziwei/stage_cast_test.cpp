// Whole casts from a known calendar basis: the star stages in their places
// within the cast, repeated casts, casts of every level after a flow view,
// and crowded palaces over every birth.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/stage_fixture.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

using testing::branch_name_of_star;
using testing::branch_of;

// A calendar basis for a lunar birth: the year pillar of the lunar year and
// an hour pillar of the given hour branch (the other pillars play no part in
// the star stages).
CalendarBasis basis_for(int lunar_year, int month, int day, Branch hour) {
    CalendarBasis b;
    b.pillars = {GanZhi::from_index(lunar_year - 4), GanZhi::from_index(2), GanZhi::from_index(0),
                 GanZhi::from_index(hour.index())};
    b.lunar = LunarDate{lunar_year, month, day, false};
    b.solar = DateParts{lunar_year, std::min(month + 1, 12), std::min(day, 28), 2 * hour.index(), 0, 0};
    return b;
}

ChartInput input(ChartDetail detail, Sex sex = Sex::male, bool tianshang_by_yinyang = false) {
    ChartInput in;
    in.detail = detail;
    in.sex = sex;
    in.tianshang_by_yinyang = tianshang_by_yinyang;
    return in;
}

constexpr ChartDetail kLevels[] = {ChartDetail::full, ChartDetail::common, ChartDetail::simple, ChartDetail::minimal};

const CalendarBasis kJiaZi = basis_for(1984, 5, 16, branch("子"));     // 甲子 year, lunar 5-16, 子 hour
const CalendarBasis kDingChou = basis_for(1997, 7, 27, branch("酉"));  // 丁丑 year, lunar 7-27, 酉 hour

// A flow view: the year 甲辰 with its third decade.
ViewState flow_view_of_jiachen(int decade = 3) {
    ViewState v;
    v.flow_year_palace = branch("辰");
    v.flow_year_stem = stem("甲");
    v.flow_decade = decade;
    return v;
}

TEST(StageCast, JiaZiExamplePlacesEveryStar) {
    const std::vector<const char*> expected = {
        "酉", "申", "午", "巳", "辰", "丑", "未", "申", "酉", "戌", "亥", "子", "丑", "巳",  // 紫微 .. 破军
        "申", "午", "戌", "辰", "寅", "戌", "丑", "未", "申", "寅", "卯", "丑",              // 左辅 .. 陀罗
        "卯", "酉", "丑", "巳", "子",                                                        // 红鸾 .. 解神
        "未", "酉", "辰", "戌", "酉", "戌", "午", "午", "寅", "戌", "申", "巳", "巳", "申",  // 天官 .. 蜚廉
        "未", "巳", "巳", "未", "午", "亥", "亥", "午", "寅", "亥", "卯", "子", "午",        // 大耗 .. 天贵
        "亥", "丑", "午", "午", "丑", "戌", "亥",                                            // 天伤 .. 旬空
    };
    for (ChartDetail detail : {ChartDetail::common, ChartDetail::full}) {
        const Chart c = cast_chart_from(input(detail), kJiaZi, ViewState{});
        ASSERT_EQ(c.life_palace, branch("午"));
        ASSERT_EQ(c.bureau_number(), 5);
        for (StarId s : kAllStars)
            EXPECT_EQ(branch_name_of_star(c, s), expected[index_of(s)]) << star_name(s) << " at detail " << int(detail);
    }
    // As a woman (阳女) with the yin-yang option, 天伤 and 天使 change places.
    const Chart woman = cast_chart_from(input(ChartDetail::common, Sex::female, true), kJiaZi, ViewState{});
    EXPECT_EQ(branch_name_of_star(woman, StarId::tianshang), "丑");
    EXPECT_EQ(branch_name_of_star(woman, StarId::tianshi), "亥");
}

// The same chart, stars, palaces and overlays alike.
bool same_chart(const Chart& a, const Chart& b) {
    return a.palaces == b.palaces && a.stars == b.stars && a.flow_stars == b.flow_stars && a.decade_palace == b.decade_palace;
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
        for (ChartDetail detail : kLevels) {
            ChartInput in = input(detail);
            in.moment = join(d.year, d.month, d.day, c.clock_hour, 30);
            const std::optional<Chart> from_moment = cast_chart(in, flow_view_of_jiachen());
            ASSERT_TRUE(from_moment.has_value()) << c.name;
            const Chart from_basis = cast_chart_from(in, *c.basis, flow_view_of_jiachen());
            EXPECT_TRUE(same_chart(*from_moment, from_basis)) << c.name << " detail " << int(detail);
        }
    }
}

// The names of a palace's stars, in the order it lists them.
std::vector<std::string_view> star_names_in(const Chart& c, Branch b) {
    std::vector<std::string_view> names;
    for (StarId s : stars_in(c, b)) names.push_back(star_name(s));
    return names;
}

TEST(StageCast, DingChouPalaceOfFifteenStars) {
    for (ChartDetail detail : {ChartDetail::common, ChartDetail::full}) {
        const Chart c = cast_chart_from(input(detail), kDingChou, ViewState{});
        ASSERT_EQ(c.bureau_number(), 4);
        ASSERT_EQ(c.life_palace, branch("亥"));
        ASSERT_EQ(c.body_palace, branch("巳"));
        const std::vector<std::string_view> expected = {"天同", "天梁", "天马", "红鸾", "解神", "天官", "孤辰", "截空",
                                                        "天巫", "阴煞", "地空", "八座", "恩光", "天贵", "天空"};
        EXPECT_EQ(star_names_in(c, branch("寅")), expected);
        EXPECT_EQ(star_columns(c, branch("寅")), 15);
        const PalaceLabels labels = palace_labels(c, branch("寅"));
        EXPECT_EQ(labels.life_stage, "临官");
        if (detail == ChartDetail::full) {
            EXPECT_EQ(labels.year_front, "晦气");
            EXPECT_EQ(labels.general_front, "劫煞");  // 丑 year: 将星 酉
        }
    }
}

TEST(StageCast, StarTextsAtTheirColumnRows) {
    // 甲子 chart: 廉贞 (甲 化禄) in 丑 (旺), 武曲 in 巳 (平), 天梁 in 子 (庙);
    // a pressed 巳 palace (stem 己: 武曲禄 贪狼权 天梁科 文曲忌).
    ViewState pressed;
    pressed.selected_palace = branch("巳");
    const Chart s = cast_chart_from(input(ChartDetail::full), kJiaZi, pressed);
    EXPECT_EQ(star_text(s, StarId::lianzhen), "廉贞旺禄");
    EXPECT_EQ(star_text(s, StarId::wuqu), "武曲平科禄");
    EXPECT_EQ(star_text(s, StarId::tianliang), "天梁庙  科");
    // The same chart viewed in a decade whose palace has the stem 壬.
    const Chart plain = cast_chart_from(input(ChartDetail::full), kJiaZi, ViewState{});
    const Branch ren_palace = branch("申");  // 甲 year: 申 carries 壬
    ASSERT_EQ(plain.palace(ren_palace).stem, stem("壬"));
    ViewState decade;
    decade.flow_year_palace = branch("子");
    decade.flow_decade = plain.palace(ren_palace).decade;
    const Chart d = cast_chart_from(input(ChartDetail::full), kJiaZi, decade);
    EXPECT_EQ(d.decade_palace, ren_palace);
    EXPECT_EQ(star_text(d, StarId::ziwei), "紫微平    权");  // 紫微 in 酉
    EXPECT_EQ(find_text(star_text(d, StarId::ziwei), "权"), 11);
}

struct RepeatCase {
    const char* name;
    ChartDetail detail;
    ViewState view;
};

TEST(StageCast, CastingTwiceGivesTheSameChart) {
    ViewState pressed;
    pressed.selected_palace = branch("未");
    const std::vector<RepeatCase> cases = {
        {"plain full chart", ChartDetail::full, {}},
        {"flow year and decade", ChartDetail::full, flow_view_of_jiachen()},
        {"pressed palace", ChartDetail::full, pressed},
        {"flow view at level 1", ChartDetail::simple, flow_view_of_jiachen()},
    };
    for (const RepeatCase& c : cases) {
        for (const CalendarBasis& b : {kJiaZi, kDingChou}) {
            const Chart first = cast_chart_from(input(c.detail), b, c.view);
            EXPECT_TRUE(same_chart(cast_chart_from(input(c.detail), b, c.view), first)) << c.name;
        }
    }
}

// A cast of a lower level that replaces one of a higher level keeps nothing
// of the earlier stars: it places just the stars of its level (旬空 at the
// end of the list too), and is the chart a fresh cast of that level gives.
TEST(StageCast, LowerLevelAfterAHigherOneLeavesNoStarBehind) {
    using enum StarId;
    // The stars each level places: the 26 of every chart; the simple chart
    // adds 红鸾 .. 解神 with 天空 and the 旬空 pair; the two fullest place all.
    auto placed = [](ChartDetail detail, StarId s) {
        if (detail >= ChartDetail::common) return true;
        if (detail == ChartDetail::simple) return s <= jieshen || s >= tiankong;
        return s <= tuoluo;
    };
    for (const CalendarBasis& b : {kJiaZi, kDingChou})
        for (ChartDetail hi : kLevels)
            for (ChartDetail lo : kLevels) {
                if (lo >= hi) continue;
                const std::string what = "level " + std::to_string(int(hi)) + " then " + std::to_string(int(lo));
                Chart s = cast_chart_from(input(hi), b, flow_view_of_jiachen());
                for (StarId k : kAllStars) ASSERT_EQ(s.star(k).branch.has_value(), placed(hi, k)) << what << " " << star_name(k);
                s = cast_chart_from(input(lo), b, flow_view_of_jiachen());
                for (StarId k : kAllStars) EXPECT_EQ(s.star(k).branch.has_value(), placed(lo, k)) << what << " " << star_name(k);
                EXPECT_TRUE(same_chart(s, cast_chart_from(input(lo), b, flow_view_of_jiachen()))) << what;
            }
}

void expect_no_overlays(const Chart& c, const std::string& what) {
    for (int i = 0; i < 12; ++i) {
        const Branch b = Branch::from_index(i);
        const PalaceLabels l = palace_labels(c, b);
        for (std::string_view name : {l.doctor, l.year_front, l.general_front, l.focus_role, l.decade_role, l.flow_month})
            EXPECT_EQ(name, "") << what << " at " << b.name();
        const FlowLines lines = flow_lines(c, b);
        EXPECT_EQ(lines.upper, "") << what;
        EXPECT_EQ(lines.lower, "") << what;
    }
}

TEST(StageCast, LevelZeroAfterAFlowViewClearsOverlaysAndLabels) {
    for (const ViewState& next : {ViewState{}, flow_view_of_jiachen()}) {
        Chart s = cast_chart_from(input(ChartDetail::full), kDingChou, flow_view_of_jiachen());
        ASSERT_NE(flow_lines(s, branch("巳")).upper, "");
        ASSERT_GT(stars_in(s, branch("寅")).count, 11);
        s = cast_chart_from(input(ChartDetail::minimal), kDingChou, next);
        expect_no_overlays(s, next.flow_decade ? "flow view kept" : "view cleared");
        for (int i = 0; i < 12; ++i) EXPECT_LE(stars_in(s, Branch::from_index(i)).count, 11);
    }
}

int widest_star_text(const Chart& c) {
    int w = 0;
    for (StarId k : kAllStars) w = std::max(w, text_width(star_text(c, k)));
    return w;
}

TEST(StageCast, DecadePalaceIsDerivedInEachCast) {
    // A full flow view of one chart finds the decade palace of that chart.
    const ViewState v = flow_view_of_jiachen(2);
    const Chart jiazi = cast_chart_from(input(ChartDetail::full), kJiaZi, v);
    ASSERT_EQ(jiazi.decade_palace, palace_of_decade(jiazi, 2));
    // Another birth viewed at level 1 with the same decade number: the
    // palace is found in the new chart, never carried over.
    const Chart dingchou = cast_chart_from(input(ChartDetail::simple), kDingChou, v);
    EXPECT_EQ(dingchou.decade_palace, palace_of_decade(dingchou, 2));
    EXPECT_NE(dingchou.decade_palace, jiazi.decade_palace);
    EXPECT_EQ(widest_star_text(dingchou), 12) << "decade transformations are shown";
    // Without a viewed decade no palace is marked.
    const Chart plain = cast_chart_from(input(ChartDetail::minimal), kDingChou, ViewState{});
    EXPECT_FALSE(plain.decade_palace.has_value());
    EXPECT_LE(widest_star_text(plain), 8);
}

// Over every year of the cycle, lunar month, day and hour: the stars of each
// level all reach the palaces, the fullest palace holds at most 8 stars at
// level 0, 9 at level 1 and 15 at level 2, and no label is wider than its
// two characters.
TEST(StageCast, EveryBirthKeepsEveryStar) {
    int most[3] = {0, 0, 0};
    int crowded_births = 0;
    int eleven_births = 0;
    int births = 0;
    for (int year = 1984; year < 2044; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) {
                for (int hour = 0; hour < 12; ++hour) {
                    const Chart s = cast_chart_from(input(ChartDetail::common), basis_for(year, month, day, Branch::from_index(hour)),
                                                    ViewState{});
                    ++births;
                    std::array<std::array<int, 3>, 12> counts{};
                    for (StarId k : kAllStars) {
                        ASSERT_TRUE(s.star(k).branch.has_value()) << star_name(k);
                        const auto p = static_cast<std::size_t>(s.star(k).branch->index());
                        for (int level = 0; level < 3; ++level)
                            if (facts(k).shown_from <= static_cast<ChartDetail>(level)) ++counts[p][static_cast<std::size_t>(level)];
                    }
                    int fullest = 0;
                    for (int p = 0; p < 12; ++p) {
                        const auto& c = counts[static_cast<std::size_t>(p)];
                        for (int level = 0; level < 3; ++level) most[level] = std::max(most[level], c[static_cast<std::size_t>(level)]);
                        const int shown = stars_in(s, Branch::from_index(p)).count;
                        ASSERT_EQ(shown, c[2]) << "branch " << p;
                        fullest = std::max(fullest, shown);
                        const PalaceLabels l = palace_labels(s, Branch::from_index(p));
                        for (std::string_view name : {l.life_stage, l.doctor, l.year_front, l.general_front, l.focus_role,
                                                      l.decade_role, l.flow_month})
                            ASSERT_LE(text_width(name), 4);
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
