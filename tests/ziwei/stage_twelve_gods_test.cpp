// The twelve-god series, the roles of the palace in view and of the viewed
// decade, the flow months from 斗君 and the flow-star labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ziwei/stage_fixture.h"
#include "ziwei/core/chart_text.h"

namespace qv::zw {
namespace {

using testing::Birth;
using testing::branch_of;
using testing::place_stars;
using testing::state_for;
using testing::year_of;

using LabelField = std::string_view PalaceLabels::*;

// Reads twelve labels of one series, given as "name branch" pairs, e.g. the
// year-front series of a 子 year as {"岁建", "子"}, ...
struct Label {
    const char* name;
    const char* branch;
};

// Reads each listed pair through the member pointer `field` of the palace at that branch. The size
// check is an ASSERT, so a list that is not exactly twelve long ends the test before any palace is
// compared; `what` tags every failure.
void expect_labels(const Chart& s, LabelField field, const std::vector<Label>& labels, const std::string& what) {
    ASSERT_EQ(labels.size(), 12u) << what;
    for (const Label& l : labels)
        EXPECT_EQ(palace_labels(s, branch_of(l.branch)).*field, l.name) << what << ": " << l.name << " in " << l.branch;
}

// Checks all twelve branches, indexes 0 to 11, so one stray label anywhere in the series fails.
void expect_blank(const Chart& s, LabelField field, const std::string& what) {
    for (int b = 0; b < 12; ++b) EXPECT_EQ(palace_labels(s, Branch::from_index(b)).*field, "") << what << " at " << b;
}

// A branch without flow stars must have both its upper line (the markers) and its lower line (the
// star characters) empty.
void expect_no_labels(const Chart& s) {
    for (int b = 0; b < 12; ++b) {
        const FlowLines lines = flow_lines(s, Branch::from_index(b));
        EXPECT_EQ(lines.upper, "") << "branch " << b;
        EXPECT_EQ(lines.lower, "") << "branch " << b;
    }
}

// A full chart of the given birth, its stars placed, ready for the stage.
Chart full_state(const Birth& b) {
    // Gives a detailed chart with its stars already placed. Tests that edit the palaces before
    // running the stage start from here instead of from run_gods.
    Chart s = state_for(b, ChartDetail::full);
    place_stars(s);
    return s;
}

// Runs the stage once on a fresh chart with the given view, so no label can carry over from an
// earlier run.
Chart run_gods(const Birth& b, const ViewState& v) {
    Chart s = full_state(b);
    place_twelve_gods_and_flows(v, s);
    return s;
}

// A null argument leaves that ViewState field unset. So view("辰") sets only the flow-year palace,
// and view(nullptr, "亥") sets only the pressed palace.
ViewState view(const char* flow_year_palace, const char* selected = nullptr, const char* flow_stem = nullptr) {
    ViewState v;
    if (flow_year_palace) v.flow_year_palace = branch_of(flow_year_palace);
    if (selected) v.selected_palace = branch_of(selected);
    if (flow_stem) v.flow_year_stem = testing::stem_of(flow_stem);
    return v;
}

// A default Birth is a 子 year. 岁建 stands in the year branch, and each following god stands one
// branch further on.
TEST(StageTwelveGods, YearFrontSeriesStartsInTheYearBranch) {
    const Chart s = run_gods(Birth{}, ViewState{});
    expect_labels(s, &PalaceLabels::year_front,
                  {{"岁建", "子"}, {"晦气", "丑"}, {"丧门", "寅"}, {"贯索", "卯"}, {"官符", "辰"}, {"小耗", "巳"},
                   {"大耗", "午"}, {"龙德", "未"}, {"白虎", "申"}, {"天德", "酉"}, {"吊客", "戌"}, {"病符", "亥"}},
                  "子 year");
}

struct DoctorCase {
    const char* name;
    const char* year;
    Sex sex;
    std::vector<Label> labels;
};

// In the expected lists, 博士 starts in 寅 for a 甲 year and in 卯 for an 乙 year. The series runs
// forward for the 甲 man and the 乙 woman, and backward for the 甲 woman and the 乙 man. For example,
// the 甲 woman has 力士 in 丑, one step back from 寅.
TEST(StageTwelveGods, DoctorSeriesRunsFromLucunByYinYangAndSex) {
    const std::vector<DoctorCase> cases = {
        {"甲 man", "甲子", Sex::male,
         {{"博士", "寅"}, {"力士", "卯"}, {"青龙", "辰"}, {"小耗", "巳"}, {"将军", "午"}, {"奏书", "未"},
          {"飞蠊", "申"}, {"喜神", "酉"}, {"病符", "戌"}, {"大耗", "亥"}, {"伏兵", "子"}, {"官符", "丑"}}},
        {"甲 woman", "甲子", Sex::female,
         {{"博士", "寅"}, {"力士", "丑"}, {"青龙", "子"}, {"小耗", "亥"}, {"将军", "戌"}, {"奏书", "酉"},
          {"飞蠊", "申"}, {"喜神", "未"}, {"病符", "午"}, {"大耗", "巳"}, {"伏兵", "辰"}, {"官符", "卯"}}},
        {"乙 woman", "乙丑", Sex::female,
         {{"博士", "卯"}, {"力士", "辰"}, {"青龙", "巳"}, {"小耗", "午"}, {"将军", "未"}, {"奏书", "申"},
          {"飞蠊", "酉"}, {"喜神", "戌"}, {"病符", "亥"}, {"大耗", "子"}, {"伏兵", "丑"}, {"官符", "寅"}}},
        {"乙 man", "乙丑", Sex::male,
         {{"博士", "卯"}, {"力士", "寅"}, {"青龙", "丑"}, {"小耗", "子"}, {"将军", "亥"}, {"奏书", "戌"},
          {"飞蠊", "酉"}, {"喜神", "申"}, {"病符", "未"}, {"大耗", "午"}, {"伏兵", "巳"}, {"官符", "辰"}}},
    };
    for (const DoctorCase& c : cases) {
        const Chart s = run_gods(Birth{.year = *GanZhi::from_name(c.year), .sex = c.sex}, ViewState{});
        expect_labels(s, &PalaceLabels::doctor, c.labels, c.name);
    }
}

// The cases fit one rule per triad of year branches: 申子辰 puts 将星 in 子, 巳酉丑 in 酉, 寅午戌 in 午, and 亥卯未
// in 卯. The 午 year's full series then runs forward from 将星.
TEST(StageTwelveGods, GeneralFrontSeriesByTheYearsTriad) {
    const Chart wu = run_gods(Birth{.year = year_of("甲", "午")}, ViewState{});
    expect_labels(wu, &PalaceLabels::general_front,
                  {{"将星", "午"}, {"攀鞍", "未"}, {"岁驿", "申"}, {"息神", "酉"}, {"华盖", "戌"}, {"劫煞", "亥"},
                   {"灾煞", "子"}, {"天煞", "丑"}, {"指背", "寅"}, {"咸池", "卯"}, {"月煞", "辰"}, {"亡神", "巳"}},
                  "午 year");
    struct Start {
        const char* year_branch;
        const char* jiangxing;
    };
    for (const Start& st : std::vector<Start>{{"丑", "酉"}, {"子", "子"}, {"辰", "子"}, {"申", "子"}, {"巳", "酉"},
                                              {"酉", "酉"}, {"寅", "午"}, {"戌", "午"}, {"卯", "卯"}, {"未", "卯"}, {"亥", "卯"}}) {
        // Takes the sexagenary pair whose index equals the branch index. The test relies on every
        // index below 12 giving a pair with that same branch, e.g. index 1 for 丑.
        const Chart s = run_gods(Birth{.year = GanZhi::from_index(branch_of(st.year_branch).index())}, ViewState{});
        EXPECT_EQ(palace_labels(s, branch_of(st.jiangxing)).general_front, "将星") << "year branch " << st.year_branch;
    }
}

// The twelve roles with 命宫 in 辰, each following role one branch forward. These are shared by every
// test whose flow-year palace is 辰.
const std::vector<Label> kRolesFromChen = {{"命宫", "辰"}, {"父母", "巳"}, {"福德", "午"}, {"田宅", "未"},
                                           {"官禄", "申"}, {"奴仆", "酉"}, {"迁移", "戌"}, {"疾厄", "亥"},
                                           {"财帛", "子"}, {"子女", "丑"}, {"夫妻", "寅"}, {"兄弟", "卯"}};

TEST(StageTwelveGods, RolesFollowTheFlowYearPalace) {
    const Chart s = run_gods(Birth{}, view("辰"));
    expect_labels(s, &PalaceLabels::focus_role, kRolesFromChen, "flow year 辰");
}

// When a flow-year palace and a pressed palace are both set, the roles still count from the
// flow-year palace 辰, not from 亥.
TEST(StageTwelveGods, FlowYearTakesPrecedenceOverThePressedPalace) {
    const Chart s = run_gods(Birth{}, view("辰", "亥"));
    expect_labels(s, &PalaceLabels::focus_role, kRolesFromChen, "flow year 辰 over 亥");
}

// A pressed palace with no flow year moves only the roles. Decade roles, flow months and flow-star
// lines all stay empty.
TEST(StageTwelveGods, PressedPalaceAloneSetsOnlyTheRoles) {
    const Chart s = run_gods(Birth{}, view(nullptr, "亥"));
    expect_labels(s, &PalaceLabels::focus_role,
                  {{"命宫", "亥"}, {"父母", "子"}, {"福德", "丑"}, {"田宅", "寅"}, {"官禄", "卯"}, {"奴仆", "辰"},
                   {"迁移", "巳"}, {"疾厄", "午"}, {"财帛", "未"}, {"子女", "申"}, {"夫妻", "酉"}, {"兄弟", "戌"}},
                  "pressed 亥");
    expect_blank(s, &PalaceLabels::decade_role, "decade role");
    expect_blank(s, &PalaceLabels::flow_month, "flow month");
    expect_no_labels(s);
}

// An empty view sets no roles, months or flow stars, and it leaves the decade palace unset.
TEST(StageTwelveGods, NoViewLeavesRolesMonthsAndLabelsBlank) {
    const Chart s = run_gods(Birth{}, ViewState{});
    expect_blank(s, &PalaceLabels::focus_role, "focus role");
    expect_blank(s, &PalaceLabels::decade_role, "decade role");
    expect_blank(s, &PalaceLabels::flow_month, "flow month");
    expect_no_labels(s);
    EXPECT_FALSE(s.decade_palace.has_value());
}

// month and hour are the birth's. first_month is the branch where 正月 should stand.
struct DoujunCase {
    const char* name;
    const char* flow_year_palace;
    int month;
    const char* hour;
    const char* first_month;
};

// The cases fit this rule: the first month = flow-year palace − (birth month − 1) + hour index,
// taken mod 12. Worked: 辰 4 − 2 + 丑 1 = 3, which is 卯. Another: 亥 11 − 0 + 亥 11 = 22, and 22 mod
// 12 = 10, which is 戌.
TEST(StageTwelveGods, FlowMonthsStartAtDoujun) {
    const std::vector<DoujunCase> cases = {
        {"辰 year, month 3, 丑 hour", "辰", 3, "丑", "卯"},
        {"子 year, month 12, 亥 hour", "子", 12, "亥", "子"},
        {"子 year, month 1, 子 hour", "子", 1, "子", "子"},
        {"亥 year, month 1, 亥 hour", "亥", 1, "亥", "戌"},
    };
    for (const DoujunCase& c : cases) {
        const Chart s = run_gods(Birth{.month = c.month, .hour = branch_of(c.hour)}, view(c.flow_year_palace));
        const Branch first = branch_of(c.first_month);
        // The flow months run forward from 正月: 二月 is one branch on, and 十一 and 十二 are ten and
        // eleven branches on.
        EXPECT_EQ(palace_labels(s, first).flow_month, "正月") << c.name;
        EXPECT_EQ(palace_labels(s, first.next(1)).flow_month, "二月") << c.name;
        EXPECT_EQ(palace_labels(s, first.next(10)).flow_month, "十一") << c.name;
        EXPECT_EQ(palace_labels(s, first.next(11)).flow_month, "十二") << c.name;
    }
}

struct LabelLines {
    const char* branch;
    const char* upper;
    const char* lower;
};

// A branch that is not listed must have both lines empty. If a branch is listed twice, its last
// entry wins.
void expect_label_lines(const Chart& s, const std::vector<LabelLines>& lines, const std::string& what) {
    for (int i = 0; i < 12; ++i) {
        const Branch b = Branch::from_index(i);
        std::string upper, lower;
        for (const LabelLines& l : lines) {
            if (branch_of(l.branch) == b) {
                upper = l.upper;
                lower = l.lower;
            }
        }
        const FlowLines got = flow_lines(s, b);
        EXPECT_EQ(got.upper, upper) << what << ", branch " << b.name();
        EXPECT_EQ(got.lower, lower) << what << ", branch " << b.name();
    }
}

// Each star in a branch adds 流 to the upper line and its own character to the lower line. With two
// stars in 巳, the lines read "流流" over "昌喜".
TEST(StageTwelveGods, FlowYearStarsStandInTheLabels) {
    const Chart s = run_gods(Birth{}, view("辰", nullptr, "甲"));  // 甲辰
    expect_label_lines(s,
                       {{"巳", "流流", "昌喜"}, {"丑", "流流", "陀魁"}, {"酉", "流", "曲"}, {"寅", "流", "禄"},
                        {"卯", "流", "羊"}, {"亥", "流", "鸾"}, {"未", "流", "钺"}, {"午", "流", "解"}},
                       "flow year 甲辰");
}

TEST(StageTwelveGods, DecadeStarsFollowTheFlowYearStars) {
    Chart s = full_state(Birth{});
    // Decade 4 in 丑, whose palace stem is 甲.
    for (int b = 0; b < 12; ++b) s.palaces[static_cast<std::size_t>(b)].decade = b == 1 ? 4 : 21 + b;
    s.palace(branch("丑")).stem = stem("甲");
    ViewState v = view("辰", nullptr, "甲");
    v.flow_decade = 4;
    place_twelve_gods_and_flows(v, s);
    EXPECT_EQ(s.decade_palace, branch("丑"));
    // The decade stars follow the flow-year stars on each line, marked 运. Because the decade stem
    // is 甲 like the flow year's, each 运 star lands in the same branch as its 流 twin, e.g. two 禄 in
    // 寅. 鸾 and 解 get no 运 twin.
    expect_label_lines(s,
                       {{"巳", "流流运", "昌喜昌"}, {"丑", "流流运运", "陀魁陀魁"}, {"酉", "流运", "曲曲"},
                        {"寅", "流运", "禄禄"}, {"卯", "流运", "羊羊"}, {"亥", "流", "鸾"}, {"未", "流运", "钺钺"},
                        {"午", "流", "解"}},
                       "flow year 甲辰 with a 甲 decade");
    // The decade roles count from the decade palace 丑, one branch forward per role, just as the
    // focus roles count from 辰.
    expect_labels(s, &PalaceLabels::decade_role,
                  {{"命宫", "丑"}, {"父母", "寅"}, {"福德", "卯"}, {"田宅", "辰"}, {"官禄", "巳"}, {"奴仆", "午"},
                   {"迁移", "未"}, {"疾厄", "申"}, {"财帛", "酉"}, {"子女", "戌"}, {"夫妻", "亥"}, {"兄弟", "子"}},
                  "decade in 丑");
}

// Month 3 with a 丑 hour in a 辰 year puts 正月 in 卯, as in the first 斗君 case, even though no flow
// stem is given.
TEST(StageTwelveGods, FlowYearWithoutStemSetsRolesAndMonthsButNoLabels) {
    const Chart s = run_gods(Birth{.month = 3, .hour = branch("丑")}, view("辰"));
    expect_labels(s, &PalaceLabels::focus_role, kRolesFromChen, "flow year 辰");
    EXPECT_EQ(palace_labels(s, branch("卯")).flow_month, "正月");
    expect_no_labels(s);
}

// Decades 1 to 12 fill the palaces, so 13 matches none. Then there is no decade palace, no decade
// roles and no flow-star lines.
TEST(StageTwelveGods, DecadeNumberOutsideTheChartGivesNoOverlay) {
    Chart s = full_state(Birth{});
    for (int b = 0; b < 12; ++b) s.palaces[static_cast<std::size_t>(b)].decade = b + 1;
    ViewState v;
    v.flow_decade = 13;
    place_twelve_gods_and_flows(v, s);
    EXPECT_FALSE(s.decade_palace.has_value());
    expect_blank(s, &PalaceLabels::decade_role, "decade role");
    expect_no_labels(s);
}

// A second run on the same chart must give equal palaces and flow stars. This means the stage
// rewrites its labels rather than adding to them.
TEST(StageTwelveGods, RunningAgainRewritesEveryLabel) {
    const ViewState v = view("辰", nullptr, "甲");
    Chart s = full_state(Birth{});
    place_twelve_gods_and_flows(v, s);
    const Chart once = s;
    place_twelve_gods_and_flows(v, s);
    EXPECT_EQ(s.palaces, once.palaces);
    EXPECT_EQ(s.flow_stars, once.flow_stars);
}

}  // namespace
}  // namespace qv::zw
