// Life stages, brightness and the four transformations at their unit
// positions in the star texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/text.h"
#include "tests/ziwei/stage_fixture.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

using enum StarId;
using testing::Birth;
using testing::branch_of;
using testing::bureau_of_number;
using testing::state_for;
using testing::stem_of;

// Branches of stars; every other star stands in 酉, where none of the stars
// the cases look at is put.
using Positions = std::map<StarId, const char*>;
// Stems of palaces by their branch (every other palace has 甲).
using PalaceStems = std::map<const char*, const char*>;

struct AnnotateCase {
    const char* name;
    int year_stem;  // 1 = 甲
    Positions positions;
    ViewState view;
    const char* decade_palace;  // nullptr: none
    PalaceStems palace_stems;
    StarId star;
    const char* text;
};

Chart annotated(int year_stem, const Positions& positions, const ViewState& v, const char* decade_palace,
                const PalaceStems& palace_stems, ChartMode mode = ChartMode::all_brightness) {
    Birth b;
    b.year = GanZhi::from_index(year_stem - 1);  // a year of that stem
    Chart c = state_for(b, ChartDetail::full);
    c.input.mode = mode;
    for (StarId k : kAllStars) c.star(k).branch = branch("酉");
    for (const auto& [k, br] : positions) c.star(k).branch = branch_of(br);
    for (const auto& [br, stem] : palace_stems) c.palace(branch_of(br)).stem = stem_of(stem);
    if (decade_palace) c.decade_palace = branch_of(decade_palace);
    annotate_stars(v, c);
    return c;
}

ViewState pressed(const char* palace) {
    ViewState v;
    v.selected_palace = branch_of(palace);
    return v;
}

ViewState flow(const char* palace, const char* stem, std::optional<int> decade = std::nullopt) {
    ViewState v;
    v.flow_year_palace = branch_of(palace);
    v.flow_year_stem = stem_of(stem);
    v.flow_decade = decade;
    return v;
}

ViewState decade(int number) {
    ViewState v;
    v.flow_decade = number;
    return v;
}

TEST(StageAnnotate, StarTextsWithBrightnessAndTransformations) {
    const std::vector<AnnotateCase> cases = {
        {"紫微 in 子, no transformation", 1, {{ziwei, "子"}}, {}, nullptr, {}, ziwei, "紫微平"},
        {"甲 year, 廉贞 in 寅", 1, {{lianzhen, "寅"}}, {}, nullptr, {}, lianzhen, "廉贞庙禄"},
        {"pressed 乙 palace, 天机 without birth-year mark", 1, {{tianji, "子"}}, pressed("卯"), nullptr, {{"卯", "乙"}},
         tianji, "天机庙  禄"},
        {"pressed 乙 palace, 紫微 化科", 1, {{ziwei, "午"}}, pressed("卯"), nullptr, {{"卯", "乙"}}, ziwei, "紫微庙  科"},
        {"pressed 辛 palace after the birth-year 忌", 1, {{taiyang, "午"}}, pressed("午"), nullptr, {{"午", "辛"}}, taiyang,
         "太阳庙忌权"},
        {"flow 癸 after the birth-year 权", 1, {{pojun, "子"}}, flow("子", "癸"), nullptr, {}, pojun, "破军庙权禄"},
        {"flow 癸 without a birth-year mark", 2, {{pojun, "子"}}, flow("子", "癸"), nullptr, {}, pojun, "破军庙  禄"},
        {"decade 壬 alone", 1, {{ziwei, "午"}}, decade(3), "寅", {{"寅", "壬"}}, ziwei, "紫微庙    权"},
        {"birth 忌, flow 权, decade 禄", 1, {{taiyang, "午"}}, flow("子", "辛", 2), "寅", {{"寅", "庚"}}, taiyang,
         "太阳庙忌权禄"},
        {"flow year over a 6-unit star", 2, {{taiyang, "子"}}, flow("子", "甲"), nullptr, {}, taiyang, "太阳陷  忌"},
        {"天马 in 巳", 1, {{tianma, "巳"}}, {}, nullptr, {}, tianma, "天马平"},
        {"禄存 in 子", 1, {{lucun, "子"}}, {}, nullptr, {}, lucun, "禄存旺"},
        {"陀罗 in 丑", 1, {{tuoluo, "丑"}}, {}, nullptr, {}, tuoluo, "陀罗庙"},
        {"天魁 in 寅 has blank brightness", 1, {{tiankui, "寅"}}, {}, nullptr, {}, tiankui, "天魁  "},
        {"文昌 化科 for 丙", 3, {{wenchang, "巳"}}, {}, nullptr, {}, wenchang, "文昌庙科"},
        {"左辅 化科 for 壬 in a decade", 1, {{zuofu, "子"}}, decade(1), "子", {{"子", "壬"}}, zuofu, "左辅旺    科"},
    };
    for (const AnnotateCase& c : cases) {
        const Chart s = annotated(c.year_stem, c.positions, c.view, c.decade_palace, c.palace_stems);
        EXPECT_EQ(star_text(s, c.star), c.text) << c.name;
    }
}

