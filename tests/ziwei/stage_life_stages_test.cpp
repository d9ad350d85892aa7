// Life stages, brightness and the four transformations at their unit
// positions in the star texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/stage_fixture.h"

namespace qv::zw {
namespace {

using testing::Birth;
using testing::branch_of;
using testing::input_for;
using testing::state_for;

// Positions of stars by name; every other star of 1..26 stands in 酉, where
// none of the stars the cases look at is put.
using Positions = std::map<int, const char*>;

struct AnnotateCase {
    const char* name;
    int year_stem;
    Positions positions;
    ViewState view;
    std::map<int, int> palace_stems;  // chart position -> stem
    int star_id;
    const char* text;
};

ChartState annotated(int year_stem, const Positions& positions, const ViewState& v,
                     const std::map<int, int>& palace_stems, int mode = 3) {
    Birth b;
    b.year_stem = year_stem;
    b.year_branch = year_stem;  // same parity
    ChartState s = state_for(b, kDetailFull);
    s.chart_mode = mode;
    for (int k = 1; k <= 65; ++k) set_star_branch(s, k, branch_of("酉"));
    for (const auto& [k, br] : positions) set_star_branch(s, k, branch_of(br));
    for (const auto& [p, stem] : palace_stems) s.palace_cells(p, 1) = std::to_string(stem);
    annotate_stars(input_for(kDetailFull), v, s);
    return s;
}

constexpr int kZiwei = 1, kTianji = 2, kTaiyang = 3, kLianzhen = 6, kPojun = 14;

TEST(StageAnnotate, StarTextsWithBrightnessAndTransformations) {
    const std::vector<AnnotateCase> cases = {
        {"紫微 in 子, no transformation", 1, {{kZiwei, "子"}}, {}, {}, kZiwei, "紫微平"},
        {"甲 year, 廉贞 in 寅", 1, {{kLianzhen, "寅"}}, {}, {}, kLianzhen, "廉贞庙禄"},
        {"pressed 乙 palace, 天机 without birth-year mark", 1, {{kTianji, "子"}}, {.selected_palace = 5}, {{5, 2}},
         kTianji, "天机庙  禄"},
        {"pressed 乙 palace, 紫微 化科", 1, {{kZiwei, "午"}}, {.selected_palace = 5}, {{5, 2}}, kZiwei, "紫微庙  科"},
        {"pressed 辛 palace after the birth-year 忌", 1, {{kTaiyang, "午"}}, {.selected_palace = 8}, {{8, 8}}, kTaiyang,
         "太阳庙忌权"},
        {"flow 癸 after the birth-year 权", 1, {{kPojun, "子"}}, {.flow_year_palace = 2, .flow_year_stem = 10}, {},
         kPojun, "破军庙权禄"},
        {"flow 癸 without a birth-year mark", 2, {{kPojun, "子"}}, {.flow_year_palace = 2, .flow_year_stem = 10}, {},
         kPojun, "破军庙  禄"},
        {"decade 壬 alone", 1, {{kZiwei, "午"}}, {.flow_decade = 3, .decade_palace = 4}, {{4, 9}}, kZiwei,
         "紫微庙    权"},
        {"birth 忌, flow 权, decade 禄", 1, {{kTaiyang, "午"}},
         {.flow_year_palace = 2, .flow_year_stem = 8, .flow_decade = 2, .decade_palace = 4}, {{4, 7}}, kTaiyang,
         "太阳庙忌权禄"},
        {"flow year over a 6-unit star", 2, {{kTaiyang, "子"}}, {.flow_year_palace = 2, .flow_year_stem = 1}, {},
         kTaiyang, "太阳陷  忌"},
        {"天马 in 巳", 1, {{23, "巳"}}, {}, {}, 23, "天马平"},
        {"禄存 in 子", 1, {{24, "子"}}, {}, {}, 24, "禄存旺"},
        {"陀罗 in 丑", 1, {{26, "丑"}}, {}, {}, 26, "陀罗庙"},
        {"天魁 in 寅 has blank brightness", 1, {{21, "寅"}}, {}, {}, 21, "天魁  "},
        {"文昌 化科 for 丙", 3, {{17, "巳"}}, {}, {}, 17, "文昌庙科"},
        {"左辅 化科 for 壬 in a decade", 1, {{15, "子"}}, {.flow_decade = 1, .decade_palace = 2}, {{2, 9}}, 15,
         "左辅旺    科"},
    };
    for (const AnnotateCase& c : cases) {
        ChartState s = annotated(c.year_stem, c.positions, c.view, c.palace_stems);
        EXPECT_EQ(s.star_table(c.star_id, 1), c.text) << c.name;
    }
}

TEST(StageAnnotate, TransformationsStandAtTheirColumnRows) {
    ChartState pressed = annotated(1, {{kTianji, "子"}}, {.selected_palace = 5}, {{5, 2}});
    EXPECT_EQ(find_text(pressed.star_table(kTianji, 1), "禄"), 9);
    ChartState decade = annotated(1, {{kZiwei, "午"}}, {.flow_decade = 3, .decade_palace = 4}, {{4, 9}});
    EXPECT_EQ(find_text(decade.star_table(kZiwei, 1), "权"), 11);
    EXPECT_EQ(text_width(decade.star_table(kZiwei, 1)), 12);
}

TEST(StageAnnotate, ModeGatesBrightness) {
    // 丙: 天同禄 天机权 文昌科 廉贞忌.
    ChartState mode2 = annotated(3, {{kTianji, "子"}, {17, "巳"}}, {}, {}, 2);
    EXPECT_EQ(mode2.star_table(kTianji, 1), "天机庙权");
    EXPECT_EQ(mode2.star_table(17, 1), "文昌科");
    EXPECT_EQ(mode2.star_table(24, 1), "禄存");
    ChartState mode1 = annotated(3, {{kTianji, "子"}}, {}, {}, 1);
    EXPECT_EQ(mode1.star_table(kTianji, 1), "天机权");
    EXPECT_NE(mode1.palace_cells(2, kLifeStageCell), "  ");
    ChartState mode0 = annotated(3, {{kTianji, "子"}}, {}, {}, 0);
    EXPECT_EQ(mode0.star_table(kTianji, 1), "天机权");
    for (int p = 2; p <= 13; ++p) EXPECT_EQ(mode0.palace_cells(p, kLifeStageCell), "  ");
}

TEST(StageAnnotate, MinorStarsKeepTheirNames) {
    ChartState s = annotated(1, {}, {.flow_year_palace = 2, .flow_year_stem = 5, .flow_decade = 1, .decade_palace = 3},
                             {{3, 9}});
    for (int k = 27; k <= 67; ++k) EXPECT_EQ(s.star_table(k, 1), star_name(k));
}

struct StageCase {
    const char* name;
    int bureau;
    int year_stem;
    int is_female;
    std::vector<const char*> branches;  // of 长生 .. 养
};

TEST(StageAnnotate, TwelveLifeStages) {
    const std::vector<StageCase> cases = {
        {"水二局, yang man", 2, 1, 0, {"申", "酉", "戌", "亥", "子", "丑", "寅", "卯", "辰", "巳", "午", "未"}},
        {"水二局, yang woman", 2, 1, 1, {"申", "未", "午", "巳", "辰", "卯", "寅", "丑", "子", "亥", "戌", "酉"}},
        {"木三局, yin woman", 3, 2, 1, {"亥", "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌"}},
        {"金四局, yin man", 4, 2, 0, {"巳", "辰", "卯", "寅", "丑", "子", "亥", "戌", "酉", "申", "未", "午"}},
        {"土五局, yang man", 5, 1, 0, {"申", "酉", "戌", "亥", "子", "丑", "寅", "卯", "辰", "巳", "午", "未"}},
        {"火六局, yang man", 6, 1, 0, {"寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"}},
    };
    const std::vector<const char*> stage_texts = {"长生", "沐浴", "冠带", "临官", "帝旺", "  衰",
                                                  "  病", "  死", "  墓", "  绝", "  胎", "  养"};
    for (const StageCase& c : cases) {
        Birth b;
        b.year_stem = c.year_stem;
        b.year_branch = c.year_stem;
        b.is_female = c.is_female;
        b.bureau_number = c.bureau;
        ChartState s = state_for(b, kDetailMinimal);
        for (int k = 1; k <= 26; ++k) set_star_branch(s, k, 1);
        annotate_stars(input_for(kDetailMinimal), ViewState{}, s);
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(s.palace_cells(branch_of(c.branches[i]) + 1, kLifeStageCell), stage_texts[i]) << c.name;
        }
        EXPECT_EQ(s.palace_cells(1, kLifeStageCell), "  ") << c.name;
    }
}

}  // namespace
}  // namespace qv::zw
