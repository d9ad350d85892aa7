// The twelve-god series, the roles of the palace in view and of the viewed
// decade, the flow months from 斗君 and the flow-star labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ziwei/stage_fixture.h"

namespace qv::zw {
namespace {

using testing::Birth;
using testing::branch_of;
using testing::input_for;
using testing::place_stars;
using testing::state_for;

// Reads twelve labels of one cell, given as "name branch" pairs, e.g. the
// cell-17 series of a 子 year as {"岁建", "子"}, ...
struct Label {
    const char* name;
    const char* branch;
};

void expect_labels(const ChartState& s, int cell, const std::vector<Label>& labels, const std::string& what) {
    ASSERT_EQ(labels.size(), 12u) << what;
    for (const Label& l : labels) {
        EXPECT_EQ(s.palace_cells(branch_of(l.branch) + 1, cell), l.name) << what << ": " << l.name << " in " << l.branch;
    }
}

void expect_blank(const ChartState& s, int cell, const std::string& what) {
    for (int p = 2; p <= 13; ++p) EXPECT_EQ(s.palace_cells(p, cell), "    ") << what << " at position " << p;
}

void expect_no_labels(const ChartState& s) {
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(s.palace_label_texts(r, 1), "") << "row " << r;
        EXPECT_EQ(s.palace_label_texts(r, 2), "") << "row " << r;
    }
}

// A full chart of the given birth, its stars placed, ready for the stage.
ChartState full_state(Birth b) {
    ChartState s = state_for(b, kDetailFull);
    place_stars(input_for(kDetailFull), ViewState{}, s);
    return s;
}

ChartState run_gods(Birth b, ViewState& v) {
    ChartState s = full_state(b);
    place_twelve_gods_and_flows(input_for(kDetailFull), v, s);
    return s;
}

TEST(StageTwelveGods, YearFrontSeriesStartsInTheYearBranch) {
    ViewState v;
    ChartState s = run_gods(Birth{.year_stem = 1, .year_branch = 1}, v);
    expect_labels(s, kYearFrontCell,
                  {{"岁建", "子"}, {"晦气", "丑"}, {"丧门", "寅"}, {"贯索", "卯"}, {"官符", "辰"}, {"小耗", "巳"},
                   {"大耗", "午"}, {"龙德", "未"}, {"白虎", "申"}, {"天德", "酉"}, {"吊客", "戌"}, {"病符", "亥"}},
                  "子 year");
}

struct DoctorCase {
    const char* name;
    int year_stem;
    int year_branch;
    int is_female;
    std::vector<Label> labels;
};

TEST(StageTwelveGods, DoctorSeriesRunsFromLucunByYinYangAndSex) {
    const std::vector<DoctorCase> cases = {
        {"甲 man", 1, 1, 0,
         {{"博士", "寅"}, {"力士", "卯"}, {"青龙", "辰"}, {"小耗", "巳"}, {"将军", "午"}, {"奏书", "未"},
          {"飞蠊", "申"}, {"喜神", "酉"}, {"病符", "戌"}, {"大耗", "亥"}, {"伏兵", "子"}, {"官符", "丑"}}},
        {"甲 woman", 1, 1, 1,
         {{"博士", "寅"}, {"力士", "丑"}, {"青龙", "子"}, {"小耗", "亥"}, {"将军", "戌"}, {"奏书", "酉"},
          {"飞蠊", "申"}, {"喜神", "未"}, {"病符", "午"}, {"大耗", "巳"}, {"伏兵", "辰"}, {"官符", "卯"}}},
        {"乙 woman", 2, 2, 1,
         {{"博士", "卯"}, {"力士", "辰"}, {"青龙", "巳"}, {"小耗", "午"}, {"将军", "未"}, {"奏书", "申"},
          {"飞蠊", "酉"}, {"喜神", "戌"}, {"病符", "亥"}, {"大耗", "子"}, {"伏兵", "丑"}, {"官符", "寅"}}},
        {"乙 man", 2, 2, 0,
         {{"博士", "卯"}, {"力士", "寅"}, {"青龙", "丑"}, {"小耗", "子"}, {"将军", "亥"}, {"奏书", "戌"},
          {"飞蠊", "酉"}, {"喜神", "申"}, {"病符", "未"}, {"大耗", "午"}, {"伏兵", "巳"}, {"官符", "辰"}}},
    };
    for (const DoctorCase& c : cases) {
        ViewState v;
        ChartState s = run_gods(Birth{.year_stem = c.year_stem, .year_branch = c.year_branch, .is_female = c.is_female}, v);
        expect_labels(s, kDoctorCell, c.labels, c.name);
    }
}

TEST(StageTwelveGods, GeneralFrontSeriesByTheYearsTriad) {
    ViewState v;
    ChartState wu = run_gods(Birth{.year_stem = 1, .year_branch = 7}, v);
    expect_labels(wu, kGeneralFrontCell,
                  {{"将星", "午"}, {"攀鞍", "未"}, {"岁驿", "申"}, {"息神", "酉"}, {"华盖", "戌"}, {"劫煞", "亥"},
                   {"灾煞", "子"}, {"天煞", "丑"}, {"指背", "寅"}, {"咸池", "卯"}, {"月煞", "辰"}, {"亡神", "巳"}},
                  "午 year");
    struct Start {
        int year_branch;
        const char* jiangxing;
    };
    for (const Start& st : std::vector<Start>{{2, "酉"}, {1, "子"}, {5, "子"}, {9, "子"}, {6, "酉"}, {10, "酉"},
                                              {3, "午"}, {11, "午"}, {4, "卯"}, {8, "卯"}, {12, "卯"}}) {
        ChartState s = run_gods(Birth{.year_stem = st.year_branch % 2 ? 1 : 2, .year_branch = st.year_branch}, v);
        EXPECT_EQ(s.palace_cells(branch_of(st.jiangxing) + 1, kGeneralFrontCell), "将星") << "year branch " << st.year_branch;
    }
}

const std::vector<Label> kRolesFromChen = {{"命宫", "辰"}, {"父母", "巳"}, {"福德", "午"}, {"田宅", "未"},
                                           {"官禄", "申"}, {"奴仆", "酉"}, {"迁移", "戌"}, {"疾厄", "亥"},
                                           {"财帛", "子"}, {"子女", "丑"}, {"夫妻", "寅"}, {"兄弟", "卯"}};

TEST(StageTwelveGods, RolesFollowTheFlowYearPalace) {
    ViewState v{.flow_year_palace = 6};
    ChartState s = run_gods(Birth{}, v);
    expect_labels(s, kFocusRoleCell, kRolesFromChen, "flow year 辰");
}

TEST(StageTwelveGods, FlowYearTakesPrecedenceOverThePressedPalace) {
    ViewState v{.selected_palace = 13, .flow_year_palace = 6};
    ChartState s = run_gods(Birth{}, v);
    expect_labels(s, kFocusRoleCell, kRolesFromChen, "flow year 辰 over 亥");
}

TEST(StageTwelveGods, PressedPalaceAloneSetsOnlyTheRoles) {
    ViewState v{.selected_palace = 13};
    ChartState s = run_gods(Birth{}, v);
    expect_labels(s, kFocusRoleCell,
                  {{"命宫", "亥"}, {"父母", "子"}, {"福德", "丑"}, {"田宅", "寅"}, {"官禄", "卯"}, {"奴仆", "辰"},
                   {"迁移", "巳"}, {"疾厄", "午"}, {"财帛", "未"}, {"子女", "申"}, {"夫妻", "酉"}, {"兄弟", "戌"}},
                  "pressed 亥");
    expect_blank(s, kDecadeRoleCell, "decade role");
    expect_blank(s, kFlowMonthCell, "flow month");
    expect_no_labels(s);
}

TEST(StageTwelveGods, NoViewLeavesRolesMonthsAndLabelsBlank) {
    ViewState v;
    ChartState s = run_gods(Birth{}, v);
    expect_blank(s, kFocusRoleCell, "focus role");
    expect_blank(s, kDecadeRoleCell, "decade role");
    expect_blank(s, kFlowMonthCell, "flow month");
    expect_no_labels(s);
    EXPECT_EQ(v.decade_palace, 0);
}

struct DoujunCase {
    const char* name;
    int flow_year_palace;
    int star_month;
    int hour_branch;
    const char* first_month;
};

TEST(StageTwelveGods, FlowMonthsStartAtDoujun) {
    const std::vector<DoujunCase> cases = {
        {"辰 year, month 3, 丑 hour", 6, 3, 2, "卯"},
        {"子 year, month 12, 亥 hour", 2, 12, 12, "子"},
        {"子 year, month 1, 子 hour", 2, 1, 1, "子"},
        {"亥 year, month 1, 亥 hour", 13, 1, 12, "戌"},
    };
    for (const DoujunCase& c : cases) {
        ViewState v{.flow_year_palace = c.flow_year_palace};
        ChartState s = run_gods(Birth{.star_month = c.star_month, .hour_branch = c.hour_branch}, v);
        const int first = branch_of(c.first_month);
        EXPECT_EQ(s.palace_cells(first + 1, kFlowMonthCell), "正月") << c.name;
        EXPECT_EQ(s.palace_cells(wrap12(first + 1) + 1, kFlowMonthCell), "二月") << c.name;
        EXPECT_EQ(s.palace_cells(wrap12(first + 10) + 1, kFlowMonthCell), "十一") << c.name;
        EXPECT_EQ(s.palace_cells(wrap12(first + 11) + 1, kFlowMonthCell), "十二") << c.name;
    }
}

struct LabelLines {
    const char* branch;
    const char* upper;
    const char* lower;
};

void expect_label_lines(const ChartState& s, const std::vector<LabelLines>& lines, const std::string& what) {
    for (int b = 1; b <= 12; ++b) {
        std::string upper, lower;
        for (const LabelLines& l : lines) {
            if (branch_of(l.branch) == b) {
                upper = l.upper;
                lower = l.lower;
            }
        }
        EXPECT_EQ(s.palace_label_texts(b, 1), upper) << what << ", branch " << zw_branch_name(b);
        EXPECT_EQ(s.palace_label_texts(b, 2), lower) << what << ", branch " << zw_branch_name(b);
    }
}

TEST(StageTwelveGods, FlowYearStarsStandInTheLabels) {
    ViewState v{.flow_year_palace = 6, .flow_year_stem = 1};  // 甲辰
    ChartState s = run_gods(Birth{}, v);
    expect_label_lines(s,
                       {{"巳", "流流", "昌喜"}, {"丑", "流流", "陀魁"}, {"酉", "流", "曲"}, {"寅", "流", "禄"},
                        {"卯", "流", "羊"}, {"亥", "流", "鸾"}, {"未", "流", "钺"}, {"午", "流", "解"}},
                       "flow year 甲辰");
}

TEST(StageTwelveGods, DecadeStarsFollowTheFlowYearStars) {
    Birth b;
    ChartState s = full_state(b);
    // Decade 4 in 丑, whose palace stem is 甲.
    for (int p = 2; p <= 13; ++p) s.decade_table(p, 3) = p == 3 ? 4 : 20 + p;
    s.palace_cells(3, 1) = "1";
    ViewState v{.flow_year_palace = 6, .flow_year_stem = 1, .flow_decade = 4};
    place_twelve_gods_and_flows(input_for(kDetailFull), v, s);
    EXPECT_EQ(v.decade_palace, 3);
    expect_label_lines(s,
                       {{"巳", "流流运", "昌喜昌"}, {"丑", "流流运运", "陀魁陀魁"}, {"酉", "流运", "曲曲"},
                        {"寅", "流运", "禄禄"}, {"卯", "流运", "羊羊"}, {"亥", "流", "鸾"}, {"未", "流运", "钺钺"},
                        {"午", "流", "解"}},
                       "flow year 甲辰 with a 甲 decade");
    expect_labels(s, kDecadeRoleCell,
                  {{"命宫", "丑"}, {"父母", "寅"}, {"福德", "卯"}, {"田宅", "辰"}, {"官禄", "巳"}, {"奴仆", "午"},
                   {"迁移", "未"}, {"疾厄", "申"}, {"财帛", "酉"}, {"子女", "戌"}, {"夫妻", "亥"}, {"兄弟", "子"}},
                  "decade in 丑");
}

TEST(StageTwelveGods, FlowYearWithoutStemSetsRolesAndMonthsButNoLabels) {
    ViewState v{.flow_year_palace = 6};
    ChartState s = run_gods(Birth{.star_month = 3, .hour_branch = 2}, v);
    expect_labels(s, kFocusRoleCell, kRolesFromChen, "flow year 辰");
    EXPECT_EQ(s.palace_cells(branch_of("卯") + 1, kFlowMonthCell), "正月");
    expect_no_labels(s);
}

TEST(StageTwelveGods, DecadeNumberOutsideTheChartGivesNoOverlay) {
    ChartState s = full_state(Birth{});
    for (int p = 2; p <= 13; ++p) s.decade_table(p, 3) = p - 1;
    ViewState v{.flow_decade = 13, .decade_palace = 5};
    place_twelve_gods_and_flows(input_for(kDetailFull), v, s);
    EXPECT_EQ(v.decade_palace, 0);
    expect_blank(s, kDecadeRoleCell, "decade role");
    expect_no_labels(s);
}

TEST(StageTwelveGods, RunningAgainRewritesEveryCellAndLabel) {
    ViewState v{.flow_year_palace = 6, .flow_year_stem = 1};
    ChartState s = full_state(Birth{});
    place_twelve_gods_and_flows(input_for(kDetailFull), v, s);
    const ChartState once = s;
    place_twelve_gods_and_flows(input_for(kDetailFull), v, s);
    EXPECT_TRUE(s.palace_cells == once.palace_cells);
    EXPECT_TRUE(s.palace_label_texts == once.palace_label_texts);
}

}  // namespace
}  // namespace qv::zw