TEST(StageAnnotate, TransformationsStandAtTheirColumnRows) {
    const Chart p = annotated(1, {{tianji, "子"}}, pressed("卯"), nullptr, {{"卯", "乙"}});
    EXPECT_EQ(find_text(star_text(p, tianji), "禄"), 9);
    const Chart d = annotated(1, {{ziwei, "午"}}, decade(3), "寅", {{"寅", "壬"}});
    EXPECT_EQ(find_text(star_text(d, ziwei), "权"), 11);
    EXPECT_EQ(text_width(star_text(d, ziwei)), 12);
}

TEST(StageAnnotate, ModeGatesBrightness) {
    // 丙: 天同禄 天机权 文昌科 廉贞忌.
    const Chart mode2 = annotated(3, {{tianji, "子"}, {wenchang, "巳"}}, {}, nullptr, {}, ChartMode::principal_brightness);
    EXPECT_EQ(star_text(mode2, tianji), "天机庙权");
    EXPECT_EQ(star_text(mode2, wenchang), "文昌科");
    EXPECT_EQ(star_text(mode2, lucun), "禄存");
    const Chart mode1 = annotated(3, {{tianji, "子"}}, {}, nullptr, {}, ChartMode::life_stages);
    EXPECT_EQ(star_text(mode1, tianji), "天机权");
    EXPECT_NE(palace_labels(mode1, branch("子")).life_stage, "");
    const Chart mode0 = annotated(3, {{tianji, "子"}}, {}, nullptr, {}, ChartMode::bare);
    EXPECT_EQ(star_text(mode0, tianji), "天机权");
    for (int b = 0; b < 12; ++b) EXPECT_EQ(palace_labels(mode0, Branch::from_index(b)).life_stage, "");
}

TEST(StageAnnotate, MinorStarsKeepTheirNames) {
    const Chart s = annotated(1, {}, flow("子", "戊", 1), "丑", {{"丑", "壬"}});
    for (StarId k : kAllStars)
        if (k >= hongluan) {
            EXPECT_EQ(star_text(s, k), star_name(k));
        }
}

struct StageCase {
    const char* name;
    int bureau;
    int year_stem;
    Sex sex;
    std::vector<const char*> branches;  // of 长生 .. 养
};

TEST(StageAnnotate, TwelveLifeStages) {
    const std::vector<StageCase> cases = {
        {"水二局, yang man", 2, 1, Sex::male, {"申", "酉", "戌", "亥", "子", "丑", "寅", "卯", "辰", "巳", "午", "未"}},
        {"水二局, yang woman", 2, 1, Sex::female, {"申", "未", "午", "巳", "辰", "卯", "寅", "丑", "子", "亥", "戌", "酉"}},
        {"木三局, yin woman", 3, 2, Sex::female, {"亥", "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌"}},
        {"金四局, yin man", 4, 2, Sex::male, {"巳", "辰", "卯", "寅", "丑", "子", "亥", "戌", "酉", "申", "未", "午"}},
        {"土五局, yang man", 5, 1, Sex::male, {"申", "酉", "戌", "亥", "子", "丑", "寅", "卯", "辰", "巳", "午", "未"}},
        {"火六局, yang man", 6, 1, Sex::male, {"寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"}},
    };
    const std::vector<const char*> stage_texts = {"长生", "沐浴", "冠带", "临官", "帝旺", "  衰",
                                                  "  病", "  死", "  墓", "  绝", "  胎", "  养"};
    for (const StageCase& c : cases) {
        const Birth b{.year = GanZhi::from_index(c.year_stem - 1), .sex = c.sex, .bureau = bureau_of_number(c.bureau)};
        Chart s = state_for(b, ChartDetail::minimal);
        for (StarId k : kAllStars)
            if (k <= tuoluo) s.star(k).branch = branch("子");
        annotate_stars(ViewState{}, s);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(palace_labels(s, branch_of(c.branches[i])).life_stage, stage_texts[i]) << c.name;
    }
}

}  // namespace
}  // namespace qv::zw
